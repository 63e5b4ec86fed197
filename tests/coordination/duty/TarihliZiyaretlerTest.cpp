// Dated visits: the duration, the save with its question about rows it cannot keep, the single
// add with its duplicate check, the delete, the copy of a month, the write right, and the window.
#include "coordination/duty/TarihliZiyaretler.h"
#include "coordination/duty/GorevSaatleri.h"
#include "coordination/duty/gorev_cizelgesi_giris_yeni2.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/coordination/GorevTestOrtami.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// The duration is written as hours, comma, minutes, but the one-hour visit comes out as "01:00"
// with a colon, so code reading it must accept both forms. A single-digit hour is allowed: 9:05 to
// 11:15 gives "02,10". A return that is not later than the departure, an empty time or an
// impossible hour gives an empty string.
TEST(TarihliZiyaret, DurationOfAVisit)
{
    const struct {
        const char* gidis;
        const char* donus;
        const char* sure;
    } durumlar[] = {
        {"08:30", "10:00", "01,30"}, {"09:00", "10:00", "01:00"}, {"09:00", "09:45", "00,45"},
        {"08:00", "18:00", "10,00"}, {"9:05", "11:15", "02,10"},  {"10:00", "09:00", ""},
        {"10:00", "10:00", ""},      {"", "10:00", ""},           {"25:00", "26:00", ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.gidis) + " " + d.donus);
        EXPECT_EQ(fark_hesapla(QString::fromLatin1(d.gidis), QString::fromLatin1(d.donus)), QString::fromLatin1(d.sure));
    }
}

class TarihliZiyaretlerTest : public GorevTesti {
protected:
    const QString ad = QStringLiteral("Ayşe");
    const QString soyad = QStringLiteral("Kaya");

    // Builds an entry as the window would hold it: the duration is computed from the two times and
    // carries its suffix, so the tests also cover the removal of that suffix on save.
    static ZiyaretGirisi giris(const QString& isletme, const QString& tarih, const QString& gidis = QStringLiteral("08:30"),
                               const QString& donus = QStringLiteral("10:00"))
    {
        return {isletme, tarih, gidis, donus, fark_hesapla(gidis, donus) + HesaplananSureEki()};
    }
    // Rows come in order of their stored grid place, with the columns workplace, date, total,
    // place and first name at indexes 0 to 4.
    std::vector<QVariantList> kayitlar()
    {
        return db().rows(QStringLiteral("SELECT KG_Isletme_Adi, KG_Gittigi_Tarih, KG_ToplamSaat, KG_satir, KG_Adi "
                                        "FROM Koord_GorevGiris_Cizelgesi ORDER BY KG_satir"));
    }
};

TEST_F(TarihliZiyaretlerTest, SaturdayVisitSetsOnlyItsWeekdayAndTheDurationLosesItsSuffix)
{
    // 8 March 2025 is a Saturday, weekday 6. The blanks around the workplace have to be gone in
    // the stored row.
    ZiyaretleriYaz(db(), ad, soyad, {giris(QStringLiteral(" Usta Ltd "), QStringLiteral("08.03.2025"))});
    const QVariantList s = db().rows(QStringLiteral(
                                         "SELECT KG_Adi, KG_Isletme_Adi, KG_Pazartesi, KG_Sali, KG_Carsamba, KG_Persembe, "
                                         "KG_Cuma, KG_Cumartesi, KG_Pazar, KG_Program_Saati1, KG_Program_Saati2, "
                                         "KG_Program_Saati3, KG_Program_Saati4, KG_Program_Saati5, KG_Program_Saati6, "
                                         "KG_Program_Saati7, KG_Gittigi_Tarih, KG_Gittigi_Saat, KG_Dondugu_Saat, "
                                         "KG_ToplamSaat, KG_satir FROM Koord_GorevGiris_Cizelgesi"))
                                 .front();
    EXPECT_EQ(s.value(0).toString(), ad);
    EXPECT_EQ(s.value(1).toString(), QStringLiteral("Usta Ltd"));
    // Flags are at indexes 2 to 8 and hour texts at 9 to 15, so weekday 6 is read from 7 and 14.
    // The other days may be Null or empty, and both are treated as no entry.
    for (int gun = 1; gun <= 7; ++gun) {
        SCOPED_TRACE(gun);
        EXPECT_EQ(NullMu(s.value(1 + gun)) ? QString() : s.value(1 + gun).toString(),
                  gun == 6 ? QStringLiteral("X") : QString());
        EXPECT_EQ(NullMu(s.value(8 + gun)) ? QString() : s.value(8 + gun).toString(),
                  gun == 6 ? QStringLiteral("08:30-10:00") : QString());
    }
    EXPECT_EQ(s.value(16).toString(), QStringLiteral("08.03.2025"));
    EXPECT_EQ(s.value(17).toString(), QStringLiteral("08:30"));
    EXPECT_EQ(s.value(18).toString(), QStringLiteral("10:00"));
    // Only the duration itself is stored. The suffix belongs to the display and is added again on
    // reading.
    EXPECT_EQ(s.value(19).toString(), QStringLiteral("01,30"));
    EXPECT_EQ(s.value(20).toInt(), 1);
}

// A dated save clears all of the teacher's earlier rows, weekly ones included, before writing the
// new list. Names are compared trimmed, so the row under "Ayşe " goes too.
TEST_F(TarihliZiyaretlerTest, SaveReplacesEveryRowOfTheTeacherAndKeepsGridPlaces)
{
    haftalik(ad, soyad, QStringLiteral("Alfa"), {maske({1})});
    haftalik(QStringLiteral("Ayşe "), QStringLiteral("Kaya"), QStringLiteral("Bağ"));  // the same teacher, trimmed
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("01.02.2025"));
    ziyaret(QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("Alfa"), QStringLiteral("01.02.2025"));
    ZiyaretleriYaz(db(), ad, soyad,
                   {giris(QStringLiteral("Alfa"), QStringLiteral("03.03.2025")), ZiyaretGirisi{},
                    {QStringLiteral("Beta"), QStringLiteral("04.03.2025"), QStringLiteral("09:00"),
                     QStringLiteral("10:00"), QStringLiteral("01:00 sa.")}});
    const auto k = kayitlar();
    // Can's row and the two filled entries remain; the empty entry in the middle is not written.
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].value(4).toString(), QStringLiteral("Can"));  // the other teacher's row, kept
    EXPECT_EQ(k[1].value(3).toInt(), 1);
    EXPECT_EQ(k[2].value(0).toString(), QStringLiteral("Beta"));
    // This entry carries the suffix " sa." of a reloaded row and not the one a fresh calculation
    // adds, and it has to be cut off as well.
    EXPECT_EQ(k[2].value(2).toString(), QStringLiteral("01:00"));
    EXPECT_EQ(k[2].value(3).toInt(), 3);  // the empty second row leaves a gap
}

// Rows lacking a date or a workplace cannot be stored, so the clerk is told which ones would be
// lost before anything is written.
TEST_F(TarihliZiyaretlerTest, RowsTheSaveCannotKeepAreNamedAndKeptOnNo)
{
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("01.02.2025"));
    const QStringList once = dokum();
    const std::vector<ZiyaretGirisi> satirlar{giris(QStringLiteral("Alfa"), QStringLiteral("03.03.2025")),
                                              giris(QStringLiteral("Beta"), QString()),
                                              ZiyaretGirisi{},  // emptied with "<Satırı Sil>": not asked about
                                              giris(QString(), QStringLiteral("05.03.2025"))};
    // Only partly filled rows are reported. Their numbers are grid places counted from 1, with the
    // empty third row included, so they match what the clerk sees.
    const auto atlanan = KaydedilmeyecekZiyaretler(satirlar);
    ASSERT_EQ(atlanan.size(), 2u);
    EXPECT_EQ(atlanan[0].satir, 2);
    EXPECT_EQ(atlanan[1].satir, 4);

    m_diyalog.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(ZiyaretleriKaydet(db(), ad, soyad, satirlar));
    const ui::Message& soru = m_diyalog.lastMessage().message;
    // Each line names the row, what is known of it and the reason. A missing workplace is shown as
    // "-" so that the date after it still reads clearly.
    EXPECT_TRUE(soru.text.contains(QStringLiteral("2. satır: Beta (gidiş tarihi yok)"))) << soru.text.toStdString();
    EXPECT_TRUE(soru.text.contains(QStringLiteral("4. satır: - 05.03.2025 (işletme seçilmemiş)")));
    EXPECT_EQ(soru.defaultButton, 2);
    // No cancels the whole save and not just the incomplete rows, so the visit of 1 February is
    // still there.
    EXPECT_EQ(dokum(), once);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(ZiyaretleriKaydet(db(), ad, soyad, satirlar));
    const auto k = kayitlar();
    // After Yes, the one complete row is stored and the old visit of February is replaced.
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].value(1).toString(), QStringLiteral("03.03.2025"));

    // Nothing to drop: no question.
    m_diyalog.clear();
    // A complete row followed by an empty one is the usual state of the grid, so it must save
    // without a question.
    EXPECT_TRUE(ZiyaretleriKaydet(db(), ad, soyad, {satirlar[0], ZiyaretGirisi{}}));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

// Names, workplace and date are all compared by meaning: the stored row has stray blanks and
// slashes and still matches. A different day or a different workplace is no duplicate.
TEST_F(TarihliZiyaretlerTest, DuplicateIsFoundAgainstADateStoredWithSlashes)
{
    ziyaret(QStringLiteral(" Ayşe"), QStringLiteral("Kaya "), QStringLiteral("Usta Ltd "), QStringLiteral("05/03/2025"));
    EXPECT_TRUE(ZiyaretKayitliMi(db(), ad, soyad, QStringLiteral("Usta Ltd"), QDate(2025, 3, 5)));
    EXPECT_FALSE(ZiyaretKayitliMi(db(), ad, soyad, QStringLiteral("Usta Ltd"), QDate(2025, 3, 6)));
    EXPECT_FALSE(ZiyaretKayitliMi(db(), ad, soyad, QStringLiteral("Beta"), QDate(2025, 3, 5)));
}

TEST_F(TarihliZiyaretlerTest, DeleteAsksAndRemovesTheDaysVisitsOrTheUndatedOnes)
{
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("05/03/2025"));
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("06.03.2025"));
    haftalik(ad, soyad, QStringLiteral("Alfa"));

    // A blank workplace is refused before the question, so no answer is queued for this call.
    EXPECT_FALSE(ZiyaretSilSorarak(db(), ad, soyad, QStringLiteral(" "), QStringLiteral("05.03.2025")));
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("İşletme bilgisi bulunamadı"));

    m_diyalog.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(ZiyaretSilSorarak(db(), ad, soyad, QStringLiteral("Alfa"), QStringLiteral("05.03.2025")));
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Alfa işletmenin 05.03.2025 tarihli görev tanımını silmek istiyor musunuz?"));
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Öğretmen Bilgileri Silinmek İsteniyor."));
    // After No all three rows are still there.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 3);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    // The date is passed with dots but stored with slashes, and the row must still be found. The
    // visit of 6 March and the undated row stay.
    EXPECT_TRUE(ZiyaretSilSorarak(db(), ad, soyad, QStringLiteral("Alfa"), QStringLiteral("05.03.2025")));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 2);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    // An empty date stands for the undated rows of the workplace, not for all its rows, so the
    // visit of 6 March survives.
    EXPECT_TRUE(ZiyaretSilSorarak(db(), ad, soyad, QStringLiteral("Alfa"), QString()));
    EXPECT_EQ(metin(QStringLiteral("SELECT KG_Gittigi_Tarih FROM Koord_GorevGiris_Cizelgesi")), QStringLiteral("06.03.2025"));
}

TEST_F(TarihliZiyaretlerTest, CopiedMonthGivesUndatedRows)
{
    ziyaret(ad, soyad, QStringLiteral("Beta"), QStringLiteral("12.03.2025"), QStringLiteral("13:00"),
            QStringLiteral("14:30"), QStringLiteral("01,30"));
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("05/03/2025"));
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("05.04.2025"));
    const auto satirlar = AyZiyaretleriniKopyala(db(), ad, soyad, 3, 2025);
    // Only the two visits of March are copied; the one of 5 April belongs to another month.
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0].isletme, QStringLiteral("Alfa"));
    // Times and duration are taken over, but the date is left empty for the clerk to fill in.
    EXPECT_TRUE(satirlar[0].tarih.isEmpty());
    EXPECT_EQ(satirlar[1].gidis, QStringLiteral("13:00"));
    // The stored "01,30" comes back with the display suffix, ready for the grid.
    EXPECT_EQ(satirlar[1].sure, QStringLiteral("01,30 sa."));
    EXPECT_TRUE(AyZiyaretleriniKopyala(db(), ad, soyad, 2, 2025).empty());
    EXPECT_EQ(KopyalanacakZiyaretYokMetni(2, QStringLiteral("2025")),
              QStringLiteral("Seçili öğretmene ait Şubat/2025 yılında herhangi bir kayıt bulunamadı."));
    // Three visits in the same year give that year once.
    EXPECT_EQ(ZiyaretYillari(db()), QStringList{QStringLiteral("2025")});
}

TEST_F(TarihliZiyaretlerTest, WithoutTheWriteRightNothingChanges)
{
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("05.03.2025"));
    const QStringList once = dokum();
    oturum().gYazmaHakki = false;
    EXPECT_FALSE(ZiyaretleriKaydet(db(), ad, soyad, {giris(QStringLiteral("Alfa"), QStringLiteral("06.03.2025"))}));
    // The queued Yes would let the delete go through if the question were asked. The right is
    // checked first, so it is not used.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    EXPECT_FALSE(ZiyaretSilSorarak(db(), ad, soyad, QStringLiteral("Alfa"), QStringLiteral("05.03.2025")));
    // Two calls give exactly two messages, both the refusal, which proves that no question was
    // shown in between.
    EXPECT_EQ(m_diyalog.messages().size(), 2);
    for (const auto& m : m_diyalog.messages())
        EXPECT_EQ(m.message.text, YazmaYetkisiYokMesaji());
    EXPECT_EQ(dokum(), once);
}

// Prepares what the window reads when it is created: teachers, their students with workplaces, and
// the file of slot times. Tests must add any further rows before they construct the window.
class TarihliPencereTest : public TarihliZiyaretlerTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the helpers below write to the database it prepares.
        TarihliZiyaretlerTest::SetUp();
        ogretmen(ad, soyad);
        ogretmen(QStringLiteral("Can"), QStringLiteral("Er"));
        ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Usta Ltd"));
        ogrenci(QStringLiteral("2"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
        QFile f(GorevSaatleriDosyaYolu());
        // A fatal failure in SetUp makes the test framework skip the test body, so no window is
        // opened without its slot times.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each line is one slot, departure and return separated by a tab. The file is closed when
        // f goes out of scope, so its content is complete before a test opens the window.
        f.write("08:30\t10:00\n09:00\t10:00\n");
    }
    // Finds a button by its object name. The result is null if the name is not found, and the
    // tests click it unchecked, so renaming a button in the window breaks them.
    static QPushButton* dugme(const QWidget& w, const char* ad)
    {
        return w.findChild<QPushButton*>(QString::fromLatin1(ad));
    }
};

TEST_F(TarihliPencereTest, SlotTimesGiveTheDurationShownAndStored)
{
    gorev_cizelgesi_giris_yeni2 w;
    // The window opens with a teacher already chosen, here Ayşe and not Can, so the tests need not
    // select one.
    EXPECT_EQ(w.ogretmenAdi(), ad);
    grid::SpreadGrid* v2 = w.v2();
    ASSERT_EQ(v2->maxRows(), 1);  // no visit yet: one empty row
    EXPECT_FALSE(w.kayitGerekli());
    EXPECT_TRUE(v2->isColHidden(2));
    EXPECT_TRUE(v2->isColHidden(15));
    EXPECT_EQ(w.v3()->maxRows(), 2);
    // The first choice is the entry that empties a row; the teacher's workplaces follow in
    // alphabetical order, not in the order the students were added.
    EXPECT_EQ(v2->comboItems(1, 1), (QStringList{SatiriSilSecenegi(), QStringLiteral("Alfa"), QStringLiteral("Usta Ltd")}));

    v2->setText(1, 1, QStringLiteral("Usta Ltd"));
    v2->setText(1, 16, QStringLiteral("08.03.2025"));
    // Column 1 holds the workplace, 16 the date, 17 and 18 the two times and 19 the duration. The
    // row to be filled must be current before a slot time is picked.
    v2->goToCell(1, 17);
    // A double click on a slot time picks it.
    Q_EMIT w.v3()->doubleClicked(1, 1);
    Q_EMIT w.v3()->doubleClicked(1, 2);
    // 08:30 to 10:00 is 90 minutes, shown as "01,30" with the suffix of a fresh calculation.
    EXPECT_EQ(v2->text(1, 19), QStringLiteral("01,30 saat"));
    EXPECT_TRUE(w.kayitGerekli());
    // devam() saves the grid and reports success. It also clears the mark for unsaved changes,
    // which is checked next.
    ASSERT_TRUE(w.devam());
    EXPECT_FALSE(w.kayitGerekli());
    EXPECT_EQ(metin(QStringLiteral("SELECT KG_ToplamSaat FROM Koord_GorevGiris_Cizelgesi")), QStringLiteral("01,30"));
    EXPECT_EQ(metin(QStringLiteral("SELECT KG_Cumartesi FROM Koord_GorevGiris_Cizelgesi")), QStringLiteral("X"));
    EXPECT_EQ(v2->text(1, 19), QStringLiteral("01,30 sa."));  // reloaded from the table

    // The arguments are slot row, then column: row 2, column 1 is 09:00. It replaces the departure
    // while the return stays 10:00, so the duration is worked out again as one hour.
    w.SaatSec(2, 1);
    EXPECT_EQ(v2->text(1, 19), QStringLiteral("01:00 saat"));
}

TEST_F(TarihliPencereTest, AddRefusesADuplicateAndSavesTheNewVisit)
{
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("05/03/2025"));
    gorev_cizelgesi_giris_yeni2 w;
    ASSERT_EQ(w.v2()->maxRows(), 1);
    // The year list comes from the stored visits, so the visit has to exist before the window is
    // created.
    EXPECT_EQ(w.Combo2()->currentText(), QStringLiteral("2025"));

    w.spIsletme()->goToCell(1, 1);  // Alfa
    w.dtIsletmeTarihi()->setDate(QDate(2025, 3, 5));
    dugme(w, "cmdEkle")->click();
    // The visit is stored with slashes and the date picker holds a real date, yet the duplicate is
    // recognised and no row is added.
    EXPECT_EQ(m_diyalog.lastMessage().message.text, MukerrerZiyaretMetni());
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 1);

    w.dtIsletmeTarihi()->setDate(QDate(2025, 3, 6));
    dugme(w, "cmdEkle")->click();
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 2);
    ASSERT_EQ(w.v2()->maxRows(), 2);
    // The new visit is in the grid's second row, its date written with dots.
    EXPECT_EQ(w.v2()->text(2, 16), QStringLiteral("06.03.2025"));
    // "+" writes to the table at once, so nothing is left to save afterwards.
    EXPECT_FALSE(w.kayitGerekli());

    // Without the write right "+" is refused before anything else.
    oturum().gYazmaHakki = false;
    // 7 March has no visit yet, so the refusal can only come from the missing right and not from
    // the duplicate check.
    w.dtIsletmeTarihi()->setDate(QDate(2025, 3, 7));
    dugme(w, "cmdEkle")->click();
    EXPECT_EQ(m_diyalog.lastMessage().message.text, YazmaYetkisiYokMesaji());
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 2);
}

TEST_F(TarihliPencereTest, CopiedMonthRowsWithoutDatesAreDroppedAfterTheQuestion)
{
    ziyaret(ad, soyad, QStringLiteral("Alfa"), QStringLiteral("05.03.2025"));
    gorev_cizelgesi_giris_yeni2 w;
    // The month list counts from 0, so index 2 is March and index 1 is February.
    w.Combo1()->setCurrentIndex(2);  // Mart
    dugme(w, "Command2")->click();
    grid::SpreadGrid* v2 = w.v2();
    ASSERT_EQ(v2->maxRows(), 3);  // the stored visit, its undated copy, a new empty row
    EXPECT_EQ(v2->text(2, 1), QStringLiteral("Alfa"));
    EXPECT_TRUE(v2->text(2, 16).isEmpty());
    // Copied rows exist only in the grid until the save, so the window must report unsaved
    // changes.
    EXPECT_TRUE(w.kayitGerekli());

    // The copy has no date, so the save asks about it; this answer agrees to drop it.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(w.devam());
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("2. satır: Alfa (gidiş tarihi yok)")));
    // The original visit is written again and its undated copy is gone. The reloaded grid
    // therefore has a single row.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")), 1);
    EXPECT_EQ(v2->maxRows(), 1);

    w.Combo1()->setCurrentIndex(1);  // Şubat
    dugme(w, "Command2")->click();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Seçili öğretmene ait Şubat/2025 yılında herhangi bir kayıt bulunamadı."));
}

}  // namespace
}  // namespace nuvri::test
