// The working-calendar window and its grid logic: creation with the built-in holidays, the
// keys, the cursor, the save and the write right.
#include "tests/settings/school/OkulAyarTestDestegi.h"

#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/school/AsgariUcretIzgarasi.h"
#include "settings/school/Frm_Takvim.h"
#include "settings/school/TakvimIzgarasi.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace nuvri::test {
namespace {

// Lets the tests speak of months and days instead of grid cells. satir() holds only for a table
// that starts in September 2024: February 2025 gives 12 + 2 - 8 = row 6. A table with another
// first month needs its row given directly.
class TakvimTesti : public OkulAyarTesti {
protected:
    // Row of a month in the 2024-2025 table (September 2024 is row 1).
    static int satir(int yil, int ay) { return (yil - 2024) * 12 + ay - 8; }
    // Column 1 holds the month's name, so days 1 to 31 stand in columns 2 to 32 and the total in
    // column 33.
    static int kolon(int gun) { return gun + 1; }

    // Puts the cursor on the day and then sends the key to the table. A row of 0 would leave the
    // cursor where it is. Since a mark moves the cursor on, a second key for the same day must
    // name that day again.
    void tus(Frm_Takvim& pencere, int satir, int gun, int tusKodu, const QString& metin = QString())
    {
        auto* izgara = bul<grid::SpreadGrid>(pencere, "vaSpread1");
        if (satir > 0)
            izgara->goToCell(satir, kolon(gun));
        QKeyEvent olay(QEvent::KeyPress, tusKodu, Qt::NoModifier, metin);
        QCoreApplication::sendEvent(izgara->table(), &olay);
    }

    // Gives the code shown in the grid, which may differ from the stored one until a save. An
    // ordinary day is empty here but "0" in the database.
    QString hucre(Frm_Takvim& pencere, int satir, int gun)
    {
        return bul<grid::SpreadGrid>(pencere, "vaSpread1")->text(satir, kolon(gun));
    }

    // The stored text has one character per day, so day n stands at index n - 1. The column name
    // is put into the statement itself because a name cannot be bound as a value.
    QString kayitli(const char* alan, int yil, int ay)
    {
        return deger(QStringLiteral("SELECT %1 FROM Sb_Takvim WHERE Takvim_YilKodu = ? AND "
                                    "Takvim_AyKodu = ?")
                         .arg(QString::fromLatin1(alan)),
                     {yil, ay})
            .toString();
    }
};

TEST_F(TakvimTesti, CreatedCalendarOf2024_2025ShowsAndStoresTheHolidays)
{
    Frm_Takvim pencere;
    EXPECT_EQ(bul<QLabel>(pencere, "Lbl_Baslik")->text(),
              QStringLiteral("2024-2025 DERS YILI ÇALIŞMA TAKVİMİ "));
    EXPECT_TRUE(bul<QCheckBox>(pencere, "chkTatilOlustur")->isChecked());
    // Nothing stored yet: the window shows a created calendar and stores nothing.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt(), 0);

    auto* izgara = bul<grid::SpreadGrid>(pencere, "vaSpread1");
    EXPECT_EQ(izgara->text(1, 1), QStringLiteral("2024-Eylül"));
    struct Gun {
        int yil, ay, gun;
        const char* kod;
    };
    // A holiday wins over a weekend: 7 June 2025 is a Saturday and still "T". The eve of a holiday
    // is a half day "Y" on a weekday, as on 28 October and 5 June, but Saturday 29 March stays
    // "C". "X" marks days the month does not have.
    const Gun gunler[] = {
        {2025, 1, 1, "T"},  {2024, 10, 29, "T"}, {2024, 10, 28, "Y"}, {2025, 6, 5, "Y"},
        {2025, 6, 6, "T"},  {2025, 6, 7, "T"},   {2025, 6, 9, "T"},   {2025, 2, 29, "X"},
        {2025, 2, 31, "X"}, {2025, 2, 1, "C"},   {2025, 2, 2, "P"},   {2025, 2, 3, ""},
        {2025, 4, 23, "T"}, {2025, 3, 29, "C"},  {2025, 3, 31, "T"},
    };
    for (const Gun& g : gunler) {
        SCOPED_TRACE(QStringLiteral("%1-%2-%3").arg(g.yil).arg(g.ay).arg(g.gun).toStdString());
        EXPECT_EQ(hucre(pencere, satir(g.yil, g.ay), g.gun), QString::fromLatin1(g.kod));
    }
    EXPECT_TRUE(izgara->isLocked(satir(2025, 2), kolon(29)));
    // October 2024: 4 Saturdays, 4 Sundays, a half day and a holiday.
    EXPECT_EQ(izgara->text(satir(2024, 10), 33), QStringLiteral("10"));
    // September 2024 begins on a Sunday, so it has 4 Saturdays and 5 Sundays.
    EXPECT_EQ(izgara->text(satir(2024, 9), 33), QStringLiteral("9"));

    pencere.CMD_KAYIT_Click();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt(), 14);
    // Each digit is a weekday with Monday as 1. 1 February 2025 is a Saturday, so the text starts
    // with 6, and the three days the month lacks are stored as "X".
    EXPECT_EQ(kayitli("Takvim_Gun", 2025, 2), QStringLiteral("6712345671234567123456712345XXX"));
    EXPECT_EQ(kayitli("Takvim_Tatil", 2025, 2), QStringLiteral("CP00000CP00000CP00000CP00000XXX"));
    // Days 26 to 31: Saturday, Sunday, the half day, the holiday and two ordinary days.
    EXPECT_EQ(kayitli("Takvim_Tatil", 2024, 10).mid(25, 6), QStringLiteral("CPYT00"));
    // The month table in memory follows the save.
    EXPECT_EQ(donemAyTablosu().gTakvimTatil[satir(2025, 1)].left(1), QStringLiteral("T"));
}

TEST_F(TakvimTesti, StoredCalendarIsShownAsStored)
{
    {
        Frm_Takvim pencere;
        // F9 marks Tuesday 12 November as "S". The window is gone before the next one opens, so
        // the second can know the mark only from the database.
        tus(pencere, satir(2024, 11), 12, Qt::Key_F9, QString());
        pencere.CMD_KAYIT_Click();
    }
    Frm_Takvim tekrar;
    EXPECT_EQ(hucre(tekrar, satir(2024, 11), 12), QStringLiteral("S"));
    // The day after must be empty; a reading shifted by one day would show here.
    EXPECT_EQ(hucre(tekrar, satir(2024, 11), 13), QString());
    EXPECT_EQ(hucre(tekrar, satir(2025, 2), 30), QStringLiteral("X"));
}

TEST_F(TakvimTesti, KeysMarkToggleAndMoveTheCursor)
{
    Frm_Takvim pencere;
    auto* izgara = bul<grid::SpreadGrid>(pencere, "vaSpread1");
    const int eylul = satir(2024, 9);

    // Tuesday 3 September: Enter marks, Enter again empties.
    tus(pencere, eylul, 3, Qt::Key_Return);
    EXPECT_EQ(hucre(pencere, eylul, 3), QStringLiteral("T"));
    // Marking a day moves the cursor to the next one, so a run of days can be marked with one key.
    EXPECT_EQ(izgara->activeCol(), kolon(4));
    EXPECT_EQ(izgara->text(eylul, 33), QStringLiteral("10")); // 4 Saturdays, 5 Sundays, 1 holiday
    // The date box follows the cursor, which already stands on the 4th, not on the day just
    // marked.
    EXPECT_EQ(bul<QLineEdit>(pencere, "Txt_Tarih")->text(),
              QStringLiteral("04.09.2024 / Çarşamba"));
    tus(pencere, eylul, 3, Qt::Key_Return);
    EXPECT_EQ(hucre(pencere, eylul, 3), QString());

    // F8 on a holiday weekday leaves it; a lower-case s marks one day and moves once.
    tus(pencere, eylul, 3, Qt::Key_T, QStringLiteral("t"));
    tus(pencere, eylul, 3, Qt::Key_F8);
    EXPECT_EQ(hucre(pencere, eylul, 3), QStringLiteral("T"));
    // A letter comes with a key code and a text. If both were acted on, the 11th would be marked
    // too and the cursor would stand on the 12th.
    tus(pencere, eylul, 10, Qt::Key_S, QStringLiteral("s"));
    EXPECT_EQ(hucre(pencere, eylul, 10), QStringLiteral("S"));
    EXPECT_EQ(hucre(pencere, eylul, 11), QString());
    EXPECT_EQ(izgara->activeCol(), kolon(11));

    // Saturday 7 September: "ı" marks it administrative, Enter then gives back the Saturday.
    tus(pencere, eylul, 7, Qt::Key_unknown, QStringLiteral("ı"));
    // The dotless letter is sent without a usable key code, so it has to be recognised by its
    // text; it is kept as a capital "I".
    EXPECT_EQ(hucre(pencere, eylul, 7), QStringLiteral("I"));
    tus(pencere, eylul, 7, Qt::Key_Return);
    // On a weekend Enter does not empty the day but restores its own letter, "C" for a Saturday.
    EXPECT_EQ(hucre(pencere, eylul, 7), QStringLiteral("C"));

    // Other letters are swallowed; Space empties but never a day that does not exist.
    tus(pencere, eylul, 12, Qt::Key_Q, QStringLiteral("q"));
    EXPECT_EQ(hucre(pencere, eylul, 12), QString());
    // A swallowed letter does not move the cursor either, unlike a key that marks or empties a
    // day.
    EXPECT_EQ(izgara->activeCol(), kolon(12));
    tus(pencere, satir(2025, 2), 30, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(hucre(pencere, satir(2025, 2), 30), QStringLiteral("X"));

    // The month labels and the totals are not days: the cursor stays on the day.
    izgara->goToCell(eylul, kolon(5));
    izgara->goToCell(eylul, 1);
    EXPECT_EQ(izgara->activeCol(), kolon(5));
    izgara->goToCell(eylul, 33);
    EXPECT_EQ(izgara->activeCol(), kolon(5));

    // From day 31 of the last row to day 1 of the first.
    tus(pencere, 14, 31, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(izgara->activeRow(), 1);
    EXPECT_EQ(izgara->activeCol(), kolon(1));
}

TEST_F(TakvimTesti, HolidayOnSundayTurnsBackIntoSunday)
{
    // The year comes first: the year's database, the open databases and the month table are set up
    // after it, and the window is made last, from those months.
    oturum().gDersYili = QStringLiteral("2022-2023");
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    VeritabaniAc();
    aylariKur();
    Frm_Takvim pencere;
    // satir() counts from 2024 and does not fit here, so the row is counted by hand: September is
    // 1, April 8. The check of the label below guards that count.
    const int nisan = 8; // April 2023 in the months of 2022-2023
    ASSERT_EQ(bul<grid::SpreadGrid>(pencere, "vaSpread1")->text(nisan, 1),
              QStringLiteral("2023-Nisan"));
    // 23 April 2023 is a Sunday, and the holiday covers the Sunday letter. Enter takes the holiday
    // away and has to work the weekday out again. Key_Enter is the one on the number pad and must
    // act like Key_Return.
    EXPECT_EQ(hucre(pencere, nisan, 23), QStringLiteral("T"));
    tus(pencere, nisan, 23, Qt::Key_Enter);
    EXPECT_EQ(hucre(pencere, nisan, 23), QStringLiteral("P"));
}

TEST(TakvimGunIsle, ActionsOnOneDay)
{
    TakvimAyi ay;
    ay.yil = 2024;
    ay.ay = 9;
    ay.kilitli[31] = true;
    ay.kod[31] = u'X';
    ay.kod[1] = u'P';
    struct Adim {
        int gun;
        TakvimIslemi islem;
        QChar sonuc;
    };
    // The steps run in order on one month, each starting from what the one before left. Day 2:
    // half day gives "Y", a holiday does not replace it, a second half day empties it. Day 1 is a
    // Sunday: once emptied, the holiday action gives "P" first and not "T". Day 31 is locked and
    // yields only to TamSil.
    const Adim adimlar[] = {
        {2, TakvimIslemi::YarimGun, u'Y'},    {2, TakvimIslemi::Tatil, u'Y'},
        {2, TakvimIslemi::YarimGun, QChar()}, {1, TakvimIslemi::Somestir, u'S'},
        {1, TakvimIslemi::HaftaSonu, u'P'},   {1, TakvimIslemi::Idari, u'I'},
        {1, TakvimIslemi::Sil, QChar()},      {1, TakvimIslemi::Tatil, u'P'},
        {31, TakvimIslemi::Somestir, u'X'},   {31, TakvimIslemi::Sil, u'X'},
        {31, TakvimIslemi::TamSil, QChar()},  {4, TakvimIslemi::HaftaSonu, QChar()},
    };
    for (const Adim& a : adimlar) {
        TakvimGunIsle(ay, a.gun, a.islem);
        EXPECT_EQ(ay.kod[a.gun], a.sonuc) << a.gun << " " << static_cast<int>(a.islem);
    }
    // TamSil empties the code but leaves the lock.
    EXPECT_TRUE(ay.kilitli[31]);
}

TEST_F(TakvimTesti, EmptiedMonthStoresZerosAndWithoutTheRightNothing)
{
    Frm_Takvim pencere;
    const int subat = satir(2025, 2);
    // The loop also visits days 29 to 31, which February 2025 lacks. They are locked and keep
    // their "X", which the total does not count.
    for (int gun = 1; gun <= 31; ++gun)
        tus(pencere, subat, gun, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(bul<grid::SpreadGrid>(pencere, "vaSpread1")->text(subat, 33), QStringLiteral("0"));

    // The right is taken away while the window is open, so it must be looked up at the save
    // itself.
    oturum().gYazmaHakki = false;
    pencere.CMD_KAYIT_Click();
    EXPECT_EQ(
        m_dialogs.lastMessage().message.text,
        QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt(), 0);

    oturum().gYazmaHakki = true;
    pencere.CMD_KAYIT_Click();
    // The refused save left the grid as it was, so the emptied month is stored now without being
    // typed again. Emptied weekends become "0" like any other day.
    EXPECT_EQ(kayitli("Takvim_Tatil", 2025, 2), QString(28, u'0') + QStringLiteral("XXX"));
    EXPECT_EQ(kayitli("Takvim_Gun", 2025, 2), QStringLiteral("6712345671234567123456712345XXX"));
}

// Two clerks with the calendar open on one data root, each from a grid filled before the other
// saved: each day is merged on its own.
using AnotherClerkTakvim = TakvimTesti;

TEST_F(AnotherClerkTakvim, DaysOfEachClerkStayAndADayBothChangedIsRefused)
{
    // Both windows need the same stored calendar to start from, so that a later difference can be
    // put down to one clerk.
    TakvimKaydet(TakvimOlustur(donemAyTablosu(), true));
    Frm_Takvim a;
    Frm_Takvim b;
    const int kasim = satir(2024, 11);
    const int ocak = satir(2025, 1);
    tus(a, kasim, 11, Qt::Key_Return); // Monday 11 November
    tus(a, ocak, 2, Qt::Key_Return);
    a.CMD_KAYIT_Click();
    tus(b, kasim, 12, Qt::Key_F8);
    b.CMD_KAYIT_Click();
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    // Days 11 to 13: A's holiday, B's administrative day and an untouched one. B never saw A's
    // mark, yet his save keeps it, and his own grid shows it afterwards.
    EXPECT_EQ(kayitli("Takvim_Tatil", 2024, 11).mid(10, 3), QStringLiteral("TI0"));
    EXPECT_EQ(hucre(b, kasim, 11), QStringLiteral("T"));

    // B's grid now shows A's days; A, still on his old grid, marks 2 January otherwise.
    tus(b, ocak, 2, Qt::Key_Space, QStringLiteral(" "));
    b.CMD_KAYIT_Click();
    const std::vector<QVariantList> once =
        ogrenciDb().rows(QStringLiteral("SELECT * FROM Sb_Takvim ORDER BY 1, 2"));
    // F8 leaves a "T" standing, so Space has to empty the day first.
    tus(a, ocak, 2, Qt::Key_Space, QStringLiteral(" ")); // A's "T" there becomes "I"
    tus(a, ocak, 2, Qt::Key_F8);
    // No one else touched this day. It is marked to show that one clash holds back the whole save
    // and that the message lists this mark as well.
    tus(a, ocak, 3, Qt::Key_F9);
    a.CMD_KAYIT_Click();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    const ui::Message& m = m_dialogs.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    for (const QString& parca :
         {QStringLiteral("Çalışma Takvimi"),
          QStringLiteral("- 2025-Ocak, 2. gün: kayıtlı değer (boş), sizin girdiğiniz \"I (İdari "
                         "Tatil)\""),
          QStringLiteral("- 2025-Ocak, 3. gün: \"S (Sömestir ve Yaz Tatili)\"")})
        EXPECT_TRUE(m.text.contains(parca)) << m.text.toStdString();
    EXPECT_EQ(ogrenciDb().rows(QStringLiteral("SELECT * FROM Sb_Takvim ORDER BY 1, 2")), once);
    // After the refusal A's grid is filled from the database again: his marks of January are gone
    // and B's 12 November appears.
    EXPECT_EQ(kayitli("Takvim_Tatil", 2025, 1).left(3), QStringLiteral("T00"));
    EXPECT_EQ(hucre(a, ocak, 2), QString());
    EXPECT_EQ(hucre(a, kasim, 12), QStringLiteral("I"));
}

TEST_F(AnotherClerkTakvim, MonthsAnotherClerkRebuiltFromAnotherStartMonthStay)
{
    TakvimKaydet(TakvimOlustur(donemAyTablosu(), true));
    Frm_Takvim b; // September 2024 to October 2025
    // The answer must be waiting before the call, which asks before it rebuilds the months.
    m_dialogs.queueAnswer(ui::Answer::Yes);
    ASSERT_EQ(AsgariUcretBaslangicAyinaGoreDuzenle(QStringLiteral("7")),
              YenidenOlusturmaSonucu::Yapildi);
    Frm_Takvim a; // July 2024 to August 2025
    ASSERT_EQ(bul<grid::SpreadGrid>(a, "vaSpread1")->text(1, 1), QStringLiteral("2024-Temmuz"));
    // The table now starts in July, so row 1 is July 2024 and satir() would give a wrong row for
    // this window.
    tus(a, 1, 10, Qt::Key_F8); // Wednesday 10 July
    a.CMD_KAYIT_Click();
    ASSERT_EQ(kayitli("Takvim_Tatil", 2024, 7).mid(9, 1), QStringLiteral("I"));
    // Cleared so that the check below sees only messages from B's save.
    m_dialogs.clear();

    // B's save writes his own months and leaves A's July and August alone.
    tus(b, satir(2024, 11), 12, Qt::Key_F8);
    b.CMD_KAYIT_Click();
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    EXPECT_EQ(kayitli("Takvim_Tatil", 2024, 7).mid(9, 1), QStringLiteral("I"));
    EXPECT_EQ(kayitli("Takvim_Tatil", 2024, 8).size(), 31);
    EXPECT_EQ(kayitli("Takvim_Tatil", 2024, 11).mid(11, 1), QStringLiteral("I"));
    // A's months run from July 2024 to August 2025, B's from September 2024 to October 2025;
    // together they make 16.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt(), 16);
}

TEST(TakvimSonrakiGun, WrapsRowsAndTheTable)
{
    // The step goes to column 31 for every row, whatever the month's length. After day 31 comes
    // day 1 of the next row, and after row 14, the last, row 1.
    EXPECT_EQ(TakvimSonrakiGun({3, 30}).gun, 31);
    EXPECT_EQ(TakvimSonrakiGun({3, 31}).satir, 4);
    EXPECT_EQ(TakvimSonrakiGun({3, 31}).gun, 1);
    EXPECT_EQ(TakvimSonrakiGun({14, 31}).satir, 1);
}

} // namespace
} // namespace nuvri::test
