// The one writer of student rows: the record window's save and the student imports (e-Okul,
// Morvu, the open-high-school program, spreadsheets) hand it a student and it finds the stored
// row, adds or updates it with the columns the table has, adds the class the student names
// when the year lacks it, and picks the photo to copy, each student in a transaction of its own
// (a savepoint inside the caller's transaction when there is one). What the callers do
// differently is an option of the call: how the stored student is found, what happens to a
// student already stored or to a number another student holds, how the number is keyed.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace nuvri::db {
class Database;
}

namespace nuvri {

// How the stored row of a student is found.
enum class OgrenciBulma {
    NumaraVeAdlar, // the number and both names, names in Turkish order (the record window)
    Numara,        // the number alone, the first such row (spreadsheet, Morvu)
    KimlikNo, // the identity number, the first such row: he takes over number and names (e-Okul)
};

// What a student already stored gets.
enum class KayitliOgrenci {
    Guncellenir,
    Reddedilir, // nothing is written (the open-high-school import adds new students only)
};

// When no stored row is found but the number is held by another student (finding by number
// alone never gets here).
enum class DoluNumara {
    IkinciSatir, // a second row with that number is added (the record window; e-Okul, whose
                 // duplicate scan follows)
    Reddedilir,
};

// How the school number becomes the stored key (blanks in front up to 10 characters).
enum class NumaraBicimi {
    Yazildigi, // the trimmed text: "0123" stays 0123
    Sayi,      // as a number: leading zeros fall away, "0123" is 123 (spreadsheet)
};

struct OgrenciYazimAyari {
    OgrenciBulma bulma = OgrenciBulma::NumaraVeAdlar;
    KayitliOgrenci kayitli = KayitliOgrenci::Guncellenir;
    DoluNumara doluNumara = DoluNumara::IkinciSatir;
    NumaraBicimi numara = NumaraBicimi::Yazildigi;
    QString fotografKlasoru; // the year's student photo folder, for imported photos
};

using OgrenciSutunlari = std::vector<std::pair<QString, QVariant>>;

// A class added when the year has no class of the code (trimmed; empty adds nothing). Without
// an insurance branch the column keeps its default.
struct EksikSinif {
    QString kod;
    QString seviye;
    std::optional<int> sigortaKolu;
};

// A photo offered with a student: the file, and the ending its copy takes in the photo folder.
struct FotografAdayi {
    QString kaynak;
    QString uzanti; // ".jpg", ".BMP", ...
};

struct YazilacakOgrenci {
    QString numara; // as read; keyed by NumaraBicimi
    QString adi;    // names and identity number: who the student is, for finding him and
    QString soyadi; // for the photo's name; written only as columns of `sutunlar`
    QString tcKimlikNo;
    // The columns written, in order; a later one of the same name (any letter case) wins;
    // columns the table lacks are left out; Ogr_Numarasi is always the key.
    OgrenciSutunlari sutunlar;
    OgrenciSutunlari yeniyse; // written only when the row is new
    std::optional<EksikSinif> sinif;
    // The first file that exists is copied as the identity number with its ending, only for an
    // identity number of 11 digits.
    std::vector<FotografAdayi> fotograflar;
};

enum class OgrenciYazimDurumu {
    Eklendi,
    Guncellendi,
    KayitliReddedildi, // KayitliOgrenci::Reddedilir and the student is stored
    NumaraDolu,        // DoluNumara::Reddedilir and another student holds the number
};

// The copy of a photo into the photo folder, made by FotografiKopyala once the caller's
// transaction is committed (a student rolled back gets no photo).
struct FotografKopyasi {
    QString kaynak;
    QString hedef;
};

enum class FotografDurumu {
    Yok,        // no photo offered, or none of the files exists
    AdGecersiz, // photos offered but the identity number names no file
    Hazir,      // `fotograf` is the copy to make
};

struct OgrenciYazimSonucu {
    OgrenciYazimDurumu durum = OgrenciYazimDurumu::Eklendi;
    qint64 satir = -1; // rowid of the row written, or of the stored student that refused it
    FotografDurumu fotografDurumu = FotografDurumu::Yok;
    FotografKopyasi fotograf;
    bool yazildi() const
    {
        return durum == OgrenciYazimDurumu::Eklendi || durum == OgrenciYazimDurumu::Guncellendi;
    }
};

// The identity numbers of the year's students as one run of the writer meets them: read at the
// run's first look-up by identity number, then kept as the run writes, so a run of thousands
// finds each student without reading the table again (no index serves Ogr_Mernis). Only
// numbers of ASCII digits are kept: the Turkish comparison finds such a number only in a row
// holding the very same text; any other number is looked up by the query.
class KimlikDizini {
public:
    // Whether the number is one the index answers for.
    static bool tutulur(const QString& kimlik);
    void oku(db::Database& yil);
    bool okundu() const { return m_okundu; }
    // The first row (by rowid) holding the number.
    std::optional<qint64> ilk(const QString& kimlik) const;
    // The row now holds `kimlik` (Null or not kept: none).
    void yazildi(qint64 satir, const QVariant& kimlik);

private:
    bool m_okundu = false;
    QHash<QString, std::vector<qint64>> m_satirlar; // number → its rows, ascending
    QHash<qint64, QString> m_kimlikler;             // row → the number it holds
};

// One writer serves a run of students on one year database (it reads the table's columns once;
// finding by identity number, it reads the identity numbers once, see KimlikDizini: a run's
// writer sees its own writes, not those another computer makes in the meantime).
class OgrenciYazici {
public:
    OgrenciYazici(db::Database& yil, OgrenciYazimAyari ayar);

    // Writes one student in its own transaction; a failure throws db::Error with nothing of
    // this student written.
    OgrenciYazimSonucu yaz(const YazilacakOgrenci& ogrenci);
    // The stored row (its rowid) a write of the student would update; nothing when it would add
    // one. The record window's save reads it to merge with the student it showed.
    std::optional<qint64> kayitliSatir(const YazilacakOgrenci& ogrenci);

    // The stored key of a number under the options ("  0123" → "      0123", or "       123").
    QString anahtar(const QString& numara) const;

private:
    std::optional<qint64> bul(const YazilacakOgrenci& o, const QString& anahtar);
    // The row written; `kimlik` gets the Ogr_Mernis written, when one is.
    qint64 satiriYaz(std::optional<qint64> satir, const QString& anahtar, const YazilacakOgrenci& o,
                     std::optional<QVariant>& kimlik);
    // A column name in lower case, made once per name.
    const QString& kucukAd(const QString& ad);
    // The statement writing the columns, kept for the next student that writes the same ones.
    struct Komut {
        QStringList adlar;
        QString sql;
    };
    const QString& komut(Komut& k, const QStringList& adlar, bool yeni);
    void sinifYoksaEkle(const EksikSinif& sinif);
    void fotografiSec(const YazilacakOgrenci& o, OgrenciYazimSonucu& sonuc) const;

    db::Database& m_yil;
    OgrenciYazimAyari m_ayar;
    QSet<QString> m_sutunlar; // OgrenciBilgisi's columns, lower case; empty: not known
    KimlikDizini m_kimlikler;
    QHash<QString, QString> m_kucukAdlar;
    Komut m_guncelleme;
    Komut m_ekleme;
};

// Copies the photo through a temporary name (the folder is made when missing) and counts the
// copy in `kopyalanan`. A photo of that name the student has already is never replaced (true,
// not counted); false when the copy failed.
bool FotografiKopyala(const FotografKopyasi& kopya, int& kopyalanan);

// The insurance branch of a class added on the fly: 7 for level "L4", else 19 for a school that
// registers summer internships, else 37.
int YeniSinifSigortaKolu(const QString& seviye, bool yazStaji);

} // namespace nuvri
