// Morvu folders for the import tests, written with the test Jet writer: STARTUP.MDB with its
// school rows, a school's OGRENCI.MDB with OgrenciMAin and OgrenciDevam, photos; and the
// decoders the tests install (the identity, and one that shows that decoding comes first).
#pragma once

#include "imports/morvu/MorvuKaynagi.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <vector>

namespace nuvri::test {

// A Morvu student: the number, and any further OgrenciMAin fields by name (texts).
struct MorvuOgrencisi {
    qint64 numara = 0;
    QVariantMap alanlar;
};

// An OgrenciDevam row: the number and the two 372-character texts.
struct MorvuDevami {
    qint64 numara = 0;
    QString sabah;
    QString ogle;
};

// STARTUP.MDB (named in lower case, as some installations have it) with sabitbilgiler rows of
// code (a null QVariant for none), name and school year.
void morvuStartupYaz(const QString& klasor, const std::vector<QVariantList>& okullar);
// <folder>/<code>/<year>/ogrenci.mdb with the students and attendance rows.
QString morvuOgrenciDosyasiYaz(const QString& klasor, qint64 kod, const QString& dersYili,
                               const std::vector<MorvuOgrencisi>& ogrenciler,
                               const std::vector<MorvuDevami>& devamlar = {});
// A file with the given bytes (creating its folder).
void dosyaYaz(const QString& yol, const QByteArray& icerik);
QByteArray dosyaOku(const QString& yol);

// 372 characters: blanks, with the month position's day codes put at their days.
QString morvuYili(int aySirasi, const std::vector<std::pair<int, QChar>>& gunler);

// Leaves every row as it is.
class KimlikCozucu : public morvu::MorvuAlanCozucu {
public:
    void coz(morvu::MorvuSatiri&) override {}
};

// Installs a decoder for the life of the object, and removes it afterwards.
class CozucuKapsami {
public:
    explicit CozucuKapsami(
        std::unique_ptr<morvu::MorvuAlanCozucu> cozucu = std::make_unique<KimlikCozucu>());
    ~CozucuKapsami();
    CozucuKapsami(const CozucuKapsami&) = delete;
    CozucuKapsami& operator=(const CozucuKapsami&) = delete;
};

} // namespace nuvri::test
