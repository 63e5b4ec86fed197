// The single-copy check with real processes: the program's start in a child of its own
// (TekKopyaCocugu), each with a runtime folder of the test's.
#include "core/startup/frmSplash.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <memory>

using namespace nuvri;

namespace {

class Kopya {
public:
    Kopya(const QString& kok, const QString& calismaKlasoru)
    {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), calismaKlasoru);
        m_surec.setProcessEnvironment(ortam);
        m_surec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_surec.start(QStringLiteral(NUVRI_TEK_KOPYA_COCUGU), {QStringLiteral("--root"), kok});
    }
    ~Kopya()
    {
        m_surec.kill();
        m_surec.waitForFinished(10000);
    }

    // True once the copy is past the single-copy check; false when it ended without getting there.
    bool acildi()
    {
        const QDeadlineTimer sinir(30000);
        while (!m_surec.canReadLine()) {
            if (m_surec.state() == QProcess::NotRunning || sinir.hasExpired())
                return false;
            m_surec.waitForReadyRead(200);
        }
        return m_surec.readLine().trimmed() == "acildi";
    }
    // True when the copy ended by itself, with exit code 0, without passing the check.
    bool hemenBitti()
    {
        if (!m_surec.waitForFinished(30000))
            return false;
        return m_surec.exitStatus() == QProcess::NormalExit && m_surec.exitCode() == 0 &&
               !m_surec.readAllStandardOutput().contains("acildi");
    }
    void oldur()
    {
        m_surec.kill();
        m_surec.waitForFinished(10000);
    }

private:
    QProcess m_surec;
};

// A lock file as QLockFile writes it, with another computer's name and a process number that
// is running here (this test's), so that nothing but the name tells it is not ours.
void baskaBilgisayarinKilidi(const QString& yol)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nNuvri\nMUDUR-YARDIMCISI-PC\n");
}

class TekKopya : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QFile::setPermissions(m_calisma.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)); }
    // The lock file the copies use for that data root.
    QString kilitDosyasi(const QString& kok) const
    {
        const test::OrtamDegiskenleri ortam{{"XDG_RUNTIME_DIR", m_calisma.path()}};
        return TekKopyaKilitDosyasi(kok);
    }

    test::TempFolder m_paylasilan;  // the data root, as a shared folder
    test::TempFolder m_calisma;     // this user's runtime folder on this computer
};

}  // namespace

TEST_F(TekKopya, ASecondCopyOnThisComputerEndsAtOnceAndACrashedOneIsTakenOver)
{
    const QString kok = m_paylasilan.path();
    auto ilk = std::make_unique<Kopya>(kok, m_calisma.path());
    ASSERT_TRUE(ilk->acildi());
    EXPECT_FALSE(QFileInfo::exists(kok + QStringLiteral("/nuvri.lock"))) << "nothing of it lies in the data root";

    {
        Kopya ikinci(kok, m_calisma.path());
        EXPECT_TRUE(ikinci.hemenBitti());
    }
    {
        // The same data root by another path.
        const QString baglanti = m_calisma.file(QStringLiteral("kok"));
        ASSERT_TRUE(QFile::link(kok, baglanti));
        Kopya ikinci(baglanti, m_calisma.path());
        EXPECT_TRUE(ikinci.hemenBitti());
    }
    {
        // Another data root is another program's data.
        test::TempFolder baska;
        Kopya ikinci(baska.path(), m_calisma.path());
        EXPECT_TRUE(ikinci.acildi());
    }

    // A copy that dies keeps its lock file; the next copy takes it over.
    ilk->oldur();
    ASSERT_TRUE(QFileInfo::exists(kilitDosyasi(kok)));
    Kopya sonraki(kok, m_calisma.path());
    EXPECT_TRUE(sonraki.acildi());
}

TEST_F(TekKopya, AnotherComputersLockNeverKeepsThisOneOut)
{
    const QString kok = m_paylasilan.path();
    // What another computer running the program on the shared folder leaves there, and a lock of
    // another computer where this one keeps its own (a runtime folder in a shared home).
    baskaBilgisayarinKilidi(kok + QStringLiteral("/nuvri.lock"));
    const QString kilit = kilitDosyasi(kok);
    ASSERT_TRUE(kilit.startsWith(m_calisma.path() + u'/'));
    baskaBilgisayarinKilidi(kilit);

    Kopya kopya(kok, m_calisma.path());
    EXPECT_TRUE(kopya.acildi());
    // And from then on it is this computer's lock.
    Kopya ikinci(kok, m_calisma.path());
    EXPECT_TRUE(ikinci.hemenBitti());
}
