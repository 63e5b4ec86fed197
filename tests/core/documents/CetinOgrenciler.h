// Students whose numbers and names try a lookup of the printed row's student: padding, the
// Turkish case pairs (İ/i, I/ı), s and ş, an accent, a Null and a blank number, a tab, and
// duplicates of one number and name. Ogr_Sinif names each row, "r1" to "r10" in rowid order.
#pragma once

#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <QString>
#include <QVariant>

namespace nuvri::test {

inline void CetinOgrencileriEkle()
{
    const struct {
        QVariant no, adi, soyadi;
    } ogrenciler[] = {
        {QStringLiteral("  42"), QStringLiteral(" Ayşe "), QStringLiteral("Şahin ")},
        {QStringLiteral("42"), QStringLiteral("AYŞE"), QStringLiteral("ŞAHİN")},
        {QStringLiteral("42"), QStringLiteral("Ayse"), QStringLiteral("Sahin")},
        {QStringLiteral("İ7"), QStringLiteral("ılgın"), QStringLiteral("Işık")},
        {QStringLiteral("9"), QStringLiteral("Kâtip"), QStringLiteral("X")},
        {QVariant(), QStringLiteral("Ali"), QStringLiteral("Veli")},
        {QStringLiteral(""), QStringLiteral("Boş"), QStringLiteral("Numara")},
        {QStringLiteral("\t5"), QStringLiteral("Tab"), QStringLiteral("Lı")},
        {QStringLiteral("77"), QVariant(), QStringLiteral("Kaya")},
        {QStringLiteral("77 "), QStringLiteral("Adsız"), QStringLiteral("Kaya")},
    };
    int satir = 0;
    for (const auto& o : ogrenciler)
        ogrenciDb().execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, "
                                           "Ogr_Soyadi, Ogr_Sinif) VALUES (?, ?, ?, ?)"),
                            {o.no, o.adi, o.soyadi, QStringLiteral("r%1").arg(++satir)});
}

} // namespace nuvri::test
