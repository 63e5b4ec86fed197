// The free list definition files: their tables, the names in Turkish order, replacing,
// deleting and names holding an apostrophe.
#include "freelists/SerbestListeDeposu.h"
#include "platform/db/Database.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using freelists::SerbestListeDeposu;
using freelists::SerbestListeKonusu;
using freelists::SerbestListeSutunu;

// Writes list definitions through SerbestListeDeposu in a temporary folder and reads them back,
// through its methods or straight from the tables. This helper makes the n columns the tests
// store: numbered names and headings, a lower value with blanks around it, an empty upper value,
// and the page column flag on the second one only. A test writes with tanimYaz, then checks what
// tanimOku and listeAdlari return after replacing or deleting. Each test has a folder of its own,
// so no definitions carry over between them.
std::vector<SerbestListeSutunu> sutunlar(int n)
{
    std::vector<SerbestListeSutunu> s;
    for (int i = 1; i <= n; ++i)
        s.push_back({QStringLiteral("Alan%1").arg(i), QStringLiteral(" %1 ").arg(i), QString(),
                     QStringLiteral("Başlık %1").arg(i), i == 2});
    return s;
}

TEST(SerbestListeDeposu, AMissingFileIsCreatedWithBothTablesAndNoNames)
{
    TempFolder klasor;
    // The three subjects share one folder but have a file each, so each file must be created with
    // the full set of tables.
    for (const auto* konu : {&SerbestListeKonusu::ogrenci(), &SerbestListeKonusu::ogretmen(),
                             &SerbestListeKonusu::isletme()}) {
        // Constructing the store is enough to create the file; nothing has been written when the
        // checks run.
        SerbestListeDeposu depo(klasor.path(), *konu);
        EXPECT_TRUE(QFileInfo::exists(klasor.path() + QLatin1Char('/') + konu->dosyaAdi));
        EXPECT_TRUE(depo.listeAdlari().isEmpty());
        const auto listeler = depo.veritabani().table(QStringLiteral("SerbestListeler"));
        ASSERT_TRUE(listeler.has_value());
        QStringList alanlar;
        // Each field becomes name:type:size:zero-length, with the type as its enum number and the
        // last part as 0 or 1. One joined string checks the order of the fields too.
        for (const auto& alan : listeler->fields)
            alanlar << QStringLiteral("%1:%2:%3:%4").arg(alan.name).arg(int(alan.type)).arg(alan.size)
                           .arg(alan.allowZeroLength);
        EXPECT_EQ(alanlar.join(QLatin1Char(' ')),
                  QStringLiteral("Meb_Listeler_Liste_Adi:10:50:0 Meb_Listeler_Tablo_Adi:10:30:0 "
                                 "Meb_Listeler_Alan_Adi:10:50:0 Meb_Listeler_Ilk_Deger:10:50:1 "
                                 "Meb_Listeler_Son_Deger:10:50:1 Meb_Listeler_Sayfa_Sutunu:1:0:1 "
                                 "Meb_Listeler_Sutun_Baslik:10:20:1 Meb_Listeler_Sira_No:3:0:1"));
        const auto dokum = depo.veritabani().table(QStringLiteral("DokumOzellikleri"));
        ASSERT_TRUE(dokum.has_value());
        // Of the page settings only the count and the last field are checked, so a field added at
        // the end or left out shows up here.
        EXPECT_EQ(dokum->fields.size(), 18u);
        EXPECT_EQ(dokum->fields.back().name, QStringLiteral("Kagit_Turu"));
        EXPECT_EQ(dokum->fields.back().size, 2);
        EXPECT_FALSE(dokum->fields.back().allowZeroLength);
    }
}

TEST(SerbestListeDeposu, NamesComeInTurkishOrderAndOnlyOfTheirSubject)
{
    TempFolder klasor;
    SerbestListeDeposu depo(klasor.path(), SerbestListeKonusu::ogrenci());
    // Written out of order on purpose. By character code "Zeytin" would come before "iz" and
    // "Çalışanlar" after both; in Turkish order Ç follows C, ı comes before i and Ö follows O.
    for (const char* ad : {"Zeytin", "ışık", "Çalışanlar", "Ali'nin Listesi", "iz", "Ödev"})
        depo.tanimYaz(QString::fromUtf8(ad), sutunlar(1));
    // A row of another subject in the same file stays out of this subject's names.
    depo.veritabani().execute(QStringLiteral("INSERT INTO SerbestListeler (Meb_Listeler_Liste_Adi, "
                                             "Meb_Listeler_Tablo_Adi, Meb_Listeler_Alan_Adi) "
                                             "VALUES ('Başka', 'ISLETME', 'Adi')"));
    // Six names and no "Başka": its row carries ISLETME as the table name, while this store was
    // opened for the students.
    EXPECT_EQ(depo.listeAdlari(),
              (QStringList{QStringLiteral("Ali'nin Listesi"), QStringLiteral("Çalışanlar"), QStringLiteral("ışık"),
                           QStringLiteral("iz"), QStringLiteral("Ödev"), QStringLiteral("Zeytin")}));
}

TEST(SerbestListeDeposu, ReplacingRenumbersAndAnApostropheRoundTrips)
{
    TempFolder klasor;
    SerbestListeDeposu depo(klasor.path(), SerbestListeKonusu::ogrenci());
    const QString ad = QStringLiteral("Ali'nin Listesi");
    // Five columns are stored first and three later, so leftovers of the old definition would show
    // in the count. "Diğer" in between must survive the replacement.
    depo.tanimYaz(ad, sutunlar(5));
    depo.tanimYaz(QStringLiteral("Diğer"), sutunlar(2));
    // The outer blanks are dropped from the name, so this replaces the list instead of adding a
    // second one.
    depo.tanimYaz(QStringLiteral(" ") + ad + QStringLiteral(" "), sutunlar(3));

    const auto okunan = depo.tanimOku(ad);
    ASSERT_EQ(okunan.size(), 3u);
    // The lower value went in as " 1 " and comes back as "1", so values are stored or read without
    // their outer blanks.
    EXPECT_EQ(okunan[0], (SerbestListeSutunu{QStringLiteral("Alan1"), QStringLiteral("1"), QString(),
                                             QStringLiteral("Başlık 1"), false}));
    EXPECT_TRUE(okunan[1].sayfaSutunu);
    // Read straight from the table, since the definition read back does not show the numbers. They
    // must run 1, 2, 3 afresh, not on from the five rows before.
    const auto siralar = depo.veritabani().rows(
        QStringLiteral("SELECT Meb_Listeler_Sira_No FROM SerbestListeler WHERE Meb_Listeler_Liste_Adi = ? "
                       "ORDER BY 1"),
        {ad});
    ASSERT_EQ(siralar.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(siralar[size_t(i)].value(0).toInt(), i + 1);
    // Names match without regard to case, as the engine compares text.
    EXPECT_EQ(depo.tanimOku(QStringLiteral("ALİ'NİN LİSTESİ")).size(), 3u);
    EXPECT_EQ(depo.tanimOku(QStringLiteral("Diğer")).size(), 2u);

    // One column goes and the rest of the list stays: three columns become two.
    depo.sutunSil(ad, QStringLiteral("Alan2"));
    EXPECT_EQ(depo.tanimOku(ad).size(), 2u);
}

TEST(SerbestListeDeposu, DeletingAListKeepsItsPageSettings)
{
    TempFolder klasor;
    SerbestListeDeposu depo(klasor.path(), SerbestListeKonusu::isletme());
    const QString ad = QStringLiteral("O'nun");
    depo.tanimYaz(ad, sutunlar(2));
    // The page settings row has the same list name, apostrophe included, so a deletion by name in
    // both tables would take it as well.
    depo.veritabani().execute(QStringLiteral("INSERT INTO DokumOzellikleri (Meb_Listeler_Liste_Adi, "
                                             "Kagit_Turu) VALUES (?, 'A4')"),
                              {ad});
    depo.tanimSil(ad);
    EXPECT_TRUE(depo.tanimOku(ad).empty());
    // The name still stands in the page settings, yet the list is gone from the names: they come
    // from the definitions alone.
    EXPECT_TRUE(depo.listeAdlari().isEmpty());
    EXPECT_EQ(depo.veritabani().scalar(QStringLiteral("SELECT COUNT(*) FROM DokumOzellikleri")).toInt(), 1);
}

}  // namespace
}  // namespace nuvri::test
