/*
 * Tests how the school's settings become the values the rest of the program reads: the working
 * period, the letterhead place and authority, approval headings, the month table and lesson hours.
 * The pure calculations are checked from tables of cases. The loader tests write rows or a text
 * file first, run the load, then read shared objects such as kurumAyarlari(). The references taken
 * to those objects are kept across later loads, so each load has to refill the same object and
 * clear what its source no longer supplies.
 */
#include "core/settings/SabitBilgiler.h"

#include "core/settings/AsgariUcret.h"
#include "core/settings/DersSaatiTablosu.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <QFile>

using namespace nuvri;

namespace {

// The case tables hold plain const char pointers, so their Turkish letters must be decoded as
// UTF-8 at run time before they can be compared with a QString.
QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class SabitBilgilerTest : public test::AyarTestOrtami {
protected:
    // Leaves SABIT_BILGILER with just the row given here. One placeholder is made for each value,
    // so sutunlar must name as many columns as degerler has entries, in the same order. Two
    // columns give "?, ?". The delete comes first, so a second call within a test replaces the row
    // and does not add another.
    void ayarSatiri(const QString& sutunlar, const QVariantList& degerler)
    {
        QStringList yerler;
        for (int i = 0; i < degerler.size(); ++i)
            yerler << QStringLiteral("?");
        yilSql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
        yilSql(QStringLiteral("INSERT INTO SABIT_BILGILER (%1) VALUES (%2)")
                   .arg(sutunlar, yerler.join(QStringLiteral(", "))),
               degerler);
    }
};

TEST(CalismaDonemi, BothSettingsGiveTheWorkingPeriod)
{
    // With onbes set, the period runs from the 15th of the month before to the 14th of the given
    // month, so January 2025 begins in December 2024. Without it the period is the calendar month,
    // with 29 days for February 2024 and 28 for February 2025. Month 0 is not a month and gives
    // two empty strings.
    const struct {
        int yil, ay;
        bool onbes;
        const char* baslangic;
        const char* bitis;
    } durumlar[] = {
        {2025, 1, true, "20241215", "20250114"},
        {2025, 3, true, "20250215", "20250314"},
        {2024, 12, true, "20241115", "20241214"},
        {2024, 2, false, "20240201", "20240229"},
        {2025, 2, false, "20250201", "20250228"},
        {2024, 9, false, "20240901", "20240930"},
        {2025, 0, false, "", ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.baslangic);
        const CalismaDonemi donem = CalismaDonemiHesapla(d.yil, d.ay, d.onbes);
        EXPECT_EQ(donem.baslangic, QString::fromLatin1(d.baslangic));
        EXPECT_EQ(donem.bitis, QString::fromLatin1(d.bitis));
    }
}

TEST(CalismaDonemi, DayOrderWalksFromThe15th)
{
    const CalismaDonemi onbes = CalismaDonemiHesapla(2025, 1, true);
    // The index is the position in the period and the value is the day of the month. The period
    // starts in December, which has 31 days: position 17 is 15 + 16 = 31, position 18 wraps to 1
    // and position 31 is 14.
    const std::pair<int, int> beklenen[] = {{1, 15}, {2, 16}, {17, 31}, {18, 1}, {24, 7}, {31, 14}};
    for (const auto& [sira, gun] : beklenen)
        EXPECT_EQ(onbes.gunSirasi[sira], gun) << sira;
    const CalismaDonemi takvimAyi = CalismaDonemiHesapla(2024, 2, false);
    // February 2024 has 29 days, yet all 31 positions are filled. The array alone does not tell
    // where the month ends; bitis does.
    for (int i = 1; i <= 31; ++i)
        EXPECT_EQ(takvimAyi.gunSirasi[i], i) << i;
}

TEST(IlIlceYazisiTest, DistrictDecidesTheLetterheadAuthority)
{
    // An ordinary district is written before the province and answers to the KAYMAKAMLIĞI. MERKEZ,
    // büyükşehir and an empty district leave the province alone with the VALİLİĞİ. The " merkez "
    // case shows that outer spaces and letter case do not matter.
    const struct {
        const char* il;
        const char* ilce;
        const char* yer;
        const char* makam;
    } durumlar[] = {
        {"ANKARA", "ÇANKAYA", "ÇANKAYA/ANKARA", "KAYMAKAMLIĞI"},
        {"ANKARA", "MERKEZ", "ANKARA", "VALİLİĞİ"},
        {"İZMİR", " merkez ", "İZMİR", "VALİLİĞİ"},
        {"İSTANBUL", "büyükşehir", "İSTANBUL", "VALİLİĞİ"},
        {"BURSA", "", "BURSA", "VALİLİĞİ"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ilce);
        const IlIlceYazisi y = IlIlceYazisiHesapla(s(d.il), s(d.ilce));
        EXPECT_EQ(y.yer, s(d.yer));
        EXPECT_EQ(y.makam, s(d.makam));
    }
}

TEST_F(SabitBilgilerTest, LoaderDerivesTheWorkingPeriodFromTheSetting)
{
    ayarSatiri(QStringLiteral("SB_Okul_Kodu, SB_CALISMA_ARALIGI"), {1, 1});
    calismaAyi(2025, 1);
    const KurumAyarlari& k = kurumAyarlari();
    EXPECT_EQ(k.gCalismaAraligi, 1);
    EXPECT_EQ(k.gIslemDonemiBaslangic, QStringLiteral("20241215"));
    EXPECT_EQ(k.gIslemDonemiBitis, QStringLiteral("20250114"));
    EXPECT_EQ(k.gGunSirasi[1], 15);
    EXPECT_EQ(k.gGunSirasi[17], 31);
    EXPECT_EQ(k.gGunSirasi[18], 1);
    EXPECT_EQ(k.gGunSirasi[31], 14);

    // A NULL setting counts as the calendar month. The same k must now show the new period, and
    // position 31 must go back from 14 to 31.
    ayarSatiri(QStringLiteral("SB_Okul_Kodu, SB_CALISMA_ARALIGI"), {1, QVariant()});
    calismaAyi(2024, 2);
    EXPECT_EQ(k.gIslemDonemiBaslangic, QStringLiteral("20240201"));
    EXPECT_EQ(k.gIslemDonemiBitis, QStringLiteral("20240229"));
    EXPECT_EQ(k.gGunSirasi[1], 1);
    EXPECT_EQ(k.gGunSirasi[31], 31);
}

TEST_F(SabitBilgilerTest, LoaderReadsTheSettingsRow)
{
    // One row covers the conversions: outer spaces are trimmed from the name, the place names are
    // upper-cased, the numeric province code becomes text, and the booleans become "True" or
    // "False". A blank SB_MeslekKodu gives 9901.02 and a NULL address an empty string.
    ayarSatiri(
        QStringLiteral(
            "SB_Okul_Kodu, SB_Mudur_Adi, SB_Kurum_Numarasi, SB_IsyeriAraciNo, SB_il_adi, "
            "SB_ilce_adi, SB_il_kodu, SB_MeslekKodu, SB_Rapor_Dusumu, SB_Izin_Dusumu, "
            "SB_Sgk_Tescil_Turu, SB_IsletmeGunleriTarihBazinda, SB_CSGB_IsKolu, SB_Okul_Adres1"),
        {1, QStringLiteral("  Ayşe Yılmaz "), QStringLiteral("21234011011234567890123"), QString(),
         s("Ankara"), s("Çankaya"), 6, QStringLiteral("   "), true, false, 1, 1, 12, QVariant()});
    SabitBilgileriYukle();
    const KurumAyarlari& k = kurumAyarlari();
    EXPECT_EQ(k.gMudurAdi, s("Ayşe Yılmaz"));
    // The 23-digit number gets a three-digit ending to reach 26. An empty SB_IsyeriAraciNo
    // supplies "000"; the next row's "045" is appended as it stands.
    EXPECT_EQ(k.gKurumNumarasiTam, QStringLiteral("21234011011234567890123000"));
    EXPECT_EQ(k.gKurumNumarasiTam.size(), 26);
    EXPECT_EQ(k.gIlAdi, QStringLiteral("ANKARA"));
    EXPECT_EQ(k.gIlceAdi, s("ÇANKAYA"));
    EXPECT_EQ(k.gIlIlceYazisi, s("ÇANKAYA/ANKARA"));
    EXPECT_EQ(k.gMakamYazisi, s("KAYMAKAMLIĞI"));
    EXPECT_EQ(k.gIlKodu, QStringLiteral("6"));
    EXPECT_EQ(k.gMeslekKodu, QStringLiteral("9901.02"));
    EXPECT_EQ(k.gRaporDusumu, QStringLiteral("True"));
    EXPECT_EQ(k.gIzinDusumu, QStringLiteral("False"));
    EXPECT_EQ(k.gSgkTescilTuru, 1);
    EXPECT_TRUE(k.gIsletmeGunleriTarihBazinda);
    EXPECT_EQ(k.gCsgbIsKolu, 12);
    EXPECT_EQ(k.gOkulAdres1, QString());

    // Columns left out here must not keep the first row's values: gRaporDusumu was "True" and has
    // to read "False" after this load. The lower-case i in İzmir must become İ, which plain
    // upper-casing would turn into I.
    ayarSatiri(QStringLiteral("SB_Okul_Kodu, SB_Kurum_Numarasi, SB_IsyeriAraciNo, SB_il_adi, "
                              "SB_ilce_adi, SB_MeslekKodu"),
               {1, QStringLiteral("21234011011234567890123"), QStringLiteral("045"), s("İzmir"),
                s("Merkez"), QStringLiteral(" 7233.05 ")});
    SabitBilgileriYukle();
    EXPECT_EQ(k.gKurumNumarasiTam, QStringLiteral("21234011011234567890123045"));
    EXPECT_EQ(k.gIlIlceYazisi, s("İZMİR"));
    EXPECT_EQ(k.gMakamYazisi, s("VALİLİĞİ"));
    EXPECT_EQ(k.gMeslekKodu, QStringLiteral("7233.05"));
    EXPECT_EQ(k.gRaporDusumu, QStringLiteral("False"));
}

TEST_F(SabitBilgilerTest, NoSettingsRowLeavesTheResetValues)
{
    // The first load puts values in place for the second one to clear. Without it the checks below
    // would also pass on an object that was never filled.
    ayarSatiri(QStringLiteral("SB_Okul_Kodu, SB_Mudur_Adi, SB_Sgk_Tescil_Turu"),
               {1, QStringLiteral("Eski Müdür"), 1});
    SabitBilgileriYukle();
    yilSql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    SabitBilgileriYukle();
    const KurumAyarlari& k = kurumAyarlari();
    EXPECT_EQ(k.gMudurAdi, QString());
    EXPECT_EQ(k.gSgkTescilTuru, 0);
    EXPECT_EQ(k.gRaporDusumu, QStringLiteral("False"));
    // The 9901.02 default belongs to a row with a blank code. With no row at all the code stays
    // empty.
    EXPECT_EQ(k.gMeslekKodu, QString());
    EXPECT_EQ(k.gKurumNumarasiTam, QString());
}

TEST_F(SabitBilgilerTest, HeadingsAndReportNameDoNotOutliveTheirSchool)
{
    // The digits in the column names are the array indexes, so Onay43 lands in gOnay[4][3].
    // Headings and approvals are trimmed, while Onay_okuladi keeps its spaces.
    yilSql(
        QStringLiteral("INSERT INTO BaslikOnay (OkulKodu, Onay_okuladi, Baslik1, Baslik4, Onay11, "
                       "Onay43) VALUES (1, ?, ?, ?, ?, ?)"),
        {QStringLiteral(" Belge Adı Lisesi "), QStringLiteral(" T.C. "), QStringLiteral("Liste"),
         QStringLiteral(" Uygundur "), QStringLiteral("Müdür")});
    SabitBilgileriYukle();
    const OnayBasliklari& o = onayBasliklari();
    EXPECT_EQ(o.gOnayOkulAdi, QStringLiteral(" Belge Adı Lisesi ")) << "stored as it is";
    EXPECT_EQ(RaporOkulAdi(), QStringLiteral(" Belge Adı Lisesi "));
    EXPECT_EQ(o.gBaslik[1], QStringLiteral("T.C."));
    EXPECT_EQ(o.gBaslik[2], QString());
    EXPECT_EQ(o.gBaslik[4], QStringLiteral("Liste"));
    EXPECT_EQ(o.gOnay[1][1], QStringLiteral("Uygundur"));
    EXPECT_EQ(o.gOnay[4][3], s("Müdür"));

    // The headings were inserted for school 1 only, so after the switch they must be empty and the
    // report name must come from the session's gOkulAdi.
    okulSec(QStringLiteral("2"));
    oturum().gOkulAdi = QStringLiteral("İkinci Okul");
    SabitBilgileriYukle();
    EXPECT_EQ(o.gOnayOkulAdi, QString());
    EXPECT_EQ(o.gBaslik[1], QString());
    EXPECT_EQ(o.gOnay[1][1], QString());
    EXPECT_EQ(RaporOkulAdi(), s("İkinci Okul"));
}

TEST_F(SabitBilgilerTest, RaporOkulAdiFallsBackOnBlankDocumentName)
{
    yilSql(QStringLiteral("INSERT INTO BaslikOnay (OkulKodu, Onay_okuladi) VALUES (1, '   ')"));
    SabitBilgileriYukle();
    EXPECT_EQ(RaporOkulAdi(), oturum().gOkulAdi);
}

TEST_F(SabitBilgilerTest, MonthTableTakesRowsUpTo14AndTheirCalendars)
{
    // The table starts at month 9, so October is row 2, the row updated here and the one expected
    // in gIslemAySirasi.
    AsgariUcretTablosuOlustur(9);
    yilSql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Kilit = 1, AsgariUcret_Tutar = 5 "
                          "WHERE AsgariUcret_Sira = 2"));
    // Row 15 lies past the last month the loader takes. Its year 2030 is a marker that must not
    // turn up in positions 1 to 14.
    yilSql(QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, "
                          "AsgariUcret_AyKodu, AsgariUcret_Tutar) VALUES (15, 2030, 1, 77)"));
    const QString gun = QStringLiteral("2345671234567123456712345671234");
    const QString tatil = QStringLiteral("00CP00000CP00000CP00000CP0000T0");
    yilSql(QStringLiteral("INSERT INTO Sb_Takvim (Takvim_YilKodu, Takvim_AyKodu, Takvim_Gun, "
                          "Takvim_Tatil) VALUES (2024, 10, ?, ?)"),
           {gun, tatil});
    calismaAyi(2024, 10);

    const DonemAyTablosu& t = donemAyTablosu();
    EXPECT_EQ(oturum().gIslemAySirasi, 2);
    // A lock stored as 1 is read as -1, so code that compares it with 1 would miss it.
    EXPECT_EQ(t.gAyKilit[2], -1);
    EXPECT_EQ(t.gAyKilit[1], 0);
    EXPECT_DOUBLE_EQ(t.gAsgariUcretTutar[2], 5);
    EXPECT_EQ(t.gAyAdi[2], QStringLiteral("Ekim"));
    EXPECT_EQ(t.gTakvimGun[2], gun);
    EXPECT_EQ(t.gTakvimTatil[2], tatil);
    // A month without a calendar row holds 31 spaces, not an empty string, so every day position
    // can still be read.
    EXPECT_EQ(t.gTakvimGun[3], QString(31, u' '));
    EXPECT_EQ(t.gTakvimTatil[3], QString(31, u' '));
    for (int i = 1; i <= 14; ++i)
        EXPECT_NE(t.gYilKodu[i], 2030) << i;
    EXPECT_EQ(t.gYilKodu[0], 0);
}

TEST_F(SabitBilgilerTest, LessonHoursTakeTheFirst15LinesOfTheFile)
{
    QFile dosya(oturum().gProgramYolu + QStringLiteral("/GorevSaatleri.txt"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 20; ++i) {
        const QString satir = QStringLiteral("%1:30\t%2:10\r\n")
                                  .arg(i + 7, 2, 10, QLatin1Char('0'))
                                  .arg(i + 8, 2, 10, QLatin1Char('0'));
        dosya.write(satir.toUtf8());
    }
    dosya.close();
    SabitBilgileriYukle();
    const DersSaatiTablosu& d = dersSaatiTablosu();
    EXPECT_EQ(d.gDersSaatiSayisi, 15);
    EXPECT_EQ(d.gDersBaslamaSaati[1], QStringLiteral("08:30"));
    EXPECT_EQ(d.gDersBitisSaati[1], QStringLiteral("09:10"));
    EXPECT_EQ(d.gDersBaslamaSaati[15], QStringLiteral("22:30"));
    EXPECT_EQ(d.gDersBitisSaati[15], QStringLiteral("23:10"));

    // With the file gone, a new load must empty the hours left by the load before.
    ASSERT_TRUE(QFile::remove(dosya.fileName()));
    SabitBilgileriYukle();
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(d.gDersBaslamaSaati[i], QString()) << i;
        EXPECT_EQ(d.gDersBitisSaati[i], QString()) << i;
    }
}

} // namespace
