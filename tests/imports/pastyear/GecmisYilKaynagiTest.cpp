// The choice of the source: the year and school lists with their preselection, the source's
// file name, and what is read from the chosen source.
#include "tests/imports/pastyear/GecmisYilTestVerisi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/pastyear/GecmisYilKaynagi.h"

#include <QFileInfo>

namespace nuvri::test::gecmisyil {
namespace {

using namespace nuvri::gecmisyil;

// The list is newest first and the answer is an index into it. The year after the current one is
// preferred, then the current year itself, then the last entry; an empty list gives -1.
TEST(GecmisYilSecimi, OnerilenYilBirSonrakiYildir)
{
    const QStringList yillar{QStringLiteral("2026-2027"), QStringLiteral("2025-2026"), QStringLiteral("2024-2025")};
    struct Durum {
        const char* guncel;
        int beklenen;
    };
    // Traced: 2025-2026 finds 2026-2027 at 0, and 2024-2025 finds 2025-2026 at 1. For 2026-2027 no
    // later year is listed, so it gets its own index 0. For 2019-2020 neither year is listed, so
    // it gets the last index, 2.
    for (const Durum& d : {Durum{"2025-2026", 0}, Durum{"2024-2025", 1}, Durum{"2026-2027", 0},
                           Durum{"2019-2020", 2}}) {
        SCOPED_TRACE(d.guncel);
        EXPECT_EQ(OnerilenDersYili(yillar, QString::fromLatin1(d.guncel)), d.beklenen);
    }
    EXPECT_EQ(OnerilenDersYili({}, kYeniYil), -1);
}

TEST(GecmisYilSecimi, KaynakDosyasiYalnizcaOkulNumarasiVeDersYilindanKurulur)
{
    // The file name takes the school number and the first half of the school year only: 12 and
    // 2024-2025 become OG12 followed by 2024.
    const QString yol = KaynakVeritabaniYolu(QStringLiteral("12"), QStringLiteral("2024-2025"));
    EXPECT_TRUE(yol.endsWith(QStringLiteral("/Data/OG122024.MDB"))) << yol.toStdString();
    // The number becomes part of a path, so anything but plain digits gives an empty path; even a
    // leading blank is refused, not trimmed.
    for (const char* no : {"", "1/../3", "..", "12a", " 12"})
        EXPECT_TRUE(KaynakVeritabaniYolu(QString::fromLatin1(no), QStringLiteral("2024-2025")).isEmpty()) << no;
    // The year has to be two consecutive years in full, so 2024-2026 is refused although its form
    // is right.
    for (const char* yil : {"", "2024", "2024-2026", "../2024-2025"})
        EXPECT_TRUE(KaynakVeritabaniYolu(QStringLiteral("12"), QString::fromLatin1(yil)).isEmpty()) << yil;
}

class GecmisYilKaynagiTesti : public GecmisYilTesti {};

TEST_F(GecmisYilKaynagiTesti, YillarYenidenEskiyeOkullarNumaraSirasiyla)
{
    // Three schools are listed for 2024-2025, yet the year appears once.
    EXPECT_EQ(KaynakDersYillari(kurumDb()),
              (QStringList{QStringLiteral("2025-2026"), QStringLiteral("2024-2025"), QStringLiteral("2023-2024")}));
    // The order is by number, not by text: as text, 12 would come before 3.
    const QStringList okullar = KaynakOkullari(kurumDb(), kEskiYil);
    EXPECT_EQ(okullar, (QStringList{QStringLiteral("1-Gazi MTAL"), QStringLiteral("3-Cumhuriyet MTAL"),
                                    QStringLiteral("12-") + kOkulAdi}));
    // School 12 is found at index 2; school 7 is not in the list, so the first entry is proposed.
    EXPECT_EQ(OnerilenOkul(okullar, QStringLiteral("12")), 2);
    EXPECT_EQ(OnerilenOkul(okullar, QStringLiteral("7")), 0);
    EXPECT_EQ(OkulNumarasi(okullar.at(2)), QStringLiteral("12"));
}

TEST_F(GecmisYilKaynagiTesti, KaynakSiniflariVeYeniSinifSecenekleri)
{
    {
        // The block ends the life of this handle before KaynakOku reads the same file.
        db::Database k = kaynak();
        int no = 100;
        for (const char* sinif : {"10B", " 9A", "9A", "", "9a", "10B "})
            satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                      ogrenci(QStringLiteral("%1").arg(++no, 10), QStringLiteral("Ad"), QStringLiteral("Soyad"),
                              QString(), QString::fromLatin1(sinif)));
        // The choices for a new class come from this table, not from the students' rows, which is
        // why 10B is missing from them below.
        satirEkle(k, QStringLiteral("Siniflar"), {{QStringLiteral("Sinif_Kodu"), QStringLiteral("9A")}});
    }
    KaynakBilgisi bilgi = KaynakOku(QStringLiteral("12"), kEskiYil);
    ASSERT_TRUE(bilgi.dosyaVar);
    // One row per class, trimmed, "9a" the same class as "9A"; the students without a class
    // have a row of their own.
    EXPECT_EQ(bilgi.siniflar, (QStringList{QString(), QStringLiteral("10B"), QStringLiteral("9A")}));
    // Without classes of its own the current year offers the source's.
    EXPECT_EQ(bilgi.yeniSinifSecenekleri, QStringList{QStringLiteral("9A")});

    // Added in descending order, so the ascending list below shows a sort. Once the current year
    // has classes of its own, the source's 9A is no longer offered.
    for (const char* sinif : {"11A", "10A"})
        satirEkle(ogrenciDb(), QStringLiteral("Siniflar"), {{QStringLiteral("Sinif_Kodu"), QString::fromLatin1(sinif)}});
    bilgi = KaynakOku(QStringLiteral("12"), kEskiYil);
    EXPECT_EQ(bilgi.yeniSinifSecenekleri, (QStringList{QStringLiteral("10A"), QStringLiteral("11A")}));
}

TEST_F(GecmisYilKaynagiTesti, AnahtarSecilenOkulunAyarSatirindanOkunur)
{
    {
        // The only settings row belongs to school 3, so the switch for school 12 stays at 0
        // although that row holds 1.
        db::Database k = kaynak();
        satirEkle(k, QStringLiteral("SABIT_BILGILER"),
                  {{QStringLiteral("SB_Okul_Kodu"), 3}, {QStringLiteral("SB_SGK_ISLETME_OKUL"), 1}});
    }
    EXPECT_EQ(KaynakOku(QStringLiteral("12"), kEskiYil).sgkIsletmeOkul, 0);
    {
        db::Database k = kaynak();
        satirEkle(k, QStringLiteral("SABIT_BILGILER"),
                  {{QStringLiteral("SB_Okul_Kodu"), 12}, {QStringLiteral("SB_SGK_ISLETME_OKUL"), 1}});
    }
    const KaynakBilgisi bilgi = KaynakOku(QStringLiteral("12"), kEskiYil);
    EXPECT_EQ(bilgi.sgkIsletmeOkul, 1);
    EXPECT_EQ(AyrilanlarBasligi(bilgi.sgkIsletmeOkul),
              QStringLiteral("OKUL SGK ÇIKIŞ TARİHİ OLAN ÖĞRENCİLER AKTARILMASIN"));
    EXPECT_EQ(AyrilanlarBasligi(0), QStringLiteral("İŞTEN AYRILIŞ TARİHİ OLAN ÖĞRENCİLER AKTARILMASIN"));
}

TEST_F(GecmisYilKaynagiTesti, EksikKaynakBosDoner)
{
    // School 3 is listed for 2024-2025, but the fixture makes a file for school 12 alone. Reading
    // must report this and must not create the file.
    const KaynakBilgisi bilgi = KaynakOku(QStringLiteral("3"), kEskiYil);
    EXPECT_FALSE(bilgi.dosyaVar);
    EXPECT_TRUE(bilgi.siniflar.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(YilVeritabaniYolu(QStringLiteral("3"), kEskiYil)));
}

TEST_F(GecmisYilKaynagiTesti, BuYilinKendisiTaninir)
{
    // School and year both have to match the session's, 12 and 2025-2026. The number is compared
    // by value, so 012 is the same school.
    EXPECT_TRUE(KaynakBuYilMi(QStringLiteral("12"), kYeniYil));
    EXPECT_TRUE(KaynakBuYilMi(QStringLiteral("012"), kYeniYil));
    EXPECT_FALSE(KaynakBuYilMi(QStringLiteral("12"), kEskiYil));
    EXPECT_FALSE(KaynakBuYilMi(QStringLiteral("3"), kYeniYil));
}

}  // namespace
}  // namespace nuvri::test::gecmisyil
