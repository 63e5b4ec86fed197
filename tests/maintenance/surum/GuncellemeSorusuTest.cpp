// The updater's menu item: the question, the updater in the data root started with its key
// and the program number, the program ended; a missing updater is told.
#include "core/lib/IniFiles.h"
#include "core/lib/Shutdown.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/MenuCalistir.h"
#include "maintenance/surum/GuncellemeSorusu.h"
#include "maintenance/surum/SurumKaydi.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/platform/archive/ArchiveMaker.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <optional>

namespace nuvri::surum {
namespace {

// Each test queues an answer, calls GuncellemeSorusu and compares its return value with what the
// call left behind. The fixture catches those traces in three places: the dialogs in m_diyalog,
// the exit code in m_sonlanma, and a record file written by a shell script that stands in for
// update.exe. The script runs as a separate process, so a test must put it in place before the
// question is asked and then wait for its record. The session and the terminate handler are shared
// by the whole process, so SetUp sets them and TearDown puts them back.
class GuncellemeSorusuTesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        oturum() = OturumBilgisi();
        CalismaBaglamiKur(m_tmp.file(QStringLiteral("kok")));
        // Records the exit code instead of ending the test process.
        setTerminateHandler([this](int kod) { m_sonlanma = kod; });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must be gone before the fixture is destroyed.
        setTerminateHandler({});
        oturum() = OturumBilgisi();
    }

    // An updater that writes its folder and arguments into a file of the test.
    QString guncelleyiciKoy() const
    {
        const QString yol = oturum().gProgramYolu + QStringLiteral("/update.exe");
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The record holds one item per line: working folder, arguments, then the three
        // environment values. It is written under a .tmp name and moved into place at the end, so
        // a reader that finds the file finds it complete.
        f.write(test::shellScript("pwd > '" + kayit().toUtf8() + ".tmp'; printf '%s\\n' \"$@\" \"$NUVRI_ROOT\" "
                                  "\"$NUVRI_PROGRAMI\" \"$NUVRI_PROGRAM_SURUMU\" >> '" +
                                  kayit().toUtf8() + ".tmp'; mv '" + kayit().toUtf8() + ".tmp' '" +
                                  kayit().toUtf8() + "'"));
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        return yol;
    }
    QString kayit() const { return m_tmp.file(QStringLiteral("guncelleyici_calisti")); }
    QStringList kayitOku() const
    {
        // Waits up to ten seconds for the script. If no record appears, the list is empty and the
        // comparison in the test fails.
        QDeadlineTimer sinir(10000);
        while (!QFile::exists(kayit()) && !sinir.hasExpired())
            QThread::msleep(20);
        QFile f(kayit());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    test::TempFolder m_tmp;
    ui::ScriptedDialogs m_diyalog;
    ui::ScopedDialogs m_kapsam{m_diyalog};
    // Empty means the program was not asked to end, which an exit code of 0 could not tell apart.
    std::optional<int> m_sonlanma;
};

TEST_F(GuncellemeSorusuTesti, WithoutAnUpdaterTheUserIsTold)
{
    m_diyalog.queueAnswer(ui::Answer::Yes);
    EXPECT_FALSE(GuncellemeSorusu());
    // The question comes first, then the error; the checks below rely on that order.
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    const ui::Message& soru = m_diyalog.messages().first().message;
    EXPECT_EQ(soru.text, QStringLiteral("Programınızı GÜNCELLEMEK istiyor musunuz?\n"
                                        "(Bu programı kullanabilmek için bilgisayarın internete bağlı olması gerekir.)"));
    EXPECT_EQ(soru.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(soru.title, QStringLiteral("KEMRU"));
    const ui::Message& hata = m_diyalog.lastMessage().message;
    EXPECT_EQ(hata.text, QStringLiteral("Güncelleme programınız bulunamadı."));
    EXPECT_EQ(hata.icon, ui::Icon::Critical);
    EXPECT_EQ(hata.title, QStringLiteral("KEMRU"));
    EXPECT_FALSE(m_sonlanma);
}

TEST_F(GuncellemeSorusuTesti, YesHandsOverToTheUpdaterAndEndsTheProgram)
{
    guncelleyiciKoy();
    m_diyalog.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(GuncellemeSorusu());
    EXPECT_EQ(m_sonlanma, 0);
    // In its environment: what it replaces and starts again, this program of this version on this root.
    EXPECT_EQ(kayitOku(), QStringList({QDir(oturum().gProgramYolu).canonicalPath(), QStringLiteral("wov4484"),
                                       QStringLiteral("15"), oturum().gProgramYolu,
                                       QCoreApplication::applicationFilePath(), QStringLiteral("5.4.20")}));

    // The key is a setting of the installation.
    QFile::remove(kayit());
    // Without the reset, the exit code of the first run would still be there.
    m_sonlanma.reset();
    IniDegeriYaz(oturum().gProgramYolu + QStringLiteral("/Nuvri.ini"), QStringLiteral("Uretici"),
                 QStringLiteral("GuncelleyiciAnahtari"), QStringLiteral("baska-anahtar"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(GuncellemeSorusu());
    EXPECT_EQ(kayitOku().mid(1, 2), QStringList({QStringLiteral("baska-anahtar"), QStringLiteral("15")}));
}

TEST_F(GuncellemeSorusuTesti, NoDoesNothing)
{
    guncelleyiciKoy();
    m_diyalog.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(GuncellemeSorusu());
    EXPECT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_FALSE(m_sonlanma);
    // An absence cannot be waited for, so a wrongly started updater gets 200 ms to leave its
    // record.
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(kayit()));
}

TEST_F(GuncellemeSorusuTesti, TheMenuItemAsksOnceTheQuestionIsRegistered)
{
    // Registrations outlive a test: clearing them first makes the unregistered state certain, and
    // clearing them at the end keeps them from later tests.
    MenuIslemleriniTemizle();
    EXPECT_FALSE(GuncellemeSorusuKayitli());
    SurumIslemleriniKaydet();
    ASSERT_TRUE(GuncellemeSorusuKayitli());
    m_diyalog.queueAnswer(ui::Answer::No);
    GuncellemeSorusunuSor();
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(QStringLiteral("Programınızı GÜNCELLEMEK")));
    MenuIslemleriniTemizle();
}

}  // namespace
}  // namespace nuvri::surum
