// The print frame of the grade entry window: the approval file written at print time, the
// option that shows the mail button, the boxes the layouts read at print time, and Form 8/c
// printed from the frame after the question about unsaved grades.
#include "students/grades/puan_bildirim_formu.h"

#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "students/grades/OnayForm8.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/students/grades/PuanTesti.h"
#include "tests/students/lists/ListeTesti.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nuvri::test::puan {
namespace {

class PuanPenceresi : public PuanTesti {};

TEST_F(PuanPenceresi, PrintingWritesTheApprovalFileAndTheLayoutsReadTheBoxesAtPrintTime)
{
    ogrenciEkle({"1", "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    // Has to be set before the window is built, since the window takes the principal's name from
    // the settings when it opens and the term sheets printed at the end still show that name.
    kurumAyarlari().gMudurAdi = QStringLiteral("Hüseyin Müdür");
    VeritabaniAc();
    puan_bildirim_formu w;
    QLineEdit* uye1 = w.findChild<QLineEdit*>(QStringLiteral("uye1"));
    ASSERT_NE(uye1, nullptr);
    EXPECT_EQ(uye1->text(), QString()) << "no file: empty boxes";
    // Opening the window must not create the file; only printing does.
    EXPECT_FALSE(QFile::exists(OnayDosyasi()));
    w.v2()->setChecked(1, 1, true);
    // setChecked is followed by an explicit call of the handler, which rebuilds the window's list
    // from the marks.
    w.IsaretDegisti(w.v2());
    ASSERT_EQ(w.liste().size(), 1);

    uye1->setText(QStringLiteral("Zeki Şef"));
    // Differs from the name in the settings on purpose, so each printed sheet shows which of the
    // two sources it used.
    w.findChild<QLineEdit*>(QStringLiteral("okul_muduru"))->setText(QStringLiteral("Yeni Müdür"));
    auto* mail = w.findChild<QPushButton*>(QStringLiteral("CMD_EPOSTA_GONDER"));
    w.findChild<QRadioButton*>(QStringLiteral("op8a"))->click();
    // isHidden tells whether the button itself was hidden. isVisible would be false throughout,
    // because the window is never shown in this test.
    EXPECT_FALSE(mail->isHidden());
    w.findChild<QRadioButton*>(QStringLiteral("op8d"))->click();
    EXPECT_TRUE(mail->isHidden());
    // One RaporAl both writes the approval file and opens the preview; the helper collects the
    // documents of the previews opened while the lambda runs.
    const QList<report::Document> d8 = GosterilenOnizlemeler([&] { w.RaporAl(); });
    ASSERT_EQ(d8.size(), 1);
    EXPECT_EQ(ogrenci::tumAlanlar(d8[0], "FLD_MUDUR"), ogrenci::metinler({"Yeni Müdür"}));
    const std::optional<OnayBilgileri> dosya = OnayBilgileriniOku();
    ASSERT_TRUE(dosya);
    EXPECT_EQ((*dosya)[Uye1], QStringLiteral("Zeki Şef"));
    // Opened without the text flag, so Qt leaves the line ends as they are in the file and the
    // pairs of carriage return and line feed can be counted.
    QFile f(OnayDosyasi());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\r\n"), 13);

    // The term sheets keep the principal loaded when the window opened.
    w.findChild<QRadioButton*>(QStringLiteral("op8a"))->click();
    // The box still reads "Yeni Müdür" here, yet the sheet must print the name from the settings.
    // The two kinds of document take the principal from different places.
    const QList<report::Document> d8a = GosterilenOnizlemeler([&] { w.RaporAl(); });
    ASSERT_EQ(d8a.size(), 1);
    EXPECT_EQ(ogrenci::tumAlanlar(d8a[0], "FLD_MUDUR"), ogrenci::metinler({"Hüseyin Müdür"}));
}

TEST_F(PuanPenceresi, Form8cFromThePrintFrameAsksAboutUnsavedTypingThenPrintsWhatIsStored)
{
    ogrenciEkle({"1", "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    VeritabaniAc();
    puan_bildirim_formu w;
    w.v2()->setChecked(1, 1, true);
    w.IsaretDegisti(w.v2());
    w.BeceriPuanlari();
    w.SprOgrenci()->setText(1, 5, QStringLiteral("85"));
    w.SprOgrenci()->goToCell(1, 5);
    w.SatirPuanlariniHesapla();
    // Marked as typed, as the grid's editor does.
    Q_EMIT w.SprOgrenci()->cellChanged(1, 5);
    ASSERT_TRUE(w.degisti());
    w.findChild<QRadioButton*>(QStringLiteral("op8c"))->click();

    // Cancel stops the print altogether and leaves the typed 85 and the changed mark, which is why
    // the next RaporAl asks again.
    m_diyalog.queueAnswer(ui::Answer::Cancel);
    EXPECT_TRUE(GosterilenOnizlemeler([&] { w.RaporAl(); }).isEmpty());
    EXPECT_EQ(w.SprOgrenci()->text(1, 5), QStringLiteral("85"));

    // No discards the typing: the grid is refilled from the table, which has no grade for this
    // student, so both the printed field and the cell are empty. The form prints stored grades,
    // never unsaved ones.
    m_diyalog.queueAnswer(ui::Answer::No);
    const QList<report::Document> d = GosterilenOnizlemeler([&] { w.RaporAl(); });
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(ogrenci::tumAlanlar(d[0], "FLD_A").value(0), QString());
    EXPECT_EQ(w.SprOgrenci()->text(1, 5), QString());
}

} // namespace
} // namespace nuvri::test::puan
