// What the two Morvu imports share: the remembered Morvu folder (MORVU_AKTARIM.TXT), the
// schools of STARTUP.MDB, where a school's OGRENCI.MDB and its photos lie, the decoding of the
// fields Morvu keeps enciphered, and the rows of OgrenciMAin and OgrenciDevam read through the
// Jet reader's private copy. Morvu's files are only read.
#pragma once

#include "platform/jet/JetKaynagi.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace nuvri::morvu {

// --- the remembered folder -------------------------------------------------------------------

// The path file in the data root (found whatever the letter case of its name).
QString MorvuYolDosyasi();
// The folder to show: the path file written with the data root when it is missing, its first
// line trimmed, the data root when that folder does not exist. Failures are ignored.
QString MorvuYoluOku();
// Rewrites the path file with the folder (the exit button of either window).
void MorvuYoluYaz(const QString& klasor);

// --- schools and files -----------------------------------------------------------------------

struct MorvuOkulu {
    qint64 kod = 0;        // 0 for an empty code
    QString ad;            // trimmed
    QString metin() const; // "kod-ad", the school list's entry
};

// STARTUP.MDB under the folder; empty when the folder is empty or the file is missing.
QString MorvuStartupDosyasi(const QString& klasor);
// The distinct code and name pairs of sabitbilgiler for the school year, in table order.
// Nothing when there is no STARTUP.MDB. Throws jet::JetHatasi or db::Error.
std::vector<MorvuOkulu> MorvuOkullari(const QString& klasor, const QString& dersYili);
// <folder>/<code>/<school year>/OGRENCI.MDB (each step whatever its letter case); empty when
// the code is 0 or the file is missing.
QString MorvuOgrenciDosyasi(const QString& klasor, qint64 okulKodu, const QString& dersYili);
// The student's photo <folder>/<code>/FOTOGRAF/N/<school year><number in 8 digits>.JPG, else
// the .BMP one; empty when neither exists.
QString MorvuFotografi(const QString& klasor, qint64 okulKodu, const QString& dersYili,
                       qint64 morvuNo);

// The Morvu number as this program keys students: its text right-aligned in 10 characters.
QString MorvuNumarasi(qint64 morvuNo);

// --- enciphered fields -----------------------------------------------------------------------

// One row of a Morvu table: its columns by name (letter case ignored).
class MorvuSatiri {
public:
    MorvuSatiri() = default;
    MorvuSatiri(QString tablo, QStringList alanlar, QVariantList degerler);

    const QString& tablo() const { return m_tablo; }
    const QStringList& alanlar() const { return m_alanlar; }
    // Null when the row has no such column.
    QVariant deger(const QString& alan) const;
    // The value as text, trimmed ("" for Null).
    QString metin(const QString& alan) const;
    void setDeger(const QString& alan, const QVariant& deger);
    qint64 numara() const; // Ogr_Numarasi, or D_Ogr_Numarasi in OgrenciDevam

private:
    int sira(const QString& alan) const;

    QString m_tablo;
    QStringList m_alanlar;
    QVariantList m_degerler;
};

// Morvu stores the fields of OgrenciMAin and OgrenciDevam enciphered. A decoder is given
// each row before any field but the number is read and leaves its fields as plain text.
class MorvuAlanCozucu {
public:
    virtual ~MorvuAlanCozucu() = default;
    virtual void coz(MorvuSatiri& satir) = 0;
};

// The decoder the program was given; nullptr when none (the windows then read nothing).
MorvuAlanCozucu* morvuAlanCozucusu();
// Installs the decoder (nullptr removes it).
void MorvuAlanCozucusunuKaydet(std::unique_ptr<MorvuAlanCozucu> cozucu);
// What the windows say when no decoder is installed: the note shown from the start, and the
// message of a button that could not do its work.
QString MorvuCozucuYokNotu();
QString MorvuCozucuYokMesaji();

// --- the row filter and the source -----------------------------------------------------------

// The range boxes: a range is used only when both of its boxes are filled.
struct MorvuSuzgeci {
    QString basNo, bitNo;
    QString basSinif, bitSinif;
    bool numaraAraligi() const;
    bool sinifAraligi() const;
};

// A school's OGRENCI.MDB opened for one listing or one transfer: OgrenciMAin and OgrenciDevam
// copied by the Jet reader, every row decoded before it is handed out.
class MorvuKaynagi {
public:
    // Throws jet::JetHatasi.
    MorvuKaynagi(const QString& dosya, MorvuAlanCozucu& cozucu);

    // The decoded OgrenciMAin rows passing the filter: all, or the number range (as numbers),
    // or the class range (as text, after decoding); by class then number when the class range
    // is used, else by number.
    std::vector<MorvuSatiri> ogrenciler(const MorvuSuzgeci& suzgec);
    // Every decoded OgrenciDevam row, in table order.
    std::vector<MorvuSatiri> devamlar();

private:
    std::vector<MorvuSatiri> oku(const QString& tablo, const QString& kosul,
                                 const QVariantList& parametreler);
    struct Sutunlar;
    const Sutunlar& sutunlar(const QString& tablo);
    bool alanVar(const QString& tablo, const QString& alan);

    jet::JetKaynagi m_jet;
    MorvuAlanCozucu& m_cozucu;
    // The columns of each table read so far, and their quoted list for the SELECT.
    struct Sutunlar {
        QStringList adlar;
        QString secim;
    };
    std::map<QString, Sutunlar> m_sutunlar;
};

} // namespace nuvri::morvu
