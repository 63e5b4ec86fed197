/*
 * Builds benchmark rows from an index alone, so the same index gives the same data in every run.
 * The document rows are only returned as column and value pairs, in the form SatirlariEkle asks of
 * its callback and turns into one INSERT each, while the coordinator teacher is written at once.
 * Students refer to their workplace by its name, so the two row builders must keep spelling it
 * alike.
 */
#include "bench/support/OkulSatirlari.h"

#include "platform/db/Database.h"

#include <QStringList>

namespace nuvri::bench {

// The names, the marks and the values are gathered in one loop, so the n-th mark stands for the
// n-th column: columns A and B give "(A, B) VALUES (?, ?)". The table and column names go into the
// SQL as they are. No transaction is opened here.
void SatirlariEkle(db::Database& db, const QString& tablo, int sayi, const std::function<BenchSatiri(int)>& satir)
{
    for (int i = 0; i < sayi; ++i) {
        QStringList sutunlar;
        QStringList yerler;
        QVariantList degerler;
        for (const auto& [sutun, deger] : satir(i)) {
            sutunlar << sutun;
            yerler << QStringLiteral("?");
            degerler << deger;
        }
        db.execute(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") + sutunlar.join(QStringLiteral(", ")) +
                       QStringLiteral(") VALUES (") + yerler.join(QStringLiteral(", ")) + u')',
                   degerler);
    }
}

BenchOgretmeni KoordinatorOgretmeniYaz(db::Database& db, int t)
{
    BenchOgretmeni o{QStringLiteral("Öğretmen%1").arg(t), QStringLiteral("Yıldız")};
    db.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                              "KO_ogretmen_bolum_adi, KO_Ogretmen_EPosta) VALUES (?, ?, 'Elektrik', ?)"),
               {o.ad, o.soyad, QStringLiteral("ogretmen%1@okul.test").arg(t)});
    return o;
}

QString OgretmenIsletmesi(int t, int i)
{
    return QStringLiteral("İŞLETME %1-%2 LTD").arg(t).arg(i);
}

BenchSatiri BelgeIsletmesi(int i)
{
    return {{QStringLiteral("K_Adi"), QStringLiteral("İŞLETME %1").arg(i)},
            {QStringLiteral("K_Telefon"), QStringLiteral("0312 444 %1").arg(1000 + i)},
            {QStringLiteral("K_isveren_vekili"), QStringLiteral("Temsilci %1").arg(i)}};
}

// The remainder spreads the students over the workplaces in turn: with 150 of them, student 151
// goes to "İŞLETME 1". `isletmeSayisi` must not be 0, and should not exceed the workplaces
// written, or some names would have no row.
BenchSatiri BelgeOgrencisi(int i, int isletmeSayisi)
{
    return {{QStringLiteral("Ogr_Numarasi"), QString::number(1000 + i)},
            {QStringLiteral("Ogr_Adi"), QStringLiteral("Ad%1").arg(i)},
            {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Soyad%1").arg(i)},
            {QStringLiteral("Ogr_Sinif"), QStringLiteral("11-A")},
            {QStringLiteral("Ogr_Mernis"), QString::number(20000000000LL + i)},
            {QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("Bilişim")},
            {QStringLiteral("Ogr_Dali"), QStringLiteral("Web")},
            {QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("İŞLETME %1").arg(i % isletmeSayisi)},
            {QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Hasan")},
            {QStringLiteral("Ogr_Veli_Soyadi"), QStringLiteral("Soyad%1").arg(i)}};
}

} // namespace nuvri::bench
