/*
 * Checks the minimum wage table of a school year: fourteen consecutive months, numbered from 1,
 * with wages, paid amounts, state contributions and a lock. The table is built by
 * AsgariUcretTablosuOlustur, filled by two separate writers for gross wages and contributions, and
 * then loaded into donemAyTablosu(), from which later steps read. That order matters, because a
 * change made in the database after loading is not in the loaded table. The remaining tests cover
 * finding a month's position, noticing a lock set by another user, and the messages for months
 * that are absent or have no figures.
 */
#include "core/settings/AsgariUcret.h"

#include "core/settings/DonemAyTablosu.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include "platform/db/Database.h"

using namespace nuvri;

namespace {

// Supplies months with known marker amounts, the settings row that selects the kind of training,
// and a reader for single rows.
class AsgariUcretTest : public test::AyarTestOrtami {
protected:
    // One month row per (year, month), positions from 1, with marker amounts that a writer
    // must either replace or leave.
    void aylariYaz(std::initializer_list<std::pair<int, int>> aylar)
    {
        // The old rows go first, so the given months take the positions from 1 and satir(1, ...)
        // reads the first of them.
        yilSql(QStringLiteral("DELETE FROM AsgariUcret"));
        int sira = 0;
        for (const auto& [y, a] : aylar) {
            yilSql(
                QStringLiteral(
                    "INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, "
                    "AsgariUcret_AyKodu, AsgariUcret_Tutar, AsgariUcret_Gunluk, AsgariUcret_Net, "
                    "KucukIsletme_OdenecekUcretOrani, KucukIsletme_OdenecekUcret, "
                    "KucukIsletme_DevletKatkisiOrani1, KucukIsletme_DevletKatkisiOrani2, "
                    "KucukIsletme_DevletKatkisi, BuyukIsletme_OdenecekUcretOrani, "
                    "BuyukIsletme_OdenecekUcret, BuyukIsletme_DevletKatkisiOrani1, "
                    "BuyukIsletme_DevletKatkisiOrani2, BuyukIsletme_DevletKatkisi) "
                    "VALUES (?, ?, ?, 111, 2.5, 99, 9, 99, 9, 9, 99, 9, 99, 9, 9, 99)"),
                {++sira, y, a});
        }
    }

    // Leaves exactly one settings row, whose SB_Sgk_Tescil_Turu both writers take into account. It
    // halves or doubles many expected figures below, so a test sets it before calling a writer.
    void yazStaji(bool evet)
    {
        yilSql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
        yilSql(QStringLiteral(
                   "INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Sgk_Tescil_Turu) VALUES (1, ?)"),
               {evet ? 1 : 0});
    }

    // The values come back in the order of the column list, and callers index them by that order.
    // A position without a row gives an empty list, which must not be indexed. The column names
    // are placed into the SQL text because a bound parameter cannot stand for a column.
    QVariantList satir(int sira, const QString& sutunlar)
    {
        const auto r = yil().rows(
            QStringLiteral("SELECT %1 FROM AsgariUcret WHERE AsgariUcret_Sira = ?").arg(sutunlar),
            {sira});
        return r.empty() ? QVariantList{} : r.front();
    }
};

TEST_F(AsgariUcretTest, OlusturBuildsFourteenMonthsFromTheStartMonth)
{
    // The first year of the school year text is the start year whatever the start month. Thirteen
    // steps later, December 2024 has become January 2026, so a late start reaches into a third
    // calendar year.
    struct Durum {
        const char* dersYili;
        quint8 baslangic;
        int ilkYil, ilkAy, sonYil, sonAy;
    } durumlar[] = {
        {"2025-2026", 9, 2025, 9, 2026, 10},
        {"2024-2025", 1, 2024, 1, 2025, 2},
        {"2024-2025", 12, 2024, 12, 2026, 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.baslangic);
        // The builder takes its year from the session, so this has to be set before the call.
        oturum().gDersYili = QString::fromLatin1(d.dersYili);
        AsgariUcretTablosuOlustur(d.baslangic);
        const auto r = yil().rows(QStringLiteral(
            "SELECT AsgariUcret_Sira, AsgariUcret_YilKodu, AsgariUcret_AyKodu, AsgariUcret_Tutar, "
            "AsgariUcret_Gunluk, AsgariUcret_Net, AsgariUcret_Kilit FROM AsgariUcret "
            "ORDER BY AsgariUcret_Sira"));
        // Still fourteen on the second and third round, so a rebuild replaces the earlier months.
        // The check stops the test here because the rows are indexed below.
        ASSERT_EQ(r.size(), 14u);
        int y = d.ilkYil, a = d.ilkAy;
        for (int i = 0; i < 14; ++i) {
            EXPECT_EQ(r[i][0].toInt(), i + 1);
            EXPECT_EQ(r[i][1].toInt(), y);
            EXPECT_EQ(r[i][2].toInt(), a);
            EXPECT_EQ(r[i][3].toDouble(), 0);
            EXPECT_EQ(r[i][4].toDouble(), 0);
            // A new month has gross wage and daily base 0 but no net wage at all: the column stays
            // null until the contribution writer fills it.
            EXPECT_TRUE(r[i][5].isNull());
            EXPECT_FALSE(r[i][6].toBool());
            if (++a > 12) {
                a = 1;
                ++y;
            }
        }
        EXPECT_EQ(r[13][1].toInt(), d.sonYil);
        EXPECT_EQ(r[13][2].toInt(), d.sonAy);
    }
}

TEST_F(AsgariUcretTest, OlusturRefusesABadStartMonthOrYearAndKeepsTheTable)
{
    // A valid table with the marker 5 is laid down first, so that a refusal which had already
    // emptied or rebuilt it would show in the final count.
    AsgariUcretTablosuOlustur(9);
    yilSql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Tutar = 5"));
    EXPECT_THROW(AsgariUcretTablosuOlustur(13), db::Error);
    EXPECT_THROW(AsgariUcretTablosuOlustur(0), db::Error);
    // The start month is now valid and the school year text holds no year, so the refusal comes
    // from the year alone.
    oturum().gDersYili = QStringLiteral("yok");
    EXPECT_THROW(AsgariUcretTablosuOlustur(9), db::Error);
    EXPECT_EQ(
        yil()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM AsgariUcret WHERE AsgariUcret_Tutar = 5"))
            .toInt(),
        14);
}

TEST_F(AsgariUcretTest, TutarlariYazWritesGrossWageAndDailyBase)
{
    // The daily base is the gross wage divided by 30 with yaz set and by 60 without it: August
    // 2015 gives 1273.5 / 30 = 42.45 and 1273.5 / 60 = 21.225, stored as 21.23. Later years keep
    // the third decimal, as 3577.5 / 60 = 59.625. With yaz set, March 2014 and March 2015 get 0
    // for both. The wage can change within a year: June 2022 has 5004 and July 6471.
    struct Durum {
        int yil, ay;
        bool yaz;
        double tutar, gunluk;
    } durumlar[] = {
        {2014, 3, false, 1071, 17.85},
        {2014, 9, false, 1134, 18.9},
        {2014, 3, true, 0, 0},
        {2015, 3, true, 0, 0},
        {2015, 8, true, 1273.5, 42.45},
        {2015, 8, false, 1273.5, 21.23},
        {2017, 5, true, 1777.5, 59.25},
        {2021, 4, false, 3577.5, 59.625},
        {2022, 6, false, 5004, 83.4},
        {2022, 7, true, 6471, 215.7},
        {2023, 7, false, 13414.5, 223.575},
        {2024, 1, false, 20002.5, 333.375},
        {2024, 12, true, 20002.5, 666.75},
        {2025, 3, false, 26005.5, 433.425},
        {2025, 10, true, 26005.5, 866.85},
        {2026, 2, false, 33030, 550.5},
        {2026, 2, true, 33030, 1101},
        // Years without figures keep what they hold.
        {2013, 5, false, 111, 2.5},
        {2027, 1, true, 111, 2.5},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(d.yil).arg(d.ay).arg(d.yaz).toStdString());
        yazStaji(d.yaz);
        // Each case has the table to itself, with fresh markers, so an amount left by the previous
        // case cannot pass for a written one.
        aylariYaz({{d.yil, d.ay}});
        AsgariUcretTutarlariYaz();
        const QVariantList r = satir(1, QStringLiteral("AsgariUcret_Tutar, AsgariUcret_Gunluk"));
        EXPECT_DOUBLE_EQ(r[0].toDouble(), d.tutar);
        EXPECT_DOUBLE_EQ(r[1].toDouble(), d.gunluk);
    }
}

TEST_F(AsgariUcretTest, WritersSkipPositionsAbove14AndCountAMissingSettingsRowAsOrdinary)
{
    yilSql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    aylariYaz({{2024, 3}});
    // The month has figures for 2024, so its position of 15 is the reason why both writers must
    // leave the markers 111 and 99.
    yilSql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Sira = 15"));
    AsgariUcretTutarlariYaz();
    AsgariUcretDevletKatkisiYaz();
    EXPECT_DOUBLE_EQ(satir(15, QStringLiteral("AsgariUcret_Tutar"))[0].toDouble(), 111);
    EXPECT_DOUBLE_EQ(satir(15, QStringLiteral("AsgariUcret_Net"))[0].toDouble(), 99);

    // The same month at position 1 is written. The settings row is still missing, so the ordinary
    // divisor applies: 20002.5 / 60 = 333.375.
    aylariYaz({{2024, 3}});
    AsgariUcretTutarlariYaz();
    EXPECT_DOUBLE_EQ(satir(1, QStringLiteral("AsgariUcret_Gunluk"))[0].toDouble(), 333.375);
}

TEST_F(AsgariUcretTest, DevletKatkisiYazWritesTheStoredFigures)
{
    // October 2024 shows the usual relation: 30 percent of 17002.12 is 5100.636, of which small
    // workplaces get two thirds, 3400.424, and large ones one third, 1700.212. From 2018 on, the
    // cases with yaz set use 60 percent, while 2017 has 30. The amounts cannot be recomputed from
    // net wage and rate: March and September 2025 share both and still differ.
    struct Durum {
        int yil, ay;
        bool yaz;
        double net;
        int oran;
        double odenecek, kucuk, buyuk;
    } durumlar[] = {
        {2017, 4, true, 1270.75, 30, 381.23, 254.15, 127.075},
        {2018, 4, false, 1450.91, 30, 435.27, 290.18, 145.091},
        {2018, 4, true, 1450.91, 60, 870.54, 580.36, 290.182},
        {2021, 4, false, 2557.59, 30, 767.277, 511.518, 255.759},
        {2021, 4, true, 2557.59, 60, 1534.554, 1023.036, 511.518},
        {2022, 8, false, 5500.35, 30, 1650.11, 1100.07, 550.04},
        {2023, 7, true, 11402.32, 60, 6841.392, 4560.928, 2280.464},
        {2024, 10, false, 17002.12, 30, 5100.636, 3400.424, 1700.212},
        {2025, 3, false, 22104.67, 30, 6604.401, 4402.934, 2202.467},
        {2025, 9, false, 22104.67, 30, 6631.4, 4420.93, 2210.47},
        {2025, 3, true, 22104.67, 60, 13262.802, 8802.804, 4401.868},
        {2026, 1, true, 28075.5, 60, 16845.3, 11230.2, 5615.1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(d.yil).arg(d.ay).arg(d.yaz).toStdString());
        yazStaji(d.yaz);
        aylariYaz({{d.yil, d.ay}});
        AsgariUcretDevletKatkisiYaz();
        // The order of these columns fixes the indexes below: 0 is the net wage, 1 to 5 the small
        // workplace, 6 to 10 the large one, and 11 the gross wage.
        const QVariantList r = satir(
            1, QStringLiteral("AsgariUcret_Net, KucukIsletme_OdenecekUcretOrani, "
                              "KucukIsletme_OdenecekUcret, KucukIsletme_DevletKatkisiOrani1, "
                              "KucukIsletme_DevletKatkisiOrani2, KucukIsletme_DevletKatkisi, "
                              "BuyukIsletme_OdenecekUcretOrani, BuyukIsletme_OdenecekUcret, "
                              "BuyukIsletme_DevletKatkisiOrani1, BuyukIsletme_DevletKatkisiOrani2, "
                              "BuyukIsletme_DevletKatkisi, AsgariUcret_Tutar"));
        EXPECT_DOUBLE_EQ(r[0].toDouble(), d.net);
        EXPECT_EQ(r[1].toInt(), d.oran);
        EXPECT_DOUBLE_EQ(r[2].toDouble(), d.odenecek);
        // The two rate columns are the numerator and denominator of the contribution share, here
        // 2/3; the large workplace below has 1/3.
        EXPECT_EQ(r[3].toInt(), 2);
        EXPECT_EQ(r[4].toInt(), 3);
        EXPECT_DOUBLE_EQ(r[5].toDouble(), d.kucuk);
        EXPECT_EQ(r[6].toInt(), d.oran);
        EXPECT_DOUBLE_EQ(r[7].toDouble(), d.odenecek);
        EXPECT_EQ(r[8].toInt(), 1);
        EXPECT_EQ(r[9].toInt(), 3);
        EXPECT_DOUBLE_EQ(r[10].toDouble(), d.buyuk);
        EXPECT_DOUBLE_EQ(r[11].toDouble(), 111) << "the gross wage is not this writer's";
    }
}

TEST_F(AsgariUcretTest, DevletKatkisiYazZeroesYearsWithoutFigures)
{
    // 2013 and 2027 lie outside the years with figures and 2016 lies between them. Unlike the
    // gross wage writer, which leaves such years alone, this one overwrites the markers with 0.
    for (const int y : {2013, 2016, 2027}) {
        SCOPED_TRACE(y);
        yazStaji(false);
        aylariYaz({{y, 5}});
        AsgariUcretDevletKatkisiYaz();
        const QVariantList r = satir(
            1, QStringLiteral("AsgariUcret_Net, KucukIsletme_OdenecekUcretOrani, "
                              "KucukIsletme_OdenecekUcret, KucukIsletme_DevletKatkisiOrani1, "
                              "KucukIsletme_DevletKatkisiOrani2, KucukIsletme_DevletKatkisi, "
                              "BuyukIsletme_OdenecekUcretOrani, BuyukIsletme_OdenecekUcret, "
                              "BuyukIsletme_DevletKatkisiOrani1, BuyukIsletme_DevletKatkisiOrani2, "
                              "BuyukIsletme_DevletKatkisi, AsgariUcret_Tutar, AsgariUcret_Gunluk"));
        for (int i = 0; i < 11; ++i) {
            EXPECT_FALSE(r[i].isNull()) << i;
            EXPECT_EQ(r[i].toDouble(), 0) << i;
        }
        // The last two columns belong to the other writer and must still hold their markers.
        EXPECT_DOUBLE_EQ(r[11].toDouble(), 111);
        EXPECT_DOUBLE_EQ(r[12].toDouble(), 2.5);
    }
}

TEST_F(AsgariUcretTest, SiraBulFindsTheMonthAndAnswersOneOutsideTheTable)
{
    AsgariUcretTablosuOlustur(9);
    calismaAyi(2024, 10);
    // Position 1 is both the right answer for September 2024 and the answer for a month outside
    // the table, such as September 2023. A caller who must tell them apart has to ask
    // AyTablodaVarMi as well.
    const struct {
        int yil, ay;
        qint16 sira;
        bool tabloda;
    } durumlar[] = {
        {2024, 9, 1, true},   {2024, 12, 4, true}, {2025, 1, 5, true},  {2025, 10, 14, true},
        {2025, 11, 1, false}, {2024, 8, 1, false}, {2023, 9, 1, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ay);
        EXPECT_EQ(AsgariUcretSiraBul(d.yil, d.ay), d.sira);
        EXPECT_EQ(AyTablodaVarMi(d.yil, d.ay), d.tabloda);
    }
    // The lookups above must not move the working month, which is still October 2024 at position
    // 2.
    EXPECT_EQ(oturum().gIslemAySirasi, 2);

    // The working month's position is always one of the fourteen.
    calismaAyi(2025, 11);
    EXPECT_EQ(oturum().gIslemAySirasi, 1);

    // Even an empty table gives position 1, so the position alone does not prove that a row
    // exists.
    yilSql(QStringLiteral("DELETE FROM AsgariUcret"));
    calismaAyi(2024, 9);
    EXPECT_EQ(AsgariUcretSiraBul(2024, 9), 1);
    EXPECT_FALSE(AyTablodaVarMi(2024, 9));
    EXPECT_EQ(oturum().gIslemAySirasi, 1);
}

TEST_F(AsgariUcretTest, SirasiGerekliTellsTheUserWhenTheMonthIsMissing)
{
    AsgariUcretTablosuOlustur(9);
    SabitBilgileriYukle();
    // March 2025 is seven months into a table that starts in September, and finding it must not
    // bring up a message.
    EXPECT_EQ(AsgariUcretSirasiGerekli(2025, 3), std::optional<qint16>(7));
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());

    // Where AsgariUcretSiraBul would answer 1, this variant gives no position and tells the user
    // once, naming the month.
    EXPECT_EQ(AsgariUcretSirasiGerekli(2025, 12), std::nullopt);
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_TRUE(
        m_dialoglar.lastMessage().message.text.startsWith(QStringLiteral("Aralık 2025 ayı")));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Uyarı"));
}

// Another clerk's lock is told only for a month the loaded table shows open; once told, the
// table shows it locked. A month unlocked since stays locked in the table.
TEST_F(AsgariUcretTest, BaskasincaKilitlendiReadsTheStoredLockOfAMonthShownOpen)
{
    AsgariUcretTablosuOlustur(9);
    yilSql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Kilit = 1 WHERE AsgariUcret_Sira = 2"));
    // Setting the working month also loads the table, so October's lock has to be stored before
    // this call to be seen as locked.
    calismaAyi(2024, 10);
    DonemAyTablosu& t = donemAyTablosu();
    ASSERT_NE(t.gAyKilit[2], 0);
    // Since the load: October unlocked, November and December locked, December's row moved
    // past the fourteen positions.
    yilSql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Kilit = (AsgariUcret_Sira IN (3, 4)) "));
    yilSql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Sira = 15 WHERE AsgariUcret_Sira = 4"));
    // kilitlendi is the expected answer. sira is the position in the loaded table, with 0 for a
    // month that has none, and sonra is the lock value expected there afterwards: -1 for locked, 0
    // for open.
    const struct {
        int yil, ay;
        bool kilitlendi;
        int sira;
        qint16 sonra;
    } durumlar[] = {
        {2024, 9, false, 1, 0},   // open in both
        {2024, 10, false, 2, -1}, // seen locked, unlocked since: stays locked in the table
        {2024, 11, true, 3, -1},  // locked since
        {2024, 12, false, 4, 0},  // its locked row is no month of the table
        {2023, 11, false, 0, 0},  // not in the table
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ay);
        EXPECT_EQ(AyBaskasincaKilitlendi(yil(), d.yil, static_cast<qint16>(d.ay)), d.kilitlendi);
        // Position 0 marks a case without a row in the table, so there is no lock to compare.
        if (d.sira > 0)
            EXPECT_EQ(t.gAyKilit[d.sira], d.sonra);
    }
    // Asking again about November answers false, because the first call has already marked it
    // locked in the loaded table.
    EXPECT_FALSE(AyBaskasincaKilitlendi(yil(), 2024, 11));
    EXPECT_EQ(AyBaskasincaKilitlendiMesaji(2024, 11),
              QStringLiteral("Kasım 2024 ayı, okul bilgileri yüklendikten sonra başka bir kullanıcı tarafından "
                             "kilitlenmiş; bu ayın hiçbir SGK kaydı değiştirilmedi."));
}

TEST_F(AsgariUcretTest, NewSchoolYearGetsEveryFigureThroughTheLoader)
{
    // As a new year database is prepared at school selection.
    AsgariUcretTablosuOlustur(9);
    // Both writers have to run before calismaAyi loads the table; otherwise the loaded arrays
    // would hold the zeros of the new rows.
    AsgariUcretTutarlariYaz();
    AsgariUcretDevletKatkisiYaz();
    calismaAyi(2025, 3);
    const DonemAyTablosu& t = donemAyTablosu();
    // Counted from September as 1, January is 5 and March is 7. The arrays below use the same
    // positions.
    ASSERT_EQ(oturum().gIslemAySirasi, 7);
    EXPECT_EQ(t.gAyAdi[7], QStringLiteral("Mart"));
    EXPECT_DOUBLE_EQ(t.gAsgariUcretTutar[7], 26005.5);
    EXPECT_DOUBLE_EQ(t.gAsgariUcretGunluk[7], 433.425);
    EXPECT_DOUBLE_EQ(t.gKucukIsletmeOdenecekUcret[7], 6604.401);
    EXPECT_DOUBLE_EQ(t.gBuyukIsletmeDevletKatkisi[7], 2202.467);
    EXPECT_DOUBLE_EQ(t.gAsgariUcretTutar[1], 20002.5);
    EXPECT_DOUBLE_EQ(t.gAsgariUcretGunluk[1], 333.375);
    // Position 14 is October 2025, which has the later 2025 amount of 6631.4, while March at
    // position 7 has 6604.401.
    EXPECT_DOUBLE_EQ(t.gKucukIsletmeOdenecekUcret[14], 6631.4);
}

} // namespace

// A month whose figures are 0 cannot be computed: a school year past the built-in figures (the
// 2027 months of 2026-2027), or a row typed as zeros in a built-in year. The engine needs the
// daily base, the payroll the paid amounts and contributions of both size classes.
TEST_F(AsgariUcretTest, HesaplanamazMesajiNamesAMonthWithoutItsFigures)
{
    // The table runs from September 2026 to October 2027, so positions 5 to 14 are months of 2027,
    // for which the writers have no figures.
    oturum().gDersYili = QStringLiteral("2026-2027");
    AsgariUcretTablosuOlustur(9);
    AsgariUcretTutarlariYaz();
    AsgariUcretDevletKatkisiYaz();
    // October 2026 typed as zeros on the first tab, the large contribution of November on the
    // second.
    yilSql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Tutar = 0, AsgariUcret_Gunluk = 0 "
                          "WHERE AsgariUcret_Sira = 2"));
    // One missing contribution is enough: the small workplace amounts of November stay filled, and
    // the month still counts as not computable.
    yilSql(QStringLiteral(
        "UPDATE AsgariUcret SET BuyukIsletme_DevletKatkisi = 0 WHERE AsgariUcret_Sira = 3"));
    // The load follows the edits so that the loaded table holds the zeros just written.
    SabitBilgileriYukle();

    const QString sigorta =
        QStringLiteral("ayının günlük asgari ücreti 0 görünüyor; bu ay için SGK hesabı "
                       "yapılamaz.\nLütfen ayın asgari ücretlerini Sabit Bilgiler'in "
                       "\"Sigorta Bilgileri\" sekmesindeki asgari ücret tablosuna giriniz.");
    const QString katki =
        QStringLiteral("ayının öğrenciye ödenecek ücret veya devlet katkısı tutarları 0 "
                       "görünüyor; bu ay için devlet katkısı hesaplanamaz.\nLütfen ayın net "
                       "asgari ücretini, ödeme ve katkı tutarlarını Sabit Bilgiler'in \"Asgari "
                       "Ücret Ödeme Ve Devlet Katkıları\" sekmesindeki tabloya giriniz.");
    // The two uses are judged separately. October 2026 lacks its daily base and blocks only the
    // insurance days; November lacks a contribution and blocks only the state contribution.
    // January 2027 has neither and gives both messages. November 2027 lies past position 14, so
    // both uses give the message for a month that is not in the table.
    const struct {
        int yil, ay;
        QString sigortaGunu; // empty: can be computed
        QString devletKatkisi;
    } durumlar[] = {
        {2026, 9, {}, {}},
        {2026, 12, {}, {}},
        {2026, 10, QStringLiteral("Ekim 2026 ") + sigorta, {}},
        {2026, 11, {}, QStringLiteral("Kasım 2026 ") + katki},
        {2027, 1, QStringLiteral("Ocak 2027 ") + sigorta, QStringLiteral("Ocak 2027 ") + katki},
        {2027, 10, QStringLiteral("Ekim 2027 ") + sigorta, QStringLiteral("Ekim 2027 ") + katki},
        {2027, 11, AyTablodaYokMesaji(2027, 11), AyTablodaYokMesaji(2027, 11)},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(::testing::Message() << d.yil << "/" << d.ay);
        // No message means that the month can be computed; value_or turns this into an empty text,
        // which matches the empty entries of the case list.
        EXPECT_EQ(
            AyHesaplanamazMesaji(d.yil, d.ay, AyUcretKullanimi::SigortaGunu).value_or(QString()),
            d.sigortaGunu);
        EXPECT_EQ(
            AyHesaplanamazMesaji(d.yil, d.ay, AyUcretKullanimi::DevletKatkisi).value_or(QString()),
            d.devletKatkisi);
    }
}
