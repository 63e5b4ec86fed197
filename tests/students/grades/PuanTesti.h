// A school for the grade tests: students with workplace, field, branch and coordinator.
#pragma once

#include "tests/students/OgrenciTestDestegi.h"

#include "students/grades/PuanListeleri.h"

namespace nuvri::test::puan {

struct Ogr {
    const char* no;
    const char* adi;
    const char* soyadi;
    const char* sinif;
    const char* isletme;
    const char* alan;
    const char* dal;
    const char* koordinator;
    const char* ayrilis = "";
};

inline void ogrenciEkle(const Ogr& o)
{
    QVariantMap m{{QStringLiteral("Ogr_Numarasi"), QString::fromUtf8(o.no)},
                  {QStringLiteral("Ogr_Adi"), QString::fromUtf8(o.adi)},
                  {QStringLiteral("Ogr_Soyadi"), QString::fromUtf8(o.soyadi)},
                  {QStringLiteral("Ogr_Sinif"), QString::fromUtf8(o.sinif)},
                  {QStringLiteral("ogr_calistigi_isyerinin_adi"), QString::fromUtf8(o.isletme)},
                  {QStringLiteral("Ogr_Bolum_Adi"), QString::fromUtf8(o.alan)},
                  {QStringLiteral("Ogr_Dali"), QString::fromUtf8(o.dal)},
                  {QStringLiteral("Ogr_Koordinator_Ogretmen"), QString::fromUtf8(o.koordinator)},
                  {QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi"), QString::fromUtf8(o.ayrilis)}};
    // The teacher's names are the coordinator text split at its last blank.
    const QString k = QString::fromUtf8(o.koordinator);
    const qsizetype bosluk = k.lastIndexOf(QLatin1Char(' '));
    if (bosluk > 0) {
        m.insert(QStringLiteral("Ogr_Ogretmen_Adi"), k.left(bosluk));
        m.insert(QStringLiteral("Ogr_Ogretmen_Soyadi"), k.mid(bosluk + 1));
    }
    ogrenci::ogrenciEkle(m);
}

// A list row of v3 for the student, as the student query gives it.
inline QStringList listeSatiri(const Ogr& o)
{
    return {QString::fromUtf8(o.no),      QString(),  QString::fromUtf8(o.adi), QString::fromUtf8(o.soyadi),
            QString::fromUtf8(o.sinif),   QString(),  QString::fromUtf8(o.isletme), QString(),
            QString::fromUtf8(o.alan),    QString::fromUtf8(o.dal), QString::fromUtf8(o.koordinator)};
}

inline PuanSuzgeci herkes()
{
    PuanSuzgeci s;
    s.siniflar = PuanSiniflari();
    return s;
}

class PuanTesti : public ogrenci::OgrenciTesti {};

} // namespace nuvri::test::puan
