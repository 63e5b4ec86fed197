// The command files of both kit channels against files written by hand.
#include "jobnotice/sgk/KitKomutlari.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using namespace sigortakiti;

// Column n of the list row is the n-th text.
TekTekListeSatiri satir(const std::map<int, QString>& hucreler)
{
    TekTekListeSatiri s;
    // The row always gets 23 cells, with empty text where the map has nothing, so a test names
    // just the columns it cares about. Column 6 in the map becomes hucreler[5].
    for (int k = 1; k <= 23; ++k)
        s.hucreler << (hucreler.contains(k) ? hucreler.at(k) : QString());
    return s;
}

// The commands are compared as whole byte strings, so the order of members, spacing and line ends
// count as much as the values.
TEST(KitKomutlari, FixedCommandsAndSearchMatchTheGoldenFiles)
{
    EXPECT_EQ(AcilisKomutu(), altinDosya(QStringLiteral("kit_open.json")));
    EXPECT_EQ(KapanisKomutu(), altinDosya(QStringLiteral("kit_close.json")));
    // Guards the golden file itself: if it were saved again with a different line end, the length
    // would no longer be 18.
    EXPECT_EQ(KapanisKomutu().size(), 18);

    // Each value brings its own difficulty: blanks at the ends, a quote, a backslash before a
    // quote, and a tab. The golden file settles what becomes of them.
    SgkGirisBilgisi g;
    g.gSgkKullaniciAdi1 = QStringLiteral(" 12345678901 ");
    g.gSgkKullaniciAdi2 = QStringLiteral("a\"b");
    g.gSgkSistemSifresi = QStringLiteral("Şifre\\\"1");
    g.gSgkIsyeriSifresi = QStringLiteral("p\tq");
    g.gSgkGuvenlikAnahtari = QStringLiteral(" AB12");
    EXPECT_EQ(AramaKomutu(g), altinDosya(QStringLiteral("kit_search.json")));

    // The first number carries a trailing blank. The list has two entries so that the separator
    // between them is covered too.
    EXPECT_EQ(TcSorguKomutu(SorguYonu::Giris, {QStringLiteral("12345678901 "), QStringLiteral("10987654321")}),
              altinDosya(QStringLiteral("kit_tc_giris.json")));
    // An empty list still has to give a complete command.
    EXPECT_EQ(TcSorguKomutu(SorguYonu::Cikis, {}), altinDosya(QStringLiteral("kit_tc_cikis_bos.json")));
}

TEST(KitKomutlari, EntryAndExitCommandsMatchTheGoldenFiles)
{
    // Both codes have stray blanks at one end and the month has a single digit. The entry and the
    // exit command share these values.
    BildirimPencereDegerleri pencere{QStringLiteral("9901.02 "), QStringLiteral(" 09 - Metal"), 1, 2025};
    const TekTekListeSatiri giris = satir({{3, QStringLiteral("12345678901")},
                                           {6, QStringLiteral("02.09.2024")},
                                           {20, QStringLiteral("22")},
                                           {21, QStringLiteral("TC-TÜRKİYE")}});
    EXPECT_EQ(IseGirisKomutu(giris, pencere), altinDosya(QStringLiteral("kit_isegiris.json")));

    // The exit row mixes cells of different quality: a reason with its code and long text, an
    // amount with a thousands point and decimal comma, an empty cell and the text "abc" among the
    // numbers. Columns not listed, such as 18, are empty as well.
    const TekTekListeSatiri cikis =
        satir({{3, QStringLiteral("12345678901")},
               {6, QStringLiteral("02.09.2024")},
               {7, QStringLiteral("15.01.2025")},
               {9, QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi")},
               {10, QStringLiteral("1.234,50")},
               {11, QStringLiteral("15")},
               {12, QStringLiteral("0")},
               {13, QString()},
               {14, QStringLiteral("abc")},
               {15, QStringLiteral("30")},
               {16, QStringLiteral("2")},
               {17, QStringLiteral("01-İstirahat")},
               {19, QStringLiteral("1")}});
    EXPECT_EQ(IstenAyrilisKomutu(cikis, pencere), altinDosya(QStringLiteral("kit_istenayrilis.json")));
}

// Covers the escaping first by itself and then inside a finished command, where a raw quote would
// end the member early.
TEST(KitKomutlari, TypedTextIsEscapedAndCodesStayByteIdentical)
{
    struct Durum {
        QString girdi;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {QStringLiteral("9901.02"), QStringLiteral("9901.02")},
        {QStringLiteral("15.01.2025"), QStringLiteral("15.01.2025")},
        {QStringLiteral("\\\""), QStringLiteral("\\\\\\\"")},
        {QStringLiteral("a\r\nb\nc"), QStringLiteral("a\\nb\\nc")},
        {QStringLiteral("a\rb"), QStringLiteral("a\\rb")},
        {QStringLiteral("a\x01" "b\x1f"), QStringLiteral("a\\u0001b\\u001f")},
        {QStringLiteral("İş"), QStringLiteral("İş")},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(JsonKacis(d.girdi), d.beklenen) << d.girdi.toStdString();

    // A reason typed on the student record cannot break out of its member.
    BildirimPencereDegerleri pencere{QStringLiteral("99\"01"), QStringLiteral("09"), 10, 2024};
    // The reason has no dash to cut at and ends in a carriage return: the quote comes out escaped
    // and the carriage return is gone. Looking for single members keeps this check independent of
    // the empty ones.
    const QByteArray komut = IstenAyrilisKomutu(satir({{9, QStringLiteral("Kendi\"istegi\r")}}), pencere);
    EXPECT_TRUE(komut.contains("\"neden_kodu\":\"Kendi\\\"istegi\""));
    EXPECT_TRUE(komut.contains("\"meslek_kodu\":\"99\\\"01\""));
    EXPECT_TRUE(komut.contains("\"aktif_ay\":\"10\""));
}

} // namespace
} // namespace nuvri::test
