// The chart and list windows offscreen: registration, what their buttons fill (also without the
// lesson-hour file), the print options, the sort orders, the collector of the charts with student
// detail, and the previews they open.
#include "coordination/charts/CizelgePencereleri.h"
#include "coordination/charts/Frm_KoordinatorOgretmenGorevCizelgesi.h"
#include "coordination/charts/Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci.h"
#include "coordination/charts/Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1.h"
#include "coordination/charts/Frm_OgretmenIsletmeSemtListesi.h"
#include "coordination/charts/GorevliOgretmenler.h"
#include "coordination/charts/koordinator_ogretmen_takip_cizelgesi.h"
#include "coordination/charts/koordinator_ogretmen_takip_cizelgesi_A.h"
#include "coordination/charts/koordinator_ogretmenler.h"
#include "coordination/charts/ogretmengorev_gunlerini_gosterir_form.h"
#include "coordination/duty/GorevPencereleri.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PreviewWindow.h"
#include "tests/coordination/charts/CizelgeTestOrtami.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace nuvri::test {
namespace {

// The pages of the preview that `islem` opens modally; the preview is closed again.
report::Document onizlemeSayfalari(const std::function<void()>& islem)
{
    // The preview is modal, so islem() returns only once it is closed. The timer therefore has to
    // be running beforehand: it ticks inside the preview's own event loop, copies the document and
    // closes the window, which lets islem() go on.
    report::Document sayfalar;
    bool acildi = false;
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(10);
    QObject::connect(zamanlayici, &QTimer::timeout, zamanlayici, [&, zamanlayici] {
        // Ticks that come before the preview is up, or while some other modal widget is active,
        // fail the cast and simply wait for the next one.
        if (auto* p = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget())) {
            // Stopped before the close, so that no further tick can handle the same window a
            // second time.
            zamanlayici->stop();
            zamanlayici->deleteLater();
            // Copied while the preview still exists; the caller looks at the pages after the
            // window has been closed.
            sayfalar = p->document();
            acildi = true;
            p->close();
        }
    });
    zamanlayici->start();
    islem();
    // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    // Without a preview the caller gets an empty document.
    EXPECT_TRUE(acildi) << "no preview";
    return sayfalar;
}

// Gathers the texts of one field over the whole document, page by page, into a flat list. A field
// that was printed blank adds an empty string, while a field that was not printed adds nothing, so
// QStringList{QString()} and an empty list are different results.
QStringList metinler(const report::Document& d, const QString& alan)
{
    QStringList l;
    for (const report::Page& p : d.pages())
        for (const report::PageItem* i : p.findAll(alan))
            l << i->text;
    return l;
}

// Finds a child by type and object name at any depth. A missing child is recorded as a failure but
// the test runs on with a null pointer, so a caller that dereferences the result directly relies
// on the name being right. The names have to be Latin-1.
template <typename T>
T* bul(QWidget& w, const char* ad)
{
    T* c = w.findChild<T*>(QString::fromLatin1(ad));
    EXPECT_NE(c, nullptr) << ad;
    return c;
}

// click() runs the connected slots before it returns. A button that opens a preview therefore
// blocks here, and such clicks are wrapped in onizlemeSayfalari.
void tikla(QWidget& w, const char* ad)
{
    if (auto* d = bul<QPushButton>(w, ad))
        d->click();
}

// Gives each test the same small school: two teachers, two workplaces, three students and three
// weekly plans. Most expected row counts, hours and orders below are worked out from this data, so
// a change to one row here shifts the results of many tests.
class CizelgePencereleriTest : public CizelgeTesti {
protected:
    void SetUp() override
    {
        CizelgeTesti::SetUp();
        PencereKayitlariniTemizle();
        // 4 March 2025 is a Tuesday, the weekday of Ayşe's only visit to Beta. Charts that go by
        // dates must therefore drop that visit, while charts that go by weekdays keep it.
        takvim({{QDate(2025, 3, 4), u'T'}});
        ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Bilişim"));
        ogretmen(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Elektrik"));
        isletme(QStringLiteral("Alfa"), QStringLiteral("0212 111"), QString(), QStringLiteral("Çarşı Cd. 5"),
                QStringLiteral("Zeytinburnu"));
        isletme(QStringLiteral("Beta"), QString(), QString(), QStringLiteral("Pazar Sk. 1"), QStringLiteral("Adalar"));
        ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), QStringLiteral("Can"));
        // Two identical extra rows for Can, with the teacher he already has. Counts must still
        // take him once: Ayşe has 2 students, Can and Ece.
        ekKoordinator(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"));
        ekKoordinator(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"));
        ogrenci(QStringLiteral("2"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Beta"), QStringLiteral("Ece"));
        ogrenci(QStringLiteral("3"), QStringLiteral("Cem Ak"), QStringLiteral("Alfa"), QStringLiteral("Efe"));
        // Ayşe: Alfa on Monday 1-3 and Sunday 1, Beta on Tuesday 2; Cem: Alfa on Thursday 5-6.
        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                 {maske({1, 2, 3}), maske({}), maske({}), maske({}), maske({}), maske({}), maske({1})});
        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), {maske({}), maske({2})});
        haftalik(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Alfa"),
                 {maske({}), maske({}), maske({}), maske({5, 6})});
        // Derives the day marks from the masks: a day gets 'X' if at least one period is set, and
        // NULL otherwise, as the CASE has no ELSE. Only Monday, Tuesday, Thursday and Sunday are
        // handled, so a new plan on another weekday needs its own line here.
        db().execute(QStringLiteral(
            "UPDATE Koord_GorevGiris_Cizelgesi SET KG_Pazartesi = CASE WHEN KG_Program_Saati1 LIKE '%1%' THEN 'X' END, "
            "KG_Sali = CASE WHEN KG_Program_Saati2 LIKE '%1%' THEN 'X' END, "
            "KG_Persembe = CASE WHEN KG_Program_Saati4 LIKE '%1%' THEN 'X' END, "
            "KG_Pazar = CASE WHEN KG_Program_Saati7 LIKE '%1%' THEN 'X' END"));
    }
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        CizelgeTesti::TearDown();
    }
};

TEST_F(CizelgePencereleriTest, EveryWindowIsRegisteredUnderItsMenuName)
{
    GorevPencereleriniKaydet();
    for (const char* ad : {"ogretmengorev_günlerini_gosterir_form", "Frm_KoordinatorOgretmenGorevCizelgesi",
                           "Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci", "Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1",
                           "koordinator_ogretmenler", "koordinator_ogretmenler_1", "koordinator_ogretmen_takip_cizelgesi",
                           "koordinator_ogretmen_takip_cizelgesi_A", "Frm_OgretmenIsletmeSemtListesi"}) {
        SCOPED_TRACE(ad);
        // fromUtf8 matters because the first name contains a "ü". The window has no parent, so the
        // unique_ptr owns it and destroys it at the end of each round.
        const std::unique_ptr<QWidget> pencere(PencereOlustur(QString::fromUtf8(ad), nullptr));
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->objectName(), QString::fromUtf8(ad));
        VeritabaniAc();
    }
}

TEST_F(CizelgePencereleriTest, Form11ShowsTickedWorkplacesAndPrintsTodayAndTheDeputy)
{
    ogretmengorev_gunlerini_gosterir_form w;
    ASSERT_EQ(w.v1()->maxRows(), 2);
    EXPECT_EQ(w.v1()->text(1, 2), QStringLiteral("Alfa"));
    // A tick is the text "1" in column 1, so setting the cell stands in for the user's click. Only
    // Alfa is ticked, which gives two rows: Ayşe's and Cem's.
    w.v1()->setText(1, 1, QStringLiteral("1"));
    tikla(w, "Command2");
    ASSERT_EQ(w.v2()->maxRows(), 2);
    // The days take columns 3 to 9, Monday first. Ayşe's Alfa row is marked in 3 for Monday and 9
    // for Sunday, Cem's in 6 for Thursday.
    EXPECT_EQ(w.v2()->text(1, 3), QStringLiteral("A. Kaya"));
    EXPECT_EQ(w.v2()->text(1, 9), QStringLiteral("A. Kaya"));
    EXPECT_EQ(w.v2()->text(2, 6), QStringLiteral("C. Ak"));

    // Tick all, then the day table without Sunday: Ayşe's Alfa row ends on Monday.
    tikla(w, "picSelect2");
    w.sprGunler()->setText(7, 1, QStringLiteral("0"));
    tikla(w, "Command2");
    // Beta adds the third row, Ayşe's Tuesday.
    ASSERT_EQ(w.v2()->maxRows(), 3);
    EXPECT_TRUE(w.v2()->text(1, 9).isEmpty());
    // The end of period 3, the last of Monday's periods 1 to 3.
    EXPECT_EQ(w.v2()->text(1, 11), QStringLiteral("10:20"));

    tikla(w, "devam");
    auto* panel = bul<QWidget>(w, "Frame3");
    // isHidden() and not isVisible(): the window itself is never shown, so isVisible() would be
    // false even for an opened panel.
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(bul<QLineEdit>(w, "wduzenleyen")->text(), QStringLiteral("Zehra Yardımcı"));
    const QString bugun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    report::Document d = onizlemeSayfalari([&] { tikla(w, "Command3"); });
    EXPECT_EQ(metinler(d, QStringLiteral("lbl_tarih")), QStringList{bugun});
    EXPECT_EQ(metinler(d, QStringLiteral("lbl_krdmudur_yrd")), QStringList{QStringLiteral("Zehra Yardımcı")});
    EXPECT_EQ(metinler(d, QStringLiteral("FLD_SIRA")).size(), 3);

    // Edited options print as edited; the detailed list with its classes.
    bul<QLineEdit>(w, "wduzenleyen")->setText(QStringLiteral("Başka Biri"));
    bul<QCheckBox>(w, "Check1")->setChecked(true);
    d = onizlemeSayfalari([&] { tikla(w, "Command3"); });
    EXPECT_EQ(metinler(d, QStringLiteral("lbl_krdmudur_yrd")), QStringList{QStringLiteral("Başka Biri")});
    EXPECT_EQ(metinler(d, QStringLiteral("FLD_SINIF")), (QStringList{QStringLiteral("11-A"), QStringLiteral("11-A")}));
    tikla(w, "Command4");
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(CizelgePencereleriTest, DutyChartWindowFillsOnOpeningAndPrintsItsGrid)
{
    Frm_KoordinatorOgretmenGorevCizelgesi w;
    // The constructor has already filled the grid, no button is needed. There is one row for each
    // teacher and workplace pair: Ayşe with Alfa and Beta, Cem with Alfa.
    ASSERT_EQ(w.SPR_OGRETMENLER()->maxRows(), 3);
    EXPECT_EQ(w.SPR_OGRETMENLER()->text(1, 1), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(w.SPR_OGRETMENLER()->text(1, 2), QStringLiteral("2"));  // Can counted once
    // Ayşe's periods over both workplaces: 3 on Monday, 1 on Sunday and 1 on Tuesday make 5.
    EXPECT_EQ(w.SPR_OGRETMENLER()->text(1, 3), QStringLiteral("5"));
    EXPECT_EQ(w.TXT_TARIH()->date(), QDate::currentDate());
    // A date other than the default shows that the print takes its date from this field and not
    // from the clock.
    w.TXT_TARIH()->setDate(QDate(2025, 3, 15));
    const report::Document d = onizlemeSayfalari([&] { tikla(w, "CMD_YAZDIR"); });
    EXPECT_EQ(metinler(d, QStringLiteral("FLD_TARIH")), QStringList{QStringLiteral("15.03.2025")});
    EXPECT_EQ(metinler(d, QStringLiteral("FLD_ISLETME")),
              (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Alfa")}));
}

TEST_F(CizelgePencereleriTest, DistrictListSortsFourWaysAndPrintsInTheGridsOrder)
{
    Frm_OgretmenIsletmeSemtListesi w;
    struct Durum {
        int secenek;
        QStringList ogretmen;
        QStringList isletme;
    };
    const QString a = QStringLiteral("Ayşe Kaya"), c = QStringLiteral("Cem Ak");
    const QString alfa = QStringLiteral("Alfa"), beta = QStringLiteral("Beta");
    // With this data three of the options give the same order, so only option 1 can show that a
    // click really sorts again: it puts both Alfa rows first and moves Cem from row 3 to row 2.
    const Durum durumlar[] = {
        {0, {a, a, c}, {beta, alfa, alfa}},  // teacher, district (Adalar before Zeytinburnu)
        {1, {a, c, a}, {alfa, alfa, beta}},  // workplace, district, teacher
        {2, {a, a, c}, {beta, alfa, alfa}},  // district, teacher
        {3, {a, a, c}, {beta, alfa, alfa}},  // district, workplace, teacher
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.secenek);
        // click() also emits clicked(), as a user's choice does; setChecked() would not.
        w.OPT_SIRALAMA(d.secenek)->click();
        const report::Document belge = onizlemeSayfalari([&] { tikla(w, "CMD_YAZDIR"); });
        EXPECT_EQ(metinler(belge, QStringLiteral("FLD_OGRETMEN_ADISOYADI")), d.ogretmen);
        EXPECT_EQ(metinler(belge, QStringLiteral("FLD_ISLETME")), d.isletme);
    }
    // Cem's Thursday: the first day with its times on two lines.
    w.OPT_SIRALAMA(1)->click();
    EXPECT_EQ(w.SPR_OGRETMENLER()->text(2, 9), QStringLiteral("Perşembe"));
    // The start of period 5 and the end of period 6, the first and last of Cem's periods that day.
    EXPECT_EQ(w.SPR_OGRETMENLER()->text(2, 10), QStringLiteral("11:20\n12:50"));
}

TEST_F(CizelgePencereleriTest, StudentDetailChartCollectsTheTickedTeachersPages)
{
    Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci w;
    ASSERT_EQ(w.SPR_OGRETMENLER()->maxRows(), 2);
    EXPECT_EQ(w.LBL_ACIKLAMA()->text(), QStringLiteral("Ayşe Kaya"));
    ASSERT_EQ(w.SPR_ISLETMELER()->maxRows(), 2);  // Can once at Alfa, Ece at Beta
    // Each day comes with its number of periods: three on Monday, one on Sunday.
    EXPECT_EQ(w.SPR_ISLETMELER()->text(1, 8), QStringLiteral("Pzt(3) Pzr(1)"));
    EXPECT_EQ(w.SPR_ISLETMELER()->text(1, 9), QStringLiteral("1"));

    // Cem in focus; both teachers ticked: one collector with the pages of both.
    w.SPR_OGRETMENLER()->goToCell(2, 2);
    // Called directly, so that Cem's workplaces are on screen whether or not moving the cell fills
    // the lower grid by itself.
    w.IsletmeleriDoldur(2);
    tikla(w, "picSelect");
    const report::Document d = onizlemeSayfalari([&] { tikla(w, "CMD_YAZDIR"); });
    // One page for each ticked teacher, in the order of the teacher grid. Ayşe comes first
    // although Cem was in focus.
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(d.page(0).find(QStringLiteral("FLD_OGRETMEN_ADI_SOYADI"))->text, QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(d.page(1).find(QStringLiteral("FLD_OGRETMEN_ADI_SOYADI"))->text, QStringLiteral("Cem Ak"));
    EXPECT_EQ(d.page(1).find(QStringLiteral("FLD_OGRENCI_ADI_SOYADI"))->text, QStringLiteral("Efe Demir"));
    // The teacher in focus before is shown again.
    EXPECT_EQ(w.LBL_ACIKLAMA()->text(), QStringLiteral("Cem Ak"));

    // Nobody ticked: the collector shows what it holds, which is nothing.
    tikla(w, "picDeselect");
    // The preview must open even with nothing to show: onizlemeSayfalari fails the test if none
    // appears, so this checks an opened preview with zero pages.
    EXPECT_EQ(onizlemeSayfalari([&] { tikla(w, "CMD_YAZDIR"); }).pageCount(), 0);
}

TEST_F(CizelgePencereleriTest, StudentDetailListShowsOnGosterAndPrintsEmptyBefore)
{
    Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1 w;
    // Opening the window lists nothing; the grid waits for CMD_GOSTER. Printing before that still
    // gives one page, only without rows.
    EXPECT_EQ(w.SPR_DETAY()->maxRows(), 0);
    report::Document d = onizlemeSayfalari([&] { tikla(w, "CMD_YAZDIR"); });
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_TRUE(metinler(d, QStringLiteral("FLD_SIRA")).isEmpty());

    tikla(w, "CMD_GOSTER");
    ASSERT_EQ(w.SPR_DETAY()->maxRows(), 3);
    // Sunday is shortened to "Pz" here but to "Pzr" in the chart with the collector. The two texts
    // are expected as they are, so they cannot share one constant.
    EXPECT_EQ(w.SPR_DETAY()->text(1, 10), QStringLiteral("Pzt(3) Pz(1)"));
    EXPECT_TRUE(w.SPR_DETAY()->text(1, 11).isEmpty());  // two weekdays
    // A single weekday has one pair of times to show: the start and end of period 2. Can's row
    // above has two days and leaves the cell empty.
    EXPECT_EQ(w.SPR_DETAY()->text(2, 11), QStringLiteral("08:50\n09:30"));  // Beta on Tuesday only
    // The list type is changed after filling and CMD_GOSTER is not pressed again, so the print has
    // to work from the rows already in the grid.
    w.OPT_LISTE_TURU(1)->click();
    d = onizlemeSayfalari([&] { tikla(w, "CMD_YAZDIR"); });
    EXPECT_EQ(metinler(d, QStringLiteral("FLD_OGRENCI_ADISOYADI")),
              (QStringList{QStringLiteral("Can Demir"), QStringLiteral("Ece Demir"), QStringLiteral("Efe Demir")}));
}

TEST_F(CizelgePencereleriTest, TeachersSentWeeklyWindowListsTheRangeAndPrintsTheTickedRows)
{
    koordinator_ogretmenler w;
    // Monday to Sunday of one week, so each weekly plan falls into the range exactly once.
    bul<QDateEdit>(w, "Tarih1")->setDate(QDate(2025, 3, 3));
    bul<QDateEdit>(w, "Tarih2")->setDate(QDate(2025, 3, 9));
    tikla(w, "GOSTER");
    grid::SpreadGrid* g = w.v1();
    // Ayşe's Alfa, Beta and total, then Cem's Alfa and total.
    ASSERT_EQ(g->maxRows(), 5);
    EXPECT_EQ(g->text(1, 5), QStringLiteral("3"));  // Monday; Sunday is a day off
    EXPECT_EQ(g->text(2, 5), QStringLiteral("0"));  // Tuesday the 4th is a holiday
    // Ayşe's total row: 3 periods at Alfa plus 0 at Beta.
    EXPECT_EQ(g->text(3, 7), QStringLiteral("3"));
    EXPECT_EQ(g->text(5, 3), QStringLiteral("TOPLAM"));

    // Rows 1, 3 and 4 stay ticked and are the ones expected in print. Ayşe's total remains "3
    // Saat" in any case, since the unticked Beta row holds 0.
    g->setText(2, 1, QStringLiteral("0"));
    g->setText(5, 1, QStringLiteral("0"));  // Cem's total row
    tikla(w, "devam");
    bul<QLineEdit>(w, "wdonem")->setText(QStringLiteral("II."));
    const report::Document d = onizlemeSayfalari([&] { tikla(w, "Command4"); });
    EXPECT_EQ(metinler(d, QStringLiteral("TXT_ISLETME")),
              (QStringList{QStringLiteral("Alfa"), QStringLiteral("TOPLAM"), QStringLiteral("Alfa")}));
    EXPECT_EQ(metinler(d, QStringLiteral("TXT_TOPLAM")),
              (QStringList{QStringLiteral("3 Saat"), QStringLiteral("3 Saat"), QStringLiteral("2 Saat")}));
    EXPECT_EQ(metinler(d, QStringLiteral("Field13")), QStringList{QStringLiteral("Zehra Yardımcı")});

    // A range reaching outside the school year is refused, naming the month; the grid is empty.
    m_diyalog.clear();
    bul<QDateEdit>(w, "Tarih2")->setDate(QDate(2025, 11, 2));
    tikla(w, "GOSTER");
    // The five rows of the first listing must go as well; a refused range may not leave old
    // results on screen.
    EXPECT_EQ(g->maxRows(), 0);
    // An ASSERT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.messages().front().message.text.contains(QStringLiteral("Kasım")));
}

TEST_F(CizelgePencereleriTest, TeachersSentDatedWindowTogglesTheTicks)
{
    // Year and month are set before the window is created, because its label and rows are checked
    // right after construction with no button pressed.
    oturum().gIslemYili = 2025;
    oturum().gIslemAyi = 3;
    // The last value is the length of the visit as hours and minutes, not a decimal fraction:
    // 09:00 to 10:45 is "01,45".
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("05.03.2025"),
            QStringLiteral("09:00"), QStringLiteral("10:45"), QStringLiteral("01,45"));
    ziyaret(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), QStringLiteral("12.03.2025"),
            QStringLiteral("13:00"), QStringLiteral("14:30"), QStringLiteral("01,30"));
    koordinator_ogretmenler_1 w;
    EXPECT_EQ(bul<QLabel>(w, "SECILEN_AY")->text(), QStringLiteral("2025/Mart"));
    grid::SpreadGrid* g = w.v1();
    ASSERT_EQ(g->maxRows(), 3);
    // The total has to carry minutes into hours: 01,45 and 01,30 give 2 hours and 75 minutes, so
    // 03:15.
    EXPECT_EQ(g->text(3, 7), QStringLiteral("03:15 saat"));
    auto* tumu = bul<QPushButton>(w, "Command3");
    tumu->click();  // the first click unticks every row
    EXPECT_EQ(g->text(1, 1), QStringLiteral("0"));
    // The caption names what the next click will do. It is compared exactly, with the mnemonic "&"
    // and the two trailing spaces.
    EXPECT_EQ(tumu->text(), QStringLiteral("Tümü İş&aretli  "));
    tumu->click();
    // Row 3 is the total, so ticking all covers total rows too; its text is needed in the print
    // below.
    EXPECT_EQ(g->text(3, 1), QStringLiteral("1"));
    EXPECT_EQ(tumu->text(), QStringLiteral("Tümü İş&aretsiz"));
    tikla(w, "devam");
    const report::Document d = onizlemeSayfalari([&] { tikla(w, "Command4"); });
    EXPECT_EQ(metinler(d, QStringLiteral("TXT_TOPLAM")).last(), QStringLiteral("03 Saat\n15 Dakika"));
}

TEST_F(CizelgePencereleriTest, FollowUpWindowListsTripsAndEnterInTheSecondDateShowsThem)
{
    koordinator_ogretmen_takip_cizelgesi w;
    EXPECT_EQ(w.v1()->maxRows(), 0);
    w.Tarih1()->setDate(QDate(2025, 3, 3));
    w.Tarih2()->setDate(QDate(2025, 3, 9));
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and the grid is filled when the call returns.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.Tarih2(), &enter);
    // "Haftalık": Ayşe's Monday and Sunday at Alfa, Tuesday at Beta; Cem's Thursday.
    ASSERT_EQ(w.v1()->maxRows(), 4);
    EXPECT_EQ(w.v1()->text(1, 6), QStringLiteral("Pazartesi"));
    EXPECT_EQ(w.v1()->text(4, 11), QStringLiteral("Elektrik"));

    bul<QRadioButton>(w, "OpTarih")->click();
    tikla(w, "Command5");
    // "Tarih Aralığı": Monday the 3rd, Thursday the 6th, Sunday the 9th is a day off; the
    // Tuesday a holiday.
    QStringList gunler;
    // Grid rows count from 1 to maxRows() inclusive.
    for (int r = 1; r <= w.v1()->maxRows(); ++r)
        gunler << w.v1()->text(r, 6);
    EXPECT_EQ(gunler, (QStringList{QStringLiteral("03.03.2025"), QStringLiteral("06.03.2025")}));

    tikla(w, "devam");
    bul<QCheckBox>(w, "CHK_IMZA")->setChecked(true);
    const report::Document d = onizlemeSayfalari([&] { tikla(w, "Command3"); });
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(d.page(0).paper.orientation, report::Orientation::Landscape);
    EXPECT_EQ(metinler(d, QStringLiteral("Label8")), QStringList{QStringLiteral("Tarih")});
}

TEST_F(CizelgePencereleriTest, SignatureWindowClearsAColumnForHandwriting)
{
    koordinator_ogretmen_takip_cizelgesi_A w;
    ASSERT_EQ(w.V2()->maxRows(), 2);
    w.txtTarih()->setDate(QDate(2025, 3, 3));
    EXPECT_EQ(bul<QLabel>(w, "lbl_GunAdi")->text(), QStringLiteral("Pazartesi"));
    tikla(w, "Command5");
    // The 3rd is a Monday, and only Ayşe's Alfa plan has periods on that day.
    ASSERT_EQ(w.v1()->maxRows(), 1);
    EXPECT_EQ(w.v1()->text(1, 9), QStringLiteral("08:00"));
    // Empties column 9 only, the departure time; column 10 beside it must keep its value.
    tikla(w, "temizle_0");
    EXPECT_TRUE(w.v1()->text(1, 9).isEmpty());
    EXPECT_EQ(w.v1()->text(1, 10), QStringLiteral("10:20"));

    tikla(w, "devam");
    EXPECT_EQ(bul<QLineEdit>(w, "Text1")->text(), QStringLiteral("03.03.2025"));
    report::Document d = onizlemeSayfalari([&] { tikla(w, "Command7"); });
    // One printed field with no text, which leaves room to write by hand. The planned time in
    // TXT_PRG1 is still 08:00, so clearing the departure does not touch the plan.
    EXPECT_EQ(metinler(d, QStringLiteral("TXT_GIDIS_SAATI")), QStringList{QString()});
    EXPECT_EQ(metinler(d, QStringLiteral("TXT_PRG1")), QStringList{QStringLiteral("08:00")});
    EXPECT_EQ(metinler(d, QStringLiteral("TXT_GUN")), QStringList{QStringLiteral("Pazartesi")});

    // The plain list prints the teachers, whatever the trip grid holds.
    bul<QRadioButton>(w, "Option1")->click();
    d = onizlemeSayfalari([&] { tikla(w, "Command7"); });
    EXPECT_EQ(metinler(d, QStringLiteral("FLD_ADSOYAD")),
              (QStringList{QStringLiteral("Ayşe Kaya"), QStringLiteral("Cem Ak")}));
}

// Without the lesson-hour file the periods have no clock times: every chart still lists the days
// its masks mark, with empty times, on screen and in print.
TEST_F(CizelgePencereleriTest, WithoutTheLessonHourFileTheChartsListTheMarkedDaysWithEmptyTimes)
{
    // The fixture's SetUp wrote this file. remove() returns false for a file that is not there, so
    // the assertion also confirms the path.
    ASSERT_TRUE(QFile::remove(oturum().gProgramYolu + QStringLiteral("/") +
                              QString::fromUtf16(kGorevSaatleriDosyasi)));
    // The times are still in memory after the file is gone; only a reload empties them. Period 1
    // is then checked, because otherwise the charts below would be tested with times.
    SabitBilgileriYukle();
    ASSERT_TRUE(dersSaatiTablosu().gDersBaslamaSaati[1].isEmpty());

    // A grid's rows as "day|times": the day cell and the time cells run together, trimmed.
    const auto satirlar = [](const grid::SpreadGrid& g, const std::function<QString(int)>& gun,
                             std::initializer_list<int> saatler) {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) {
            QString zaman;
            for (int k : saatler)
                zaman += g.text(r, k);
            l << gun(r) + u'|' + zaman.trimmed();
        }
        return l;
    };
    const QStringList gunAdlari{QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
                                QStringLiteral("Çarşamba"),  QStringLiteral("Perşembe"),
                                QStringLiteral("Cuma"),      QStringLiteral("Cumartesi"),
                                QStringLiteral("Pazar")};
    // Each case opens its own window when oku is called, after the times have been emptied, so no
    // case sees the grid or options of another.
    struct Cizelge {
        const char* ad;
        std::function<QStringList()> oku;
        QStringList beklenen;
    };
    const Cizelge cizelgeler[] = {
        {"takip, Haftalık",
         [&] {
             koordinator_ogretmen_takip_cizelgesi w;
             w.Tarih1()->setDate(QDate(2025, 3, 3));
             w.Tarih2()->setDate(QDate(2025, 3, 9));
             tikla(w, "Command5");
             return satirlar(*w.v1(), [&](int r) { return w.v1()->text(r, 6); }, {7, 8, 9, 10});
         },
         {QStringLiteral("Pazartesi|"), QStringLiteral("Pazar|"), QStringLiteral("Salı|"),
          QStringLiteral("Perşembe|")}},
        {"takip, Tarih Aralığı",
         [&] {
             koordinator_ogretmen_takip_cizelgesi w;
             w.Tarih1()->setDate(QDate(2025, 3, 3));
             w.Tarih2()->setDate(QDate(2025, 3, 9));
             bul<QRadioButton>(w, "OpTarih")->click();
             tikla(w, "Command5");
             return satirlar(*w.v1(), [&](int r) { return w.v1()->text(r, 6); }, {7, 8, 9, 10});
         },
         {QStringLiteral("03.03.2025|"), QStringLiteral("06.03.2025|")}},
        {"imza",
         [&] {
             koordinator_ogretmen_takip_cizelgesi_A w;
             w.txtTarih()->setDate(QDate(2025, 3, 3));
             tikla(w, "Command5");
             return satirlar(*w.v1(), [&](int r) { return w.v1()->text(r, 6); }, {7, 8, 9, 10});
         },
         {QStringLiteral("03.03.2025|")}},
        {"semt listesi",
         [&] {
             // Filled on opening, with Beta first because Adalar sorts before Zeytinburnu. Ayşe's
             // Alfa row names Monday alone, as this list shows just the first day of a plan.
             Frm_OgretmenIsletmeSemtListesi w;
             return satirlar(*w.SPR_OGRETMENLER(),
                             [&](int r) { return w.SPR_OGRETMENLER()->text(r, 9); }, {10});
         },
         {QStringLiteral("Salı|"), QStringLiteral("Pazartesi|"), QStringLiteral("Perşembe|")}},
        {"Form 11",
         [&] {
             ogretmengorev_gunlerini_gosterir_form w;
             // The workplaces must be ticked before Command2 lists their teachers.
             tikla(w, "picSelect2");
             tikla(w, "Command2");
             const auto gunler = [&](int r) {
                 QStringList g;
                 // Day d stands in column d + 2, while gunAdlari counts from 0. Marks in columns 3
                 // and 9 become "Pazartesi-Pazar".
                 for (int d = 1; d <= 7; ++d)
                     if (!w.v2()->text(r, d + 2).isEmpty())
                         g << gunAdlari.at(d - 1);
                 return g.join(u'-');
             };
             return satirlar(*w.v2(), gunler, {10, 11});
         },
         {QStringLiteral("Pazartesi-Pazar|"), QStringLiteral("Perşembe|"),
          QStringLiteral("Salı|")}},
    };
    for (const Cizelge& c : cizelgeler) {
        SCOPED_TRACE(c.ad);
        EXPECT_EQ(c.oku(), c.beklenen);
    }

    // The follow-up chart prints its rows, the planned and departure times empty.
    koordinator_ogretmen_takip_cizelgesi w;
    w.Tarih1()->setDate(QDate(2025, 3, 3));
    w.Tarih2()->setDate(QDate(2025, 3, 9));
    tikla(w, "Command5");
    tikla(w, "devam");
    const report::Document d = onizlemeSayfalari([&] { tikla(w, "Command3"); });
    EXPECT_EQ(metinler(d, QStringLiteral("TXT_GUN_TARIH")),
              (QStringList{QStringLiteral("Pazartesi"), QStringLiteral("Pazar"),
                           QStringLiteral("Salı"), QStringLiteral("Perşembe")}));
    // Four empty strings, not an empty list: each of the four rows must still print its time
    // fields.
    EXPECT_EQ(metinler(d, QStringLiteral("TXT_PRG1")), QStringList(4, QString()));
    EXPECT_EQ(metinler(d, QStringLiteral("TXT_GIDIS_SAATI")), QStringList(4, QString()));
}

}  // namespace
}  // namespace nuvri::test
