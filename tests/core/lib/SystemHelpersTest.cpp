/*
 * Checks the version prefix on window titles, the cutting of text at a NUL, the computer name, the
 * busy cursor's depth and the program number, with scripted dialogs standing in for the screen
 * where the cursor is counted.
 */
#include "core/lib/SystemHelpers.h"

#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSysInfo>
#include <QWidget>

namespace nuvri {
namespace {

// The application version is shared by the whole process, so it is saved before each test and put
// back after, or later tests in the same run would see 3.2.17.
class SurumTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_eski = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("3.2.17"));
    }
    void TearDown() override { QCoreApplication::setApplicationVersion(m_eski); }

private:
    QString m_eski;
};

TEST_F(SurumTest, VersionPrefixIsAddedOnce)
{
    EXPECT_EQ(VersiyonOneki(), QStringLiteral("(3.2.17) "));
    QWidget pencere;
    pencere.setWindowTitle(QStringLiteral("SMS Ayarları"));
    BaslikVersiyonEkle(&pencere);
    // The second call must leave the title alone, not give "(3.2.17) (3.2.17) SMS Ayarları".
    BaslikVersiyonEkle(&pencere);
    EXPECT_EQ(pencere.windowTitle(), QStringLiteral("(3.2.17) SMS Ayarları"));
    // "(eski)" is not the current version, yet it too keeps the prefix from being added.
    EXPECT_EQ(BaslikVersiyonEkle(QStringLiteral("(eski) Başlık")), QStringLiteral("(eski) Başlık"));
    EXPECT_EQ(BaslikVersiyonEkle(QString()), QStringLiteral("(3.2.17) "));
}

TEST(NulaKadarAl, CutsAtTheFirstNul)
{
    // One character long, not empty: a QString can hold a NUL inside it.
    const QString nul(QChar(0));
    EXPECT_EQ(NulaKadarAl(QStringLiteral("PC01") + nul + QStringLiteral("artık")),
              QStringLiteral("PC01"));
    EXPECT_EQ(NulaKadarAl(nul), QString());
    EXPECT_EQ(NulaKadarAl(QStringLiteral("tamamı")), QStringLiteral("tamamı"));
}

TEST(BilgisayarAdi, TheHostNameOrQuestionMarks)
{
    const QString ad = BilgisayarAdi();
    const QString sistem = QSysInfo::machineHostName().trimmed();
    EXPECT_EQ(ad, sistem.isEmpty() ? QStringLiteral("????") : sistem);
}

TEST(Imlec, NormalEndsEveryHourglassCall)
{
    ui::ScriptedDialogs d;
    ui::ScopedDialogs kullan(d);
    ImlecBekle();
    ImlecBekle();
    EXPECT_EQ(d.busyDepth(), 2);
    // Calls are not paired: one takes the depth from 2 to 0, and another at 0 leaves it there.
    ImlecNormal();
    EXPECT_EQ(d.busyDepth(), 0);
    ImlecNormal();
    EXPECT_EQ(d.busyDepth(), 0);
}

TEST(ProgramNo, IsFifteen)
{
    EXPECT_EQ(gProgramNo(), QStringLiteral("15"));
}

}  // namespace
}  // namespace nuvri
