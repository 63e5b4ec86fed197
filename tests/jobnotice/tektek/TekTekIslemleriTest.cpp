// Reading SGK's query result pages, and the exit form's month rules.
#include "jobnotice/tektek/TekTekIslemleri.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace nuvri::tektek;

namespace {

// Feeds made-up result pages, list rows and address settings to the functions behind the
// one-by-one window and compares what comes back, with no browser or site involved. The page
// reader gets plain text and a line limit, and returns whether a result line was found and what
// was cut out of it by position. The exit form builder gets a row's cells and the working month,
// and returns a list of named page fields, so a field that must stay untouched is tested by its
// absence from that list. The tests share no state, only two small helpers.
TEST(KontrolSonucu, ResultLinesAreReadAsTheCheckReadsThem)
{
    struct Case {
        const char* ad;
        QStringList satirlar;
        int sinir;
        bool kayitVar;
        QString tarih, evrakTarihi, evrakSayisi;
    };
    // Two heading lines stand before the result lines, so the reader has to find the results and
    // can't take the first line for one.
    const QString bas = QStringLiteral("Sigortalı Sorgulama\nSıra Tarih Evrak\n");
    QStringList uzun;
    for (int i = 0; i < 28; ++i)
        uzun << QStringLiteral("satır");
    // In a plain line the date starts at place 2 counted from 0, the document date at 12 and its
    // number at 22. Dates are compared as dates: as text "12.03.2024" would beat "02.09.2024".
    // With p moved one place on, the first line reads as "2.03.20241", "5.03.2024A" and "-1".
    const Case cases[] = {
        {"no result line", {QStringLiteral("Kayıt bulunamadı.")}, 28, false, {}, {}, {}},
        {"one line", {QStringLiteral("1 12.03.202415.03.2024A-1")}, 28, true,
         QStringLiteral("12.03.2024"), QStringLiteral("15.03.2024"), QStringLiteral("A-1")},
        {"the latest date wins", {QStringLiteral("1 12.03.202415.03.2024A-1"), QStringLiteral("2 02.09.202403.09.2024B-2"),
                                  QStringLiteral("3 01.01.202402.01.2024C-3")},
         28, true, QStringLiteral("02.09.2024"), QStringLiteral("03.09.2024"), QStringLiteral("B-2")},
        {"equal dates keep the earlier line",
         {QStringLiteral("1 12.03.202415.03.2024A-1"), QStringLiteral("2 12.03.202420.03.2024B-2")}, 28, true,
         QStringLiteral("12.03.2024"), QStringLiteral("15.03.2024"), QStringLiteral("A-1")},
        {"a misplaced date shifts p",
         {QStringLiteral("1 12.03.202415.03.2024A-1"), QStringLiteral("2  14.03.202416.03.2024B-2")}, 28, true,
         QStringLiteral("14.03.2024"), QStringLiteral("16.03.2024"), QStringLiteral("B-2")},
        // A line that is no date even after the shift is skipped, but p stays moved for the
        // reading of the chosen line.
        {"a line that is no date after the shift is skipped",
         {QStringLiteral("1 12.03.202415.03.2024A-1"), QStringLiteral("2 bozuk satır......")}, 28, true,
         QStringLiteral("2.03.20241"), QStringLiteral("5.03.2024A"), QStringLiteral("-1")},
        {"a point in the first two places gives nothing more", {QStringLiteral("1.Sıra 12.03.2024")}, 28, true, {}, {}, {}},
        {"a result beyond the line limit is not seen", uzun + QStringList{QStringLiteral("1 12.03.202415.03.2024A-1")},
         28, false, {}, {}, {}},
        {"the exit page reads more lines", uzun + QStringList{QStringLiteral("1 12.03.202415.03.2024A-1")}, 33, true,
         QStringLiteral("12.03.2024"), QStringLiteral("15.03.2024"), QStringLiteral("A-1")},
    };
    for (const Case& c : cases) {
        const bool basli = c.sinir == 28 && c.satirlar.size() < 5;
        const KontrolSonucu s = KontrolSonucunuOku((basli ? bas : QString()) + c.satirlar.join(QStringLiteral("\r\n")), c.sinir);
        EXPECT_EQ(s.kayitVar, c.kayitVar) << c.ad;
        // A line can be found and still give no date, so kayitVar and okundu are checked apart;
        // the case with a point in the first two places has the one without the other.
        EXPECT_EQ(s.okundu, !c.tarih.isEmpty()) << c.ad;
        EXPECT_EQ(s.tarih, c.tarih) << c.ad;
        EXPECT_EQ(s.evrakTarihi, c.evrakTarihi) << c.ad;
        EXPECT_EQ(s.evrakSayisi, c.evrakSayisi) << c.ad;
    }
}

// An exit row whose cells are counted from 0, one less than the grid's column: cell 5 is column 6,
// the entry date. Cells 9 to 12 hold the working month's pay, days, missing days and reason, cells
// 13 to 16 the same for the month before.
TekTekListeSatiri cikisSatiri(const QString& giris)
{
    TekTekListeSatiri s;
    for (int k = 1; k <= 23; ++k)
        s.hucreler << QString();
    s.hucreler[2] = QStringLiteral("11111111110");
    s.hucreler[5] = giris;
    s.hucreler[6] = QStringLiteral("10.01.2025");
    s.hucreler[8] = QStringLiteral("04-Belirsiz süreli");
    s.hucreler[9] = QStringLiteral("1.234,50");
    s.hucreler[10] = QStringLiteral("10");
    s.hucreler[11] = QStringLiteral("2");
    s.hucreler[12] = QStringLiteral("01-İstirahat");
    s.hucreler[13] = QStringLiteral("800");
    s.hucreler[14] = QStringLiteral("12");
    s.hucreler[15] = QStringLiteral("0");
    s.hucreler[16] = QStringLiteral("01-İstirahat");
    s.hucreler[18] = QStringLiteral("1");
    return s;
}

QStringList adlar(const QList<SayfaAlani>& alanlar)
{
    QStringList out;
    for (const SayfaAlani& a : alanlar)
        out << a.ad;
    return out;
}

// With January 2025 as the working month, the fields ending in 1 belong to December 2024 and those
// ending in 2 to January. An entry date fills the pair of the month it lies in, and the year
// counts as well as the month.
TEST(CikisFormu, TheEntryDayGoesToTheMonthItLiesIn)
{
    BildirimPencereDegerleri ocak;
    ocak.islemAyi = 1;
    ocak.islemYili = 2025;
    ocak.meslekKodu = QStringLiteral(" 9901.02 ");
    ocak.csgbIsKolu = QStringLiteral("10 - TİCARET");

    // December of the year before a January working month is the month before.
    const QList<SayfaAlani> aralik = CikisFormuAlanlari(cikisSatiri(QStringLiteral("20.12.2024")), ocak, QStringLiteral("S"));
    EXPECT_TRUE(aralik.contains(SayfaAlani{QStringLiteral("isegirisgun1"), QStringLiteral("20"), 1}));
    EXPECT_TRUE(aralik.contains(SayfaAlani{QStringLiteral("isegirisay1"), QStringLiteral("12"), 1}));
    EXPECT_FALSE(adlar(aralik).contains(QStringLiteral("isegirisgun2")));
    // A missing-day count of 0 leaves the month-before fields alone; the working month's 2 fills
    // its pair with the reason's leading number.
    EXPECT_FALSE(adlar(aralik).contains(QStringLiteral("eksikgunsayisi")));
    EXPECT_TRUE(aralik.contains(SayfaAlani{QStringLiteral("eksikgunsayisi2"), QStringLiteral("2"), 1}));
    EXPECT_TRUE(aralik.contains(SayfaAlani{QStringLiteral("eksikgunnedeni2"), QStringLiteral("1"), 1}));
    // Only the number before the dash is sent, without its leading zero: "04-Belirsiz süreli"
    // gives 4. The occupation code loses the blanks around it.
    EXPECT_TRUE(aralik.contains(SayfaAlani{QStringLiteral("txtnedenKodu"), QStringLiteral("4"), 1}));
    EXPECT_TRUE(aralik.contains(SayfaAlani{QStringLiteral("cbMeslek"), QStringLiteral("9901.02"), 1}));

    const QList<SayfaAlani> ocakta = CikisFormuAlanlari(cikisSatiri(QStringLiteral("03.01.2025")), ocak, QStringLiteral("S"));
    EXPECT_FALSE(adlar(ocakta).contains(QStringLiteral("isegirisgun1")));
    EXPECT_TRUE(ocakta.contains(SayfaAlani{QStringLiteral("isegirisgun2"), QStringLiteral("03"), 1}));

    // December of the same year is not the month before January.
    const QList<SayfaAlani> eski = CikisFormuAlanlari(cikisSatiri(QStringLiteral("20.12.2025")), ocak, QStringLiteral("S"));
    EXPECT_FALSE(adlar(eski).contains(QStringLiteral("isegirisgun1")));

    TekTekListeSatiri bos = cikisSatiri(QStringLiteral("03.01.2025"));
    // A row without an exit reason still sends the field, with 0, rather than leaving it out.
    bos.hucreler[8].clear();
    EXPECT_TRUE(CikisFormuAlanlari(bos, ocak, {}).contains(SayfaAlani{QStringLiteral("txtnedenKodu"), QStringLiteral("0"), 1}));
}

// An http setting is raised to https, a missing scheme is added, a port is kept, and outer blanks
// and closing slashes go, so that a path starting with a slash can be appended.
TEST(SgkAdresi, PagesAreAlwaysOpenedOverHttps)
{
    const struct {
        const char* ayar;
        const char* adres;
    } cases[] = {
        {"", "https://uyg.sgk.gov.tr"},
        {"https://127.0.0.1:8443/", "https://127.0.0.1:8443"},
        {"http://uyg.sgk.gov.tr", "https://uyg.sgk.gov.tr"},
        {" uyg.sgk.gov.tr// ", "https://uyg.sgk.gov.tr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HttpsAdresi(QString::fromUtf8(c.ayar)), QString::fromUtf8(c.adres)) << c.ayar;
}

}  // namespace
