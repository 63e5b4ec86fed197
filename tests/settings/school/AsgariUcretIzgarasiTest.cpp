// The wage and contribution grids of the settings window: what they show, what they store,
// the keys they take, the reload of the standard figures and the rebuild from a start month.
#include "tests/settings/school/OkulAyarTestDestegi.h"

#include "core/settings/DonemAyTablosu.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/school/AsgariUcretIzgarasi.h"
#include "settings/school/SabitBilgilerKaydet.h"
#include "settings/school/sabit_bilgiler.h"

#include <QLineEdit>
#include <QPushButton>

namespace nuvri::test {
namespace {

using AsgariUcretIzgarasiTesti = OkulAyarTesti;

double tutar(const char* alan, int sira)
{
    return ogrenciDb()
        .scalar(QStringLiteral("SELECT %1 FROM AsgariUcret WHERE AsgariUcret_Sira = ?")
                    .arg(QString::fromLatin1(alan)),
                {sira})
        .toDouble();
}

// The inner block destroys the first window before the table is read, and a second window then
// loads what was stored. So the test covers the whole way from typed text to number, to database
// and memory, and back to display text.
TEST_F(AsgariUcretIzgarasiTesti, TypedWageIsStoredAndShownInTheAmountForm)
{
    {
        sabit_bilgiler pencere;
        auto* izgara = bul<grid::SpreadGrid>(pencere, "sprAsgariUcretler");
        // Row 1 is September because the fixture builds the month table from month 9.
        EXPECT_EQ(izgara->text(1, 3), QStringLiteral("2024/Eylül"));
        EXPECT_EQ(izgara->text(1, 4), QString()); // a gross wage of 0 shows empty
        izgara->setText(1, 4, QStringLiteral("20002,5"));
        izgara->setText(1, 5, QStringLiteral("333,375"));
        // The same amount as in row 1, typed with a grouping point. The point is dropped and the
        // comma is the decimal sign, so both texts must store 20002.5.
        izgara->setText(2, 4, QStringLiteral("20.002,50"));
        ASSERT_TRUE(pencere.kayit());
    }
    EXPECT_DOUBLE_EQ(tutar("AsgariUcret_Tutar", 1), 20002.5);
    EXPECT_DOUBLE_EQ(tutar("AsgariUcret_Gunluk", 1), 333.375);
    EXPECT_DOUBLE_EQ(tutar("AsgariUcret_Tutar", 2), 20002.5);
    // Row 3 was not touched; its empty cell is stored as 0 and does not make the save fail.
    EXPECT_DOUBLE_EQ(tutar("AsgariUcret_Tutar", 3), 0);
    // The save must also refresh the month table in memory, since other code reads the wages there
    // and not from the grid.
    EXPECT_DOUBLE_EQ(donemAyTablosu().gAsgariUcretTutar[1], 20002.5);

    sabit_bilgiler tekrar;
    auto* izgara = bul<grid::SpreadGrid>(tekrar, "sprAsgariUcretler");
    EXPECT_EQ(izgara->text(1, 4), QStringLiteral("20.002,50"));
    // The daily base keeps its third decimal on screen, unlike the wage above, which is shown with
    // two. A display of 333,38 would be written back as 333.38 by the next save.
    EXPECT_EQ(izgara->text(1, 5), QStringLiteral("333,375"));
    // A second save keeps the daily base whole.
    ASSERT_TRUE(tekrar.kayit());
    EXPECT_DOUBLE_EQ(tutar("AsgariUcret_Gunluk", 1), 333.375);
}

TEST_F(AsgariUcretIzgarasiTesti, AnEmptyTableGetsTheFourteenRowsOfTheWindow)
{
    // The reload after the delete brings the settings in memory into line with the emptied table
    // before the window is built from them.
    ogrenciDb().execute(QStringLiteral("DELETE FROM AsgariUcret"));
    SabitBilgileriYukle();
    sabit_bilgiler pencere;
    bul<grid::SpreadGrid>(pencere, "sprAsgariUcretler")->setText(2, 4, QStringLiteral("20002,5"));
    ASSERT_TRUE(pencere.kayit());
    // Only row 2 was typed in, yet the save has to create all fourteen months, not just the edited
    // one.
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM AsgariUcret")).toInt(), 14);
    EXPECT_DOUBLE_EQ(tutar("AsgariUcret_Tutar", 2), 20002.5);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
}

TEST_F(AsgariUcretIzgarasiTesti, LockCellShowsOneAndLocksOnlyWhenItReadsOne)
{
    // Rows 1 to 4 start locked so that the save below is tested in both directions: rows 1 and 2
    // must stay locked, 3 and 4 must be unlocked, and 5 and 6 must stay open.
    ogrenciDb().execute(QStringLiteral(
        "UPDATE AsgariUcret SET AsgariUcret_Kilit = 1 WHERE AsgariUcret_Sira IN (1, 2, 3, 4)"));
    SabitBilgileriYukle();
    AsgariUcretIzgaralari iz = AsgariUcretIzgaralariDoldur();
    EXPECT_EQ(iz.ucret[1][6], QStringLiteral("1"));
    EXPECT_EQ(iz.ucret[5][6], QStringLiteral("0"));

    // The lock text is trimmed and then has to read 1. Empty text, letters and even -1, the value
    // memory uses for a locked month, all mean unlocked.
    const std::pair<const char*, bool> hucreler[] = {{"1", true}, {" 1 ", true}, {"0", false},
                                                     {"", false}, {"x", false},  {"-1", false}};
    // Case n goes into grid row n, counted from 1. The checking loop below starts again at 1 and
    // walks the cases in the same order, so the two loops have to stay in step.
    int satir = 1;
    for (const auto& [metin, kilitli] : hucreler)
        iz.ucret[satir++][6] = QString::fromLatin1(metin);
    ASSERT_TRUE(SabitBilgilerKaydet(SabitBilgilerFormu{}, BaslikOnayFormu{}, iz));
    satir = 1;
    for (const auto& [metin, kilitli] : hucreler) {
        SCOPED_TRACE(metin);
        EXPECT_EQ(tutar("AsgariUcret_Kilit", satir), kilitli ? 1.0 : 0.0);
        // A locked month is 1 in the database but -1 in memory, so the two must not be compared
        // with each other directly.
        EXPECT_EQ(donemAyTablosu().gAyKilit[satir], kilitli ? -1 : 0);
        ++satir;
    }
}

TEST_F(AsgariUcretIzgarasiTesti, ContributionColumnsGoToTheirColumns)
{
    // Argument 0 loads the standard wages and 1 the standard contributions. Both are needed here,
    // because the checks below read the wage grid as well as the contribution grid.
    ASSERT_TRUE(AsgariUcretStandartYukle(0));
    ASSERT_TRUE(AsgariUcretStandartYukle(1));
    AsgariUcretIzgaralari iz = AsgariUcretIzgaralariDoldur();
    // 2024/September, ordinary registration: net 17002,12, 30 %, 5100,636, 2/3, 3400,424.
    EXPECT_EQ(iz.katki[1][4], QStringLiteral("17002,12"));
    // The figures hang together: 30 % of 17002,12 is 5100,636, and two thirds of that is 3400,424.
    // The 2 and the 3 sit in columns 7 and 9, with the separator column 8 between them.
    EXPECT_EQ(iz.katki[1][5], QStringLiteral("30"));
    EXPECT_EQ(iz.katki[1][6], QStringLiteral("5100,636"));
    EXPECT_EQ(iz.katki[1][7], QStringLiteral("2"));
    EXPECT_EQ(iz.katki[1][8], QString());
    EXPECT_EQ(iz.katki[1][9], QStringLiteral("3"));
    EXPECT_EQ(iz.katki[1][10], QStringLiteral("3400,424"));
    EXPECT_EQ(iz.ucret[1][4], QStringLiteral("20.002,50"));

    // A net wage with three decimals, to show the rounding: 17002,125 must be stored as 17002.13.
    iz.katki[1][4] = QStringLiteral("17002,125");
    iz.katki[1][16] = QStringLiteral("1700,5");
    iz.katki[1][8] = QStringLiteral("çöp"); // the separator column is never read
    ASSERT_TRUE(SabitBilgilerKaydet(SabitBilgilerFormu{}, BaslikOnayFormu{}, iz));
    EXPECT_DOUBLE_EQ(tutar("AsgariUcret_Net", 1), 17002.13);
    EXPECT_DOUBLE_EQ(tutar("BuyukIsletme_DevletKatkisi", 1), 1700.5);
    // This cell was not edited and keeps its third decimal through the save, so the rounding to
    // two places seen on the net wage does not apply to the contribution.
    EXPECT_DOUBLE_EQ(tutar("KucukIsletme_DevletKatkisi", 1), 3400.424);
    // Column 9 lands in the second ratio field, although the separator beside it held text that is
    // no number.
    EXPECT_DOUBLE_EQ(tutar("KucukIsletme_DevletKatkisiOrani2", 1), 3);
}

// A good wage in one grid is combined with a bad amount in the other. The save has to check both
// grids before it writes, or the wage of row 1 would be stored although the save is reported as
// failed.
TEST_F(AsgariUcretIzgarasiTesti, AnAmountThatIsNoNumberIsToldAndNothingChanges)
{
    AsgariUcretIzgaralari iz = AsgariUcretIzgaralariDoldur();
    iz.ucret[1][4] = QStringLiteral("20002,5");
    // Two commas cannot be read as one decimal number.
    iz.katki[3][6] = QStringLiteral("1,2,3");
    EXPECT_FALSE(SabitBilgilerKaydet(SabitBilgilerFormu{}, BaslikOnayFormu{}, iz));
    const QString mesaj = m_dialogs.lastMessage().message.text;
    // The message has to lead the user to the cell, so it names the row and the heading of the
    // column.
    EXPECT_TRUE(mesaj.contains(QStringLiteral("3. satırında")));
    EXPECT_TRUE(mesaj.contains(QStringLiteral("Ödeme Tutarı")));
    EXPECT_DOUBLE_EQ(tutar("AsgariUcret_Tutar", 1), 0);
    // The settings row belongs to the same save, so it must not have been created either.
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SABIT_BILGILER")).toInt(), 0);
}

// The key rules depend only on the column and the key, so this test needs no fixture, window or
// database.
TEST(AsgariUcretTuslari, EachColumnTakesItsKeys)
{
    const QChar rakam = u'7', virgul = u',', harf = u'a', nokta = u'.';
    struct Durum {
        const char* ad;
        TusKarari karar;
        TusKarari beklenen;
    };
    // Each decision is worked out while the table is built, and the loop below only compares. In
    // the contribution grid the amount columns 4 and 12 take a comma, while the ratio columns 7,
    // 9, 11 and 13 swallow it as Sessiz. A typed point gives Bip even though a whole text such as
    // 20.002,50 is understood when saved.
    const Durum durumlar[] = {
        {"wage col 4 digit", AsgariUcretTusKarari(4, rakam), TusKarari::Kabul},
        {"wage col 5 comma", AsgariUcretTusKarari(5, virgul), TusKarari::Kabul},
        {"wage col 4 backspace", AsgariUcretTusKarari(4, kGeriSilTusu), TusKarari::Kabul},
        {"wage col 4 letter", AsgariUcretTusKarari(4, harf), TusKarari::Bip},
        {"wage col 4 point", AsgariUcretTusKarari(4, nokta), TusKarari::Bip},
        {"wage col 5 enter", AsgariUcretTusKarari(5, kEnterTusu), TusKarari::Sessiz},
        {"wage col 6 letter", AsgariUcretTusKarari(6, harf), TusKarari::Kabul},
        {"wage col 1 letter", AsgariUcretTusKarari(1, harf), TusKarari::Kabul},
        {"contribution col 3 letter", OgrenciUcretTusKarari(3, harf), TusKarari::Kabul},
        {"contribution col 4 comma", OgrenciUcretTusKarari(4, virgul), TusKarari::Kabul},
        {"contribution col 7 comma", OgrenciUcretTusKarari(7, virgul), TusKarari::Sessiz},
        {"contribution col 9 comma", OgrenciUcretTusKarari(9, virgul), TusKarari::Sessiz},
        {"contribution col 11 comma", OgrenciUcretTusKarari(11, virgul), TusKarari::Sessiz},
        {"contribution col 13 comma", OgrenciUcretTusKarari(13, virgul), TusKarari::Sessiz},
        {"contribution col 12 comma", OgrenciUcretTusKarari(12, virgul), TusKarari::Kabul},
        {"contribution col 16 letter", OgrenciUcretTusKarari(16, harf), TusKarari::Bip},
        {"contribution col 10 enter", OgrenciUcretTusKarari(10, kEnterTusu), TusKarari::Sessiz},
        {"rate comma", SayiIzgarasiTusKarari(virgul), TusKarari::Bip},
        {"rate digit", SayiIzgarasiTusKarari(rakam), TusKarari::Kabul},
        {"rate enter", SayiIzgarasiTusKarari(kEnterTusu), TusKarari::Sessiz},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(d.karar, d.beklenen);
    }
}

TEST_F(AsgariUcretIzgarasiTesti, RebuildFromSeptemberAsksAndRebuildsWithStandardWages)
{
    // The year is changed before the call because both the question and the rebuilt months are
    // made from it.
    oturum().gDersYili = QStringLiteral("2025-2026");
    // The answer must be queued before the call, which asks its question and goes on with the
    // reply before it returns.
    m_dialogs.queueAnswer(ui::Answer::Yes);
    EXPECT_EQ(AsgariUcretBaslangicAyinaGoreDuzenle(QStringLiteral("9")),
              YenidenOlusturmaSonucu::Yapildi);
    const ui::Message& soru = m_dialogs.lastMessage().message;
    EXPECT_EQ(soru.title, QStringLiteral("DİKKAT"));
    EXPECT_EQ(soru.buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(soru.text,
              QStringLiteral("2025-2026 Eğitim Öğretim Yılına Ait Aylar,\n\nEYLÜL Ayından "
                             "Başlayarak Yeniden Oluşturulacaktır.\n\nDevam Etmek "
                             "İstiyormusunuz?"));
    const DonemAyTablosu& t = donemAyTablosu();
    // Fourteen months from September 2025 end in October 2026: month 9 plus 13 is 22, which is
    // month 10 of the following year.
    EXPECT_EQ(t.gYilKodu[1], 2025);
    EXPECT_EQ(t.gAyKodu[1], 9);
    EXPECT_EQ(t.gYilKodu[14], 2026);
    EXPECT_EQ(t.gAyKodu[14], 10);
    EXPECT_DOUBLE_EQ(t.gAsgariUcretTutar[1], 26005.5);
    // The rebuilt months carry the standard contributions at once, as the reload writes them
    // (they used to stay 0 until the window's next activation, which no longer writes).
    struct Ay {
        int sira;
        double net, odenecek, kucukKatki, buyukKatki;
    };
    // Row 1 is September 2025 and row 5 January 2026, one month from each wage period. For row 1,
    // 30 % of 22104.67 is 6631.40; two thirds of it is 4420.93 and one third 2210.47. For row 5,
    // 28075.5 gives 8422.65, 5615.10 and 2807.55.
    for (const Ay& a :
         {Ay{1, 22104.67, 6631.4, 4420.93, 2210.47}, Ay{5, 28075.5, 8422.65, 5615.1, 2807.55}}) {
        SCOPED_TRACE(a.sira);
        EXPECT_DOUBLE_EQ(t.gAsgariUcretNet[a.sira], a.net);
        EXPECT_EQ(t.gKucukIsletmeOdenecekUcretOrani[a.sira], 30);
        EXPECT_DOUBLE_EQ(t.gKucukIsletmeOdenecekUcret[a.sira], a.odenecek);
        // The amount to be paid is the same for both groups; they differ in the state's share, two
        // thirds in the first and one third in the second.
        EXPECT_DOUBLE_EQ(t.gBuyukIsletmeOdenecekUcret[a.sira], a.odenecek);
        EXPECT_EQ(t.gKucukIsletmeDevletKatkisiOrani1[a.sira], 2);
        EXPECT_EQ(t.gKucukIsletmeDevletKatkisiOrani2[a.sira], 3);
        EXPECT_DOUBLE_EQ(t.gKucukIsletmeDevletKatkisi[a.sira], a.kucukKatki);
        EXPECT_EQ(t.gBuyukIsletmeDevletKatkisiOrani1[a.sira], 1);
        EXPECT_EQ(t.gBuyukIsletmeDevletKatkisiOrani2[a.sira], 3);
        EXPECT_DOUBLE_EQ(t.gBuyukIsletmeDevletKatkisi[a.sira], a.buyukKatki);
    }
    // The last month is read from the database, which shows that the contributions were stored as
    // well as put in memory, and that the January figures run on to the end of the table.
    EXPECT_EQ(tutar("KucukIsletme_DevletKatkisi", 14), 5615.1);
}

TEST_F(AsgariUcretIzgarasiTesti, RebuildRefusedOrDeclinedChangesNothing)
{
    // The fixed order makes the two row lists comparable, so a difference means changed data and
    // not another reading order.
    const auto onceki = ogrenciDb().rows(QStringLiteral("SELECT * FROM AsgariUcret ORDER BY 1"));
    struct Durum {
        const char* ay;
        // Empty where no question may be asked: a wrong month or a missing right has to end the
        // call before that. Month 8 gets as far as the question and so is a valid start like 9,
        // while 3, 10 and an empty text are not.
        std::optional<ui::Answer> cevap;
        bool yetki;
        YenidenOlusturmaSonucu sonuc;
    };
    const Durum durumlar[] = {
        {"9", ui::Answer::No, true, YenidenOlusturmaSonucu::Vazgecildi},
        {"8", ui::Answer::Cancel, true, YenidenOlusturmaSonucu::Vazgecildi},
        {"3", std::nullopt, true, YenidenOlusturmaSonucu::AyGecersiz},
        {"", std::nullopt, true, YenidenOlusturmaSonucu::AyGecersiz},
        {"10", std::nullopt, true, YenidenOlusturmaSonucu::AyGecersiz},
        {"9", std::nullopt, false, YenidenOlusturmaSonucu::YetkiYok},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ay);
        oturum().gYazmaHakki = d.yetki;
        if (d.cevap)
            m_dialogs.queueAnswer(*d.cevap);
        EXPECT_EQ(AsgariUcretBaslangicAyinaGoreDuzenle(QString::fromLatin1(d.ay)), d.sonuc);
        if (d.sonuc == YenidenOlusturmaSonucu::AyGecersiz) {
            EXPECT_EQ(m_dialogs.lastMessage().message.text, BaslangicAyiUyarisi());
        }
        // Compared after each case, so that a change is reported under the case that made it.
        EXPECT_EQ(ogrenciDb().rows(QStringLiteral("SELECT * FROM AsgariUcret ORDER BY 1")), onceki);
    }
}

TEST_F(AsgariUcretIzgarasiTesti, StandardReloadButtonsNeedTheWriteRight)
{
    sabit_bilgiler pencere;
    // The right is taken away after the window is open, so the check has to happen at the click
    // and not just when the window is built.
    oturum().gYazmaHakki = false;
    bul<QPushButton>(pencere, "CMD_ASGARI_UCRET_GETIR_0")->click();
    EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_DOUBLE_EQ(tutar("AsgariUcret_Tutar", 1), 0);

    oturum().gYazmaHakki = true;
    // The same button with the right given back: the click now also refills the open grid, without
    // the window being opened again.
    bul<QPushButton>(pencere, "CMD_ASGARI_UCRET_GETIR_0")->click();
    EXPECT_EQ(bul<grid::SpreadGrid>(pencere, "sprAsgariUcretler")->text(1, 4),
              QStringLiteral("20.002,50"));
    bul<QPushButton>(pencere, "CMD_ASGARI_UCRET_GETIR_1")->click();
    EXPECT_EQ(bul<grid::SpreadGrid>(pencere, "SPR_OGRENCI_UCRETLERI")->text(1, 4),
              QStringLiteral("17002,12"));
    // A refill is not a change of the user's.
    EXPECT_FALSE(bul<QPushButton>(pencere, "Command2_3")->isEnabled());
}

} // namespace
} // namespace nuvri::test
