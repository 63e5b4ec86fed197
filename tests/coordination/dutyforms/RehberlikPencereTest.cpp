// The daily guidance form window: what it loads, the list screen, the options file on the way
// back, and how it looks.
#include "coordination/dutyforms/rehberlik_formu.h"

#include "platform/grid/SpreadGrid.h"
#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Drives the real window by object name, as a user would: rows go into the database first, the
// window is built over them, and the grids, screens and options file are read back. The alias adds
// nothing to the shared fixture; it gives these tests a suite name of their own.
class RehberlikPencereTesti : public RehberlikTesti {};

TEST_F(RehberlikPencereTesti, ListsTheTickedTeachersVisitsAndSavesTheOptionsOnTheWayBack)
{
    // Seeding has to come before the window is built, because the window reads its teachers while
    // it loads.
    koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Elektrik"), QStringLiteral("ali@okul"));
    koordinator(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Bilişim"));
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 2, 1);
    ogrenciler(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), 1, 10);
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("05.03.2024"));
    ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), QStringLiteral("06.03.2024"));

    rehberlik_formu w;
    w.show();
    auto* v2 = w.findChild<grid::SpreadGrid*>(QStringLiteral("V2"));
    auto* v1 = w.findChild<grid::SpreadGrid*>(QStringLiteral("V1"));
    // findChild gives null when no child has that name and type, so the test stops here before the
    // pointers are used.
    ASSERT_TRUE(v2 && v1);
    ASSERT_EQ(v2->maxRows(), 2);
    EXPECT_EQ(v2->text(1, 2), QStringLiteral("Ali"));
    EXPECT_EQ(v2->text(1, 5), QStringLiteral("ali@okul"));
    EXPECT_TRUE(v2->text(1, 6).endsWith(QStringLiteral("AliKayaGunlukRehberlikFormu.PDF")));
    // The workplace grid holds only the first teacher's place, without a click: Gama belongs to
    // the second teacher and is absent. The 2 in column 3 is the student count seeded for Alfa.
    ASSERT_EQ(v1->maxRows(), 1);
    EXPECT_EQ(v1->text(1, 2), QStringLiteral("Alfa"));
    EXPECT_EQ(v1->text(1, 3), QStringLiteral("2"));

    // The period has to hold both visits, 5 and 6 March, or the list screen would have fewer than
    // two rows.
    w.findChild<QDateEdit*>(QStringLiteral("txtBaslamaTarihi"))->setDate(QDate(2024, 3, 1));
    w.findChild<QDateEdit*>(QStringLiteral("txtBitisTarihi"))->setDate(QDate(2024, 3, 31));
    // Column 1 is the tick box and rows count from 1.
    v2->setChecked(1, 1, true);
    v2->setChecked(2, 1, true);
    w.findChild<QPushButton*>(QStringLiteral("CmdGoster"))->click();
    auto* ekranlar = w.findChild<QStackedWidget*>();
    EXPECT_EQ(ekranlar->currentWidget()->objectName(), QStringLiteral("fraListe"));
    auto* liste = w.findChild<grid::SpreadGrid*>(QStringLiteral("sprListe"));
    ASSERT_EQ(liste->maxRows(), 2);
    EXPECT_EQ(liste->text(1, 2), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(liste->text(1, 5), QStringLiteral("05.03.2024"));
    EXPECT_EQ(liste->text(2, 3), QStringLiteral("Gama"));
    // Only the length of column 7 is checked, since its value is made during the run.
    EXPECT_EQ(liste->text(1, 7).size(), 10);

    // The layout choice enables its own boxes.
    auto* ogrenci = w.findChild<QCheckBox*>(QStringLiteral("CHK_OGRENCI_CIKSIN"));
    auto* sayfa2 = w.findChild<QCheckBox*>(QStringLiteral("CHK_SAYFA_BASI_2"));
    EXPECT_TRUE(ogrenci->isEnabled());
    EXPECT_FALSE(sayfa2->isEnabled());
    // Radio buttons of one group exclude each other, so choosing this one drops the first layout
    // and swaps which box is enabled.
    w.findChild<QRadioButton*>(QStringLiteral("OPT_LISTE_TIPI_2"))->setChecked(true);
    EXPECT_FALSE(ogrenci->isEnabled());
    EXPECT_TRUE(sayfa2->isEnabled());

    w.findChild<QCheckBox*>(QStringLiteral("CHK_MUDUR"))->setChecked(true);
    w.findChild<QPlainTextEdit*>(QStringLiteral("TXT_ACIKLAMA"))->setPlainText(QStringLiteral("Bir\nİki"));
    // Both options are set before this click, because going back is what writes the file.
    w.findChild<QPushButton*>(QStringLiteral("cmdGeriDon"))->click();
    EXPECT_EQ(ekranlar->currentWidget()->objectName(), QStringLiteral("fraBilgiler"));
    QFile f(RehberlikAyarDosyasi());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The line break in the text is stored as a space, so the text keeps to one line of the file.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("1\nBir İki\n"));

    // The window is closed from the list screen this time, after a second pass through the list.
    w.findChild<QPushButton*>(QStringLiteral("CmdGoster"))->click();
    w.reject();
}

}  // namespace
}  // namespace nuvri::test

namespace nuvri::test {
namespace {

TEST_F(RehberlikPencereTesti, ADatabaseFailureIsShownInTheErrorBoxAndTheWindowGoesOn)
{
    koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"));
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 1, 1);
    // The table goes before the window exists, so the failure falls in the load itself.
    db().execute(QStringLiteral("DROP TABLE Koord_GorevGiris_Cizelgesi"));
    // The answer must be queued first: the constructor already shows the message, and show() is
    // not called here.
    m_diyalog.queueAnswer(ui::Answer::Ok);
    rehberlik_formu w;
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.messages().at(0).message.buttons, ui::Buttons::OkCancel);
    EXPECT_TRUE(m_diyalog.messages().at(0).message.text.contains(QStringLiteral("Form_Load")));
    // What was read before the failure is there.
    EXPECT_EQ(w.findChild<grid::SpreadGrid*>(QStringLiteral("V2"))->maxRows(), 1);
    // Teachers and workplaces are both filled, so the failed read came after them and did not undo
    // them.
    EXPECT_EQ(w.findChild<grid::SpreadGrid*>(QStringLiteral("V1"))->maxRows(), 1);
    w.reject();
}

}  // namespace
}  // namespace nuvri::test
