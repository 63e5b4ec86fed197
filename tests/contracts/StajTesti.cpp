/*
 * Prepares the school that the internship tests share and gives them short ways to add records and
 * read pages. The base class supplies the year database; SetUp then writes the settings row, and
 * tests add workplaces and students through one common insert. Layouts are run into a page model,
 * from which texts and pictures are looked up by control name.
 */
#include "tests/contracts/StajTesti.h"

#include "core/documents/IzgaraBelgesi.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace nuvri::test {

void StajTesti::SetUp()
{
    AyarTestOrtami::SetUp();
    okulYeri(QStringLiteral("Ankara"), QStringLiteral("Merkez"));
}

void StajTesti::okulYeri(const QString& il, const QString& ilce)
{
    // Removes the old row first so that a second call replaces the school instead of adding
    // another.
    yilSql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    yilSql(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Mudur_Adi, SB_il_adi, "
                          "SB_ilce_adi) VALUES ('1', ?, ?, ?)"),
           {QStringLiteral("Zeynep Ak"), il, ilce});
    // Loads the settings again after the insert, so that code reading them from memory sees the
    // new row.
    SabitBilgileriYukle();
}

namespace {

void satirEkle(const QString& tablo, QVariantMap sutunlar, const QVariantMap& ek)
{
    // An extra column replaces a default with the same key. Keys are case-sensitive, so it must be
    // spelt exactly like the default.
    for (auto it = ek.cbegin(); it != ek.cend(); ++it)
        sutunlar.insert(it.key(), it.value());
    const QStringList yerler(sutunlar.size(), QStringLiteral("?"));
    // The map is sorted by key, so keys and values come out in matching order for the
    // placeholders.
    ogrenciDb().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tablo, sutunlar.keys().join(QStringLiteral(", ")),
                                 yerler.join(QStringLiteral(", "))),
                        sutunlar.values());
}

} // namespace

void StajTesti::ogrenci(const QString& no, const QString& adi, const QVariantMap& ek)
{
    satirEkle(QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), no},
               {QStringLiteral("Ogr_Adi"), adi},
               {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Kaya")},
               {QStringLiteral("Ogr_Sinif"), QStringLiteral("11A")},
               {QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı")}},
              ek);
}

void StajTesti::isletme(const QString& ad, const QVariantMap& ek)
{
    satirEkle(QStringLiteral("isletme_Bilgisi"), {{QStringLiteral("K_Adi"), ad}}, ek);
}

report::Document StajTesti::calistir(const QString& duzen, report::ReportHandler& isleyici)
{
    BaskiDuzenleri duzenler(QStringLiteral("contracts"));
    return duzenler.calistir(duzen, &isleyici);
}

// A missing control and an empty one both give an empty text.
QString StajTesti::alan(const report::Page& sayfa, const char* ad)
{
    const report::PageItem* oge = sayfa.find(QString::fromLatin1(ad));
    return oge ? oge->text : QString();
}

bool StajTesti::resimVar(const report::Page& sayfa, const char* ad)
{
    const report::PageItem* oge = sayfa.find(QString::fromLatin1(ad));
    // The picture may be held decoded or as raw bytes; either counts.
    return oge && (!oge->image.isNull() || !oge->imageData.isEmpty());
}

void StajTesti::resimYaz(const QString& yol)
{
    // Saving does not create folders, so they are made first.
    QDir().mkpath(QFileInfo(yol).path());
    QImage resim(8, 10, QImage::Format_RGB32);
    resim.fill(Qt::darkBlue);
    ASSERT_TRUE(resim.save(yol));
}

} // namespace nuvri::test
