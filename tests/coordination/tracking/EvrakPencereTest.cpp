// The windows of tracked forms offscreen: the scan as a keyboard-wedge scanner types it, with its
// banner, and the follow-up list with its month, delivery-date fill, save, delete and printing.
#include "coordination/duty/GorevPencereleri.h"
#include "coordination/tracking/EvrakTakibi.h"
#include "coordination/tracking/frmBarkodOnayListesi.h"
#include "coordination/tracking/frmBarkodOnayi.h"
#include "core/report/BosListe.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/PreviewWindow.h"
#include "tests/coordination/tracking/EvrakTakipTestOrtami.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test {
namespace {

const QDate k15Mart(2025, 3, 15);

// A missing label gives "<yok>" and not an empty text, so a check that a label is empty fails when
// the label is renamed or gone instead of passing by accident.
QString etiket(const QWidget& w, const char* ad)
{
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(ad));
    return l ? l->text() : QStringLiteral("<yok>");
}

// Types the text into the box one character at a time, as a scanner does.
void tara(frmBarkodOnayi& w, const QString& metin)
{
    // Each insert is a text change of its own, so the window can look a code up and empty the box
    // in the middle of this loop. Setting the whole text at once would hide what happens at nine
    // and at ten characters.
    for (const QChar c : metin)
        w.txtBarkodNo()->insert(QString(c));
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own and is the
// base of the follow-up list's fixture below.
class EvrakPencereTest : public EvrakPencereTesti {};

TEST_F(EvrakPencereTest, WindowsAreRegisteredWithTheCoordinationWindows)
{
    // The names can be created only once they are registered, so this call comes first. The
    // windows are made without a parent, which leaves the unique_ptr as their owner.
    GorevPencereleriniKaydet();
    for (const char* ad : {"frmBarkodOnayi", "frmBarkodOnayListesi"}) {
        SCOPED_TRACE(ad);
        const std::unique_ptr<QWidget> pencere(PencereOlustur(QString::fromLatin1(ad), nullptr));
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->objectName(), QString::fromLatin1(ad));
    }
}

TEST_F(EvrakPencereTest, ScanLooksTheTenthCharacterUpAndShowsTheBanner)
{
    // Both students start March at "H". The scan of Ayşe's Alfa form must turn 0012 to "E" and
    // leave 0013 alone, so 0013 shows that the scan does not mark the whole month for everyone.
    devam(QStringLiteral("      0012"), 2025, 3, QStringLiteral("H"));
    devam(QStringLiteral("      0013"), 2025, 3, QStringLiteral("H"));
    const QString kod = evrak(QStringLiteral("04"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                              QStringLiteral("Alfa"), k15Mart);
    // The last argument puts this form under school 12. A scan finds a form by its code whatever
    // its school, while the follow-up list shows only the forms of the working school.
    const QString okul12 = evrak(QStringLiteral("01"), QStringLiteral("Cem"), QStringLiteral("Ak"),
                                 QStringLiteral("Beta"), QDate(2025, 3, 7), 12);
    frmBarkodOnayi w;
    EXPECT_EQ(w.teslimTarihi()->date(), QDate::currentDate());
    auto* banner = w.findChild<QLabel*>(QStringLiteral("lbBarkodSonuc"));
    ASSERT_NE(banner, nullptr);

    // Nine characters (after a blank) do nothing yet.
    tara(w, QStringLiteral(" ") + kod.left(9));
    // The box holds ten characters here, the blank and nine of the code, and still waits: the
    // blank does not count towards the ten.
    EXPECT_EQ(w.txtBarkodNo()->text(), QStringLiteral(" ") + kod.left(9));
    EXPECT_TRUE(banner->text().isEmpty());
    EXPECT_EQ(evrakDurumu(kod), QStringLiteral("0430000001|0|"));

    // The tenth looks the code up; the box is empty for the next scan.
    w.teslimTarihi()->setDate(QDate(2025, 4, 2));
    // The delivery date was changed while nine characters were already in the box, and 02.04.2025
    // is what gets stored. The date is therefore read when the tenth character arrives, not when
    // the scan begins.
    tara(w, kod.right(1));
    EXPECT_TRUE(w.txtBarkodNo()->text().isEmpty());
    EXPECT_EQ(banner->text(), QStringLiteral("FORM OKULA GERİ TESLİM EDİLDİ"));
    EXPECT_EQ(banner->palette().color(QPalette::Window), QColor(Qt::green));
    EXPECT_EQ(banner->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(etiket(w, "lbBarkodNo"), kod);
    EXPECT_EQ(etiket(w, "lbOgretmen"), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(etiket(w, "lbIsletme"), QStringLiteral("Alfa"));
    // For the attendance form, type 04, the label names the month, as the form stands for a whole
    // month's attendance. The type 01 form scanned at the end shows its exact day, 07.03.2025.
    EXPECT_EQ(etiket(w, "lbTarih"), QStringLiteral("Mart"));
    EXPECT_EQ(etiket(w, "lbBelgeTuru"), QStringLiteral("Devam Devamsızlık Bildirme Formu"));
    EXPECT_EQ(evrakDurumu(kod), QStringLiteral("0430000001|1|02.04.2025"));
    EXPECT_EQ(devamIsaretleri(), (QStringList{QStringLiteral("0012|2025|3|E"), QStringLiteral("0013|2025|3|H")}));

    // Unknown: white on red, the other labels emptied, nothing created.
    tara(w, QStringLiteral("0499999999"));
    EXPECT_EQ(banner->text(), QStringLiteral("GÜNLÜK GÖREV FORMU KAYDI BULUNAMADI"));
    EXPECT_EQ(banner->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(banner->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(etiket(w, "lbBarkodNo"), QStringLiteral("0499999999"));
    for (const char* ad : {"lbOgretmen", "lbIsletme", "lbTarih", "lbBelgeTuru"})
        EXPECT_TRUE(etiket(w, ad).isEmpty()) << ad;
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi")), 2);

    // A second scan of a returned form is green again with the later date; a school-12 code is found.
    w.teslimTarihi()->setDate(QDate(2025, 4, 9));
    tara(w, kod);
    EXPECT_EQ(banner->text(), QStringLiteral("FORM OKULA GERİ TESLİM EDİLDİ"));
    EXPECT_EQ(evrakDurumu(kod), QStringLiteral("0430000001|1|09.04.2025"));
    tara(w, okul12);
    EXPECT_EQ(etiket(w, "lbOgretmen"), QStringLiteral("Cem Ak"));
    EXPECT_EQ(etiket(w, "lbTarih"), QStringLiteral("07.03.2025"));
    EXPECT_EQ(etiket(w, "lbBelgeTuru"), QStringLiteral("Günlük Rehberlik Görev Formu"));
}

TEST_F(EvrakPencereTest, ScanWithoutTheWriteRightIsRefusedAndChangesNothing)
{
    const QString kod = evrak(QStringLiteral("04"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                              QStringLiteral("Alfa"), k15Mart);
    devam(QStringLiteral("      0012"), 2025, 3, QStringLiteral("H"));
    // The right is taken away before the window opens, yet the window still opens and takes the
    // characters; the refusal comes with the lookup.
    oturum().gYazmaHakki = false;
    frmBarkodOnayi w;
    tara(w, kod);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, YazmaYetkisiYokMesaji());
    // The refused code is cleared as well. If it stayed, the characters of the next scan would be
    // added to it and no longer form a code of ten.
    EXPECT_TRUE(w.txtBarkodNo()->text().isEmpty());
    EXPECT_EQ(evrakDurumlari(), QStringList{QStringLiteral("0430000001|0|")});
    EXPECT_EQ(devamIsaretleri(), QStringList{QStringLiteral("0012|2025|3|H")});
}

// Marking the form returned and marking its attendance received stand or fall together. If the
// form kept its new state after the attendance failed, the list would show it as returned while
// the month still counted as missing.
TEST_F(EvrakPencereTest, AScanThatCannotMarkTheAttendanceLeavesTheFormUnreturned)
{
    const QString kod = evrak(QStringLiteral("04"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                              QStringLiteral("Alfa"), k15Mart);
    const QString gunluk = evrak(QStringLiteral("01"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                                 QStringLiteral("Alfa"), k15Mart);
    // The trigger below runs once for each row updated, so this row has to exist: with no
    // attendance to mark, the scan would meet no error at all.
    devam(QStringLiteral("      0012"), 2025, 3, QStringLiteral("H"));
    db().execute(QStringLiteral("CREATE TRIGGER test_engel BEFORE UPDATE ON Ogrenci_Devamsizlik "
                                "BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
    frmBarkodOnayi w;
    auto* banner = w.findChild<QLabel*>(QStringLiteral("lbBarkodSonuc"));
    // A type 01 form touches no attendance, so it gets through despite the trigger. It also leaves
    // a green banner and a teacher's name on the window, which the failing scan after it has to
    // clear.
    tara(w, gunluk);
    ASSERT_EQ(banner->text(), QStringLiteral("FORM OKULA GERİ TESLİM EDİLDİ"));

    tara(w, kod);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Hata"));
    // An old success left on view would be read as the result of the form just scanned.
    EXPECT_TRUE(banner->text().isEmpty());
    EXPECT_TRUE(etiket(w, "lbOgretmen").isEmpty());
    EXPECT_EQ(evrakDurumu(kod), QStringLiteral("0430000001|0|"));
    EXPECT_EQ(devamIsaretleri(), QStringList{QStringLiteral("0012|2025|3|H")});
}

// Six forms, of which Ayşe's list for March should show three: 07, 04 and 01. The others each test
// one limit of the list: an April date, school 12, and another teacher. Only the Beta form starts
// as returned, on 6 March.
class TakipListesiTest : public EvrakPencereTest {
protected:
    void SetUp() override
    {
        EvrakPencereTest::SetUp();
        m_mart04 = evrak(QStringLiteral("04"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                         k15Mart);
        // Type 01 codes are numbered in the order of these calls: this form gets 0130000001, the
        // April form 0130000002 and Cem's 0130000003. The tests below write the last two out, so
        // the order has to stay.
        m_mart01 = evrak(QStringLiteral("01"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"),
                         QDate(2025, 3, 4));
        evrak(QStringLiteral("07"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
              QDate(2025, 3, 20));
        evrak(QStringLiteral("01"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
              QDate(2025, 4, 4));
        evrak(QStringLiteral("02"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
              QDate(2025, 3, 8), 12);
        evrak(QStringLiteral("01"), QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"),
              QDate(2025, 3, 11));
        db().execute(QStringLiteral("UPDATE EvrakTakibi SET Belge_Durumu = 1, Okula_Teslim_Tarihi = '2025-03-06' "
                                    "WHERE Barkod_Kodu = ?"),
                     {m_mart01});
    }
    QString m_mart04;
    QString m_mart01;
};

TEST_F(TakipListesiTest, OpensOnTheWorkingMonthAndAMonthChoiceMovesTheWholeProgram)
{
    frmBarkodOnayListesi w;
    // The months of the school year start at entry 1 with September 2024, after an empty entry 0.
    // March 2025 is therefore entry 7, and April, chosen further down, is entry 8.
    EXPECT_EQ(w.cmbAy()->currentIndex(), 7);
    EXPECT_EQ(w.cmbAy()->currentText(), QStringLiteral("2025/Mart"));
    EXPECT_EQ(w.baslamaTarihi()->date(), QDate(2025, 3, 1));
    EXPECT_EQ(w.bitisTarihi()->date(), QDate(2025, 3, 31));
    EXPECT_EQ(sutun(*w.spOgretmenler(), 2), (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Cem")}));
    // Ayşe's March forms of this school: type 07 first, type 01 last.
    const grid::SpreadGrid& b = *w.spBelgeler();
    EXPECT_EQ(sutun(b, frmBarkodOnayListesi::kBelgeKodu),
              (QStringList{QStringLiteral("07"), QStringLiteral("04"), QStringLiteral("01")}));
    EXPECT_EQ(sutun(b, frmBarkodOnayListesi::kBelgeTuru).at(1), QStringLiteral("Devam Devamsızlık Bildirme Formu"));
    EXPECT_EQ(sutun(b, frmBarkodOnayListesi::kBelgeTarihi).at(2), QStringLiteral("04.03.2025"));
    EXPECT_EQ(sutun(b, frmBarkodOnayListesi::kIsletme).at(2), QStringLiteral("Beta"));
    EXPECT_TRUE(b.isChecked(3, frmBarkodOnayListesi::kGeldi));
    EXPECT_EQ(b.date(3, frmBarkodOnayListesi::kTeslimTarihi), QDate(2025, 3, 6));
    EXPECT_FALSE(b.isChecked(1, frmBarkodOnayListesi::kGeldi));

    // Only the unreturned forms are left: the 01 form came back on 6 March and drops out, while 07
    // and 04 keep their order.
    w.findChild<QRadioButton*>(QStringLiteral("opRet"))->setChecked(true);
    EXPECT_EQ(sutun(b, frmBarkodOnayListesi::kBelgeKodu), (QStringList{QStringLiteral("07"), QStringLiteral("04")}));
    EXPECT_EQ(w.ListeAltBasligi(), QStringLiteral("( 2025/Mart Ayı Geri Gelmeyen Formlar )"));
    w.findChild<QRadioButton*>(QStringLiteral("opTumu"))->setChecked(true);

    w.cmbAy()->setCurrentIndex(8);
    // The choice is written into the session, which other windows work from too, as position, year
    // and month together. A change to the month box has to keep the three in step.
    EXPECT_EQ(oturum().gIslemAySirasi, 8);
    EXPECT_EQ(oturum().gIslemYili, 2025);
    EXPECT_EQ(oturum().gIslemAyi, 4);
    EXPECT_EQ(w.bitisTarihi()->date(), QDate(2025, 4, 30));
    EXPECT_EQ(sutun(b, frmBarkodOnayListesi::kBarkod), QStringList{QStringLiteral("0130000002")});

    // The empty entry stands for the first month.
    w.cmbAy()->setCurrentIndex(0);
    EXPECT_EQ(w.cmbAy()->currentIndex(), 1);
    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 9);
    EXPECT_EQ(w.baslamaTarihi()->date(), QDate(2024, 9, 1));
    EXPECT_EQ(b.maxRows(), 0);

    // Unticking every form type empties the list.
    w.cmbAy()->setCurrentIndex(7);
    // March is chosen again first because the list was already empty for September, where an empty
    // result would prove nothing. The click signal is sent by hand once after the loop, so the
    // list is read with all seven types unticked.
    for (int r = 1; r <= 7; ++r)
        w.spFormlar()->setChecked(r, 1, false);
    Q_EMIT w.spFormlar()->buttonClicked(1, 1);
    EXPECT_EQ(b.maxRows(), 0);
}

TEST_F(TakipListesiTest, TickingBelgeGeldiFillsTheDeliveryDateOnlyWhenEmptyAndTheSaveMarksTheFormsMonth)
{
    devam(QStringLiteral("      0012"), 2025, 3, QStringLiteral("E"));
    devam(QStringLiteral("      0012"), 2025, 4, QStringLiteral("E"));
    devam(QStringLiteral("      0013"), 2025, 3, QStringLiteral("E"));
    // The 04 form is returned before the window opens, so its row starts ticked with 25 March, and
    // the attendance it covers is already "E".
    BarkodOnayla(db(), m_mart04, QDate(2025, 3, 25));
    frmBarkodOnayListesi w;
    w.resize(1320, 760);
    w.show();
    grid::SpreadGrid& b = *w.spBelgeler();
    w.teslimTarihi()->setDate(QDate(2025, 3, 28));

    // Row 1 (07) has no date: a tick fills the chosen day; row 3 keeps its own; unticking keeps it.
    hucreyeTikla(b, 1, frmBarkodOnayListesi::kGeldi);
    ASSERT_TRUE(b.isChecked(1, frmBarkodOnayListesi::kGeldi));
    EXPECT_EQ(b.date(1, frmBarkodOnayListesi::kTeslimTarihi), QDate(2025, 3, 28));
    // Row 3 starts ticked, so the first click unticks it and the second ticks it again. Its date
    // of 6 March survives the untick, and so the second click does not fill in 28 March.
    hucreyeTikla(b, 3, frmBarkodOnayListesi::kGeldi);
    hucreyeTikla(b, 3, frmBarkodOnayListesi::kGeldi);
    EXPECT_TRUE(b.isChecked(3, frmBarkodOnayListesi::kGeldi));
    EXPECT_EQ(b.date(3, frmBarkodOnayListesi::kTeslimTarihi), QDate(2025, 3, 6));
    hucreyeTikla(b, 1, frmBarkodOnayListesi::kGeldi);
    EXPECT_FALSE(b.isChecked(1, frmBarkodOnayListesi::kGeldi));
    EXPECT_EQ(b.date(1, frmBarkodOnayListesi::kTeslimTarihi), QDate(2025, 3, 28));
    hucreyeTikla(b, 1, frmBarkodOnayListesi::kGeldi);

    // In April, with the range reaching back to March, the March form "04" is unticked and saved.
    w.cmbAy()->setCurrentIndex(8);
    w.baslamaTarihi()->setDate(QDate(2025, 3, 1));
    ASSERT_EQ(sutun(b, frmBarkodOnayListesi::kBelgeKodu),
              (QStringList{QStringLiteral("07"), QStringLiteral("04"), QStringLiteral("01"), QStringLiteral("01")}));
    // The working month is still April although the range now starts in March. The save must take
    // the attendance month from the form's own date, and with the two months different a mix-up
    // would show.
    ASSERT_EQ(oturum().gIslemAyi, 4);
    // The earlier tick of this row was never saved and was lost when the month change read the
    // list again, so this click ticks it. The delivery date box still holds 28 March, which fills
    // the empty date once more.
    hucreyeTikla(b, 1, frmBarkodOnayListesi::kGeldi);
    hucreyeTikla(b, 2, frmBarkodOnayListesi::kGeldi);
    ASSERT_FALSE(b.isChecked(2, frmBarkodOnayListesi::kGeldi));
    w.findChild<QPushButton*>(QStringLiteral("cmdKayit"))->click();
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Kayıt İşlemi Tamamlanmıştır."));
    EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Information);
    // Unticking the March 04 form sets 0012 back to "H" for March only. April stays "E" although
    // it is the working month, and 0013 is not among the students this form covers.
    EXPECT_EQ(devamIsaretleri(), (QStringList{QStringLiteral("0012|2025|3|H"), QStringLiteral("0012|2025|4|E"),
                                              QStringLiteral("0013|2025|3|E")}));
    EXPECT_EQ(metin(QStringLiteral("SELECT Belge_Durumu FROM EvrakTakibi WHERE Belge_Turu = '07'")),
              QStringLiteral("1"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Okula_Teslim_Tarihi FROM EvrakTakibi WHERE Belge_Turu = '07'"))
                  .toDate(),
              QDate(2025, 3, 28));
    // Unticking changes the state alone: the form is stored as not returned, and its old date of
    // 25 March stays with it.
    EXPECT_EQ(evrakDurumu(m_mart04), m_mart04 + QStringLiteral("|0|25.03.2025"));
    // The list is read again: it shows what is stored now.
    EXPECT_TRUE(b.isChecked(1, frmBarkodOnayListesi::kGeldi));
    EXPECT_FALSE(b.isChecked(2, frmBarkodOnayListesi::kGeldi));
}

TEST_F(TakipListesiTest, DeleteRemovesTheTickedFormsAndNeedsTheWriteRight)
{
    frmBarkodOnayListesi w;
    grid::SpreadGrid& b = *w.spBelgeler();
    ASSERT_EQ(b.maxRows(), 3);
    b.setChecked(1, frmBarkodOnayListesi::kIptal, true);
    b.setChecked(2, frmBarkodOnayListesi::kIptal, true);

    // The same session flag guards both buttons. Each click gives its own message, hence two, and
    // neither reaches the stored forms.
    oturum().gYazmaHakki = false;
    const QStringList once = evrakDurumlari();
    w.findChild<QPushButton*>(QStringLiteral("cmdIptal"))->click();
    w.findChild<QPushButton*>(QStringLiteral("cmdKayit"))->click();
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    for (const auto& m : m_diyalog.messages())
        EXPECT_EQ(m.message.text, YazmaYetkisiYokMesaji());
    EXPECT_EQ(evrakDurumlari(), once);

    // The refusal left the two deletion ticks in place, so this click deletes rows 1 and 2 without
    // ticking them again. Of the six forms, four remain, and Ayşe's March list is down to the
    // returned one.
    oturum().gYazmaHakki = true;
    w.findChild<QPushButton*>(QStringLiteral("cmdIptal"))->click();
    EXPECT_EQ(m_diyalog.messages().size(), 2);  // no question, no message
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi")), 4);
    EXPECT_EQ(sutun(b, frmBarkodOnayListesi::kBarkod), QStringList{m_mart01});
}

TEST_F(TakipListesiTest, PrintingTwoTickedTeachersGivesOnePreviewWithBothTeachersInTheirHeaders)
{
    frmBarkodOnayListesi w;
    w.spOgretmenler()->setChecked(1, 1, true);
    w.spOgretmenler()->setChecked(2, 1, true);
    report::Document gosterilen;
    // The preview is modal, so the click on cmdYazdir does not return until it closes. The timer
    // has to be set before the click; it fires inside the preview's own event loop, keeps the
    // document for the checks below and closes the window.
    QTimer::singleShot(0, [&gosterilen] {
        auto* onizleme = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(onizleme, nullptr);
        gosterilen = onizleme->document();
        onizleme->reject();
    });
    w.findChild<QPushButton*>(QStringLiteral("cmdYazdir"))->click();
    // Each teacher's list starts on a page of its own, so two short lists give two pages, in the
    // order of the teacher grid. The page index below relies on that.
    ASSERT_EQ(gosterilen.pageCount(), 2);
    const std::pair<QString, QStringList> sayfalar[] = {
        {QStringLiteral("Ayşe Kaya"), {m_mart04, m_mart01}},
        {QStringLiteral("Cem Ak"), {QStringLiteral("0130000003")}},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const report::Page& p = gosterilen.page(i);
        ASSERT_NE(p.find(QStringLiteral("FLD_OGRETMEN")), nullptr);
        EXPECT_EQ(p.find(QStringLiteral("FLD_OGRETMEN"))->text, sayfalar[i].first);
        EXPECT_EQ(p.find(QStringLiteral("LBL_BASLIK2"))->text, QStringLiteral("( 2025/Mart Ayı Tüm Formlar )"));
        EXPECT_EQ(p.find(QStringLiteral("LBL_BASLIK1"))->text, QStringLiteral("GÖREV FORMLARI ONAY LİSTESİ"));
        for (const QString& kod : sayfalar[i].second)
            EXPECT_TRUE(p.texts().contains(kod)) << kod.toStdString();
    }
    // Ayşe's returned form is marked "X".
    QStringList geldi;
    // The items come in row order, 07, 04 and 01, so the mark has to be the third.
    for (const report::PageItem* item : gosterilen.page(0).findAll(QStringLiteral("FLD_BELGE_GELDI")))
        geldi << item->text;
    EXPECT_EQ(geldi, (QStringList{QString(), QString(), QStringLiteral("X")}));
    // The grid shows the last teacher's list; the ticks stay as the user set them.
    EXPECT_EQ(sutun(*w.spBelgeler(), frmBarkodOnayListesi::kOgretmenAdi), QStringList{QStringLiteral("Cem")});
    EXPECT_TRUE(w.spOgretmenler()->isChecked(1, 1));

    // Without a ticked teacher the current one prints, and is unticked afterwards.
    w.spOgretmenler()->setChecked(1, 1, false);
    w.spOgretmenler()->setChecked(2, 1, false);
    // With no tick left, the current row decides who is printed, so the cell is moved to Ayşe; the
    // printing before had ended with Cem.
    w.spOgretmenler()->goToCell(1, 2);
    // Collecting the pages directly opens no preview, so no timer is needed to close one.
    report::Collector toplayici = AR_BosListe();
    EXPECT_EQ(w.ListeleriTopla(toplayici), 1);
    EXPECT_EQ(toplayici.pageCount(), 1);
    EXPECT_FALSE(w.spOgretmenler()->isChecked(1, 1));

    // With no form type ticked nothing is printed and the clerk is told.
    for (int r = 1; r <= 7; ++r)
        w.spFormlar()->setChecked(r, 1, false);
    m_diyalog.clear();
    // No timer is waiting to close a preview this time: if one opened, this click would not
    // return. The form types are read at the moment of printing, as no click signal was sent after
    // unticking them.
    w.findChild<QPushButton*>(QStringLiteral("cmdYazdir"))->click();
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Information);
}

}  // namespace
}  // namespace nuvri::test
