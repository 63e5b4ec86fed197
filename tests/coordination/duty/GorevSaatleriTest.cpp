// The lesson-hour file and its window: normalising typed times, the checks before a save, the
// file written and read back, and the period table taken from its first 15 lines.
#include "coordination/duty/FRM_GOREVSAATI_GIRISI.h"
#include "coordination/duty/GorevSaatleri.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Keyboard.h"
#include "tests/coordination/GorevTestOrtami.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Returns the raw bytes of a file, or "<yok>" if it cannot be opened, so that a missing file does
// not compare equal to an empty one.
QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// Replaces the file's contents. It is opened without text mode, so line ends are written exactly
// as given, and it is closed when the function returns.
void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// Covers the rule for typed times: blanks are trimmed, four digits are split into hour and minute,
// fewer digits are read as an hour and get ":00", and text with a colon is left alone. Hence "930"
// becomes "930:00" and is not taken for 9:30; the check before the save refuses it.
TEST(GorevSaatleri, SaatDuzenleNormalisesTypedTimes)
{
    const std::pair<QString, QString> durumlar[] = {
        {QStringLiteral("9"), QStringLiteral("09:00")},    {QStringLiteral("0830"), QStringLiteral("08:30")},
        {QStringLiteral("14"), QStringLiteral("14:00")},   {QStringLiteral(" 8 "), QStringLiteral("08:00")},
        {QStringLiteral("930"), QStringLiteral("930:00")}, {QStringLiteral("9:30"), QStringLiteral("9:30")},
        {QStringLiteral("10:15"), QStringLiteral("10:15")}, {QString(), QString()},
    };
    for (const auto& [girdi, sonuc] : durumlar) {
        SCOPED_TRACE(girdi.toStdString());
        EXPECT_EQ(SaatDuzenle(girdi), sonuc);
    }
}

// Each case goes through the same normalising as a save before it is checked. The first is
// accepted: its empty middle row is allowed, and "0920" and "10" become 09:20 and 10:00. The
// others must name the row, counted from 1, or the bad value; "9:30" fails because its hour lacks
// the leading zero.
TEST(GorevSaatleri, RowsThatTheLoaderWouldMisreadAreRefusedByName)
{
    const struct {
        std::vector<GorevSaatiSatiri> satirlar;
        const char* hata;  // a part of the message; null: accepted
    } durumlar[] = {
        {{{QStringLiteral("08:30"), QStringLiteral("09:10")}, {}, {QStringLiteral("0920"), QStringLiteral("10")}}, nullptr},
        {{{QStringLiteral("08:30"), QStringLiteral("09:10")}, {QStringLiteral("930"), QStringLiteral("10:00")}},
         "2. satırdaki başlangıç saati \"930:00\""},
        {{{QStringLiteral("9:30"), QStringLiteral("10:10")}}, "1. satırdaki başlangıç saati \"9:30\""},
        {{{QStringLiteral("08:30"), QString()}}, "1. satırın bitiş saati eksik"},
        {{{QString(), QStringLiteral("09:10")}}, "1. satırın başlangıç saati eksik"},
        {{{QStringLiteral("24:00"), QStringLiteral("24:40")}}, "\"24:00\" geçerli bir saat değil"},
    };
    for (const auto& d : durumlar) {
        std::vector<GorevSaatiSatiri> satirlar = d.satirlar;
        for (GorevSaatiSatiri& s : satirlar)
            s = {SaatDuzenle(s.baslangic), SaatDuzenle(s.bitis)};
        const std::optional<QString> hata = GorevSaatleriHatasi(satirlar);
        if (!d.hata) {
            // The message is dereferenced only when the expectation fails, which is when there is
            // an error text to show.
            EXPECT_FALSE(hata.has_value()) << hata->toStdString();
            continue;
        }
        ASSERT_TRUE(hata.has_value()) << d.hata;
        EXPECT_TRUE(hata->contains(QString::fromUtf8(d.hata))) << hata->toStdString();
    }
}

// Supplies the path that the save itself uses, so the tests look at the same file as the code.
class GorevSaatleriTest : public GorevTesti {
protected:
    QString yol() const { return GorevSaatleriDosyaYolu(); }
};

TEST_F(GorevSaatleriTest, SavedRowsComeBackInOrderAndFillThePeriodTable)
{
    std::vector<GorevSaatiSatiri> satirlar{{QStringLiteral("0830"), QStringLiteral("0910")},
                                           {QStringLiteral("9"), QStringLiteral("0940")},
                                           {},
                                           {QStringLiteral("10:00"), QStringLiteral("10:40")},
                                           {},
                                           {}};
    ASSERT_TRUE(GorevSaatleriKaydet(satirlar));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    // Empty rows inside stay as empty periods; those after the last filled row are not written.
    EXPECT_EQ(dosyaIcerigi(yol()), QByteArray("08:30\t09:10\n09:00\t09:40\n\t\n10:00\t10:40\n"));

    const std::vector<GorevSaatiSatiri> okunan = GorevSaatleriOku(yol());
    ASSERT_EQ(okunan.size(), 4u);
    EXPECT_EQ(okunan[1].baslangic, QStringLiteral("09:00"));
    EXPECT_EQ(okunan[3].bitis, QStringLiteral("10:40"));
    EXPECT_TRUE(okunan[2].bos());

    // The save reloaded the settings, so the period table holds the new times at once.
    const DersSaatiTablosu& t = dersSaatiTablosu();
    // The period table counts from 1 and the rows read from 0, so okunan[2] and period 3 are the
    // same empty line.
    EXPECT_EQ(t.gDersBaslamaSaati[1], QStringLiteral("08:30"));
    EXPECT_EQ(t.gDersBitisSaati[2], QStringLiteral("09:40"));
    EXPECT_TRUE(t.gDersBaslamaSaati[3].isEmpty());
    EXPECT_EQ(t.gDersBaslamaSaati[4], QStringLiteral("10:00"));
    // Periods past the end of the file are empty in the table and do not keep earlier times.
    EXPECT_TRUE(t.gDersBaslamaSaati[5].isEmpty());
}

TEST_F(GorevSaatleriTest, SeventeenLinesGiveFifteenPeriodsAndStayInTheFile)
{
    QByteArray icerik;
    // Writes the hours 07:00 to 23:00; arg() fills both %1 places, so i = 0 gives "07:00" and
    // "07:40".
    for (int i = 0; i < 17; ++i)
        icerik += QStringLiteral("%1:00\t%1:40\n").arg(i + 7, 2, 10, QLatin1Char('0')).toUtf8();
    dosyaYaz(yol(), icerik);
    GorevSaatleriniOku(yol());
    EXPECT_EQ(dersSaatiTablosu().gDersBaslamaSaati[15], QStringLiteral("21:00"));
    EXPECT_EQ(dersSaatiTablosu().gDersBitisSaati[15], QStringLiteral("21:40"));
    EXPECT_EQ(GorevSaatleriOku(yol()).size(), 17u);

    FRM_GOREVSAATI_GIRISI w;
    ASSERT_EQ(w.V1()->maxRows(), 17);
    EXPECT_EQ(w.V1()->text(17, 1), QStringLiteral("23:00"));
    w.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    // Saving from the window must write all 17 lines back unchanged and not cut the file to the 15
    // periods in use.
    EXPECT_EQ(dosyaIcerigi(yol()), icerik);
}

TEST_F(GorevSaatleriTest, RefusedSaveNamesTheRowAndLeavesTheFile)
{
    dosyaYaz(yol(), "08:00\t08:40\n");
    // A copy of the table from before the save, to show that a refused save does not load new
    // times.
    const DersSaatiTablosu once = dersSaatiTablosu();
    std::vector<GorevSaatiSatiri> satirlar{{QStringLiteral("08:30"), QStringLiteral("09:10")},
                                           {QStringLiteral("9:30"), QStringLiteral("10:10")}};
    EXPECT_FALSE(GorevSaatleriKaydet(satirlar));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(QStringLiteral("2. satırdaki başlangıç saati \"9:30\"")));
    // The first row was valid, yet nothing of it is written: one bad row refuses the whole save.
    EXPECT_EQ(dosyaIcerigi(yol()), QByteArray("08:00\t08:40\n"));
    EXPECT_EQ(dersSaatiTablosu().gDersBaslamaSaati[1], once.gDersBaslamaSaati[1]);

    oturum().gYazmaHakki = false;
    // These rows are valid, so this refusal can come only from the missing right to write.
    satirlar = {{QStringLiteral("08:30"), QStringLiteral("09:10")}};
    EXPECT_FALSE(GorevSaatleriKaydet(satirlar));
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(dosyaIcerigi(yol()), QByteArray("08:00\t08:40\n"));
}

TEST_F(GorevSaatleriTest, WindowNormalisesTypedTimesAndSavesTheGrid)
{
    FRM_GOREVSAATI_GIRISI w;
    grid::SpreadGrid* g = w.V1();
    EXPECT_EQ(g->maxRows(), 15);  // a missing file still leaves room for every period
    g->setText(1, 1, QStringLiteral("0830"));
    g->setText(1, 2, QStringLiteral("0910"));
    g->setText(2, 1, QStringLiteral("9:20"));
    g->setText(2, 2, QStringLiteral("1000"));
    w.Kaydet();
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("\"9:20\"")));
    // The refused save does not create the file, but the grid already shows the normalised times.
    EXPECT_FALSE(QFile::exists(yol()));
    EXPECT_EQ(g->text(1, 1), QStringLiteral("08:30"));  // shown as normalised

    // Correcting the one bad cell is enough; the empty rows below it are not written, so the file
    // has two lines.
    g->setText(2, 1, QStringLiteral("0920"));
    w.Kaydet();
    EXPECT_EQ(dosyaIcerigi(yol()), QByteArray("08:30\t09:10\n09:20\t10:00\n"));
    EXPECT_EQ(dersSaatiTablosu().gDersBitisSaati[2], QStringLiteral("10:00"));

    // Row insertion and deletion at the active row.
    g->goToCell(2, 1);
    // The new row goes in at the active row and pushes 09:20 down to row 3. The active row is then
    // the empty one, so deleting it restores the grid.
    w.SatirEkle();
    EXPECT_EQ(g->maxRows(), 16);
    EXPECT_TRUE(g->text(2, 1).isEmpty());
    EXPECT_EQ(g->text(3, 1), QStringLiteral("09:20"));
    w.SatirSil();
    EXPECT_EQ(g->maxRows(), 15);
    EXPECT_EQ(g->text(2, 1), QStringLiteral("09:20"));
}

TEST_F(GorevSaatleriTest, EnterOnTheFocusedButtonPressesIt)
{
    ui::installButtonKeys();  // as the program's start-up does
    FRM_GOREVSAATI_GIRISI w;
    w.V1()->setText(1, 1, QStringLiteral("08:30"));
    w.V1()->setText(1, 2, QStringLiteral("09:10"));
    w.show();
    // The window is made active first because a widget gets keyboard focus only in the active
    // window.
    QApplication::setActiveWindow(&w);
    auto* kayit = w.findChild<QPushButton*>(QStringLiteral("Command2"));
    kayit->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(kayit, &enter);
    // The written file is the proof that Return pressed the save button.
    EXPECT_EQ(dosyaIcerigi(yol()), QByteArray("08:30\t09:10\n"));
}

}  // namespace
}  // namespace nuvri::test
