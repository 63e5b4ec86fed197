// A fresh data root prepared the way scripts/run prepares it (scripts/prepare-root): item 55
// installs the build's own helper kit from the packed update server as a file: address, checks
// every archive against the build's key, opens the read-back window and reaches the SGK login.
#include "core/startup/MenuCalistir.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "jobnotice/bulk/IseGirisCikisPencereleri.h"
#include "jobnotice/kit/KitIslemleri.h"
#include "jobnotice/kit/SigortaKitiKaydi.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace nuvri::test {
namespace {

// Prepares a data root with the real script, starts the helper kit from its menu item and checks
// that both windows were reached in order. The fixture points the data and temporary folders into
// m_klasor, so the installation stays inside the test. The script writes Nuvri.ini, the menu run
// installs the kit, and a window driver presses the cancel and exit buttons. Window and menu
// registrations are shared by the whole process and are therefore cleared both before and after
// the test.
const QString kDerleme = QStringLiteral(NUVRI_DERLEME_KLASORU);

class TazeVeriKoku : public BildirimTesti {
protected:
    void SetUp() override
    {
        BildirimTesti::SetUp();
        m_ortamDegiskenleri = std::make_unique<OrtamDegiskenleri>(std::initializer_list<std::pair<const char*, QString>>{
            {"XDG_DATA_HOME", m_klasor.file(QStringLiteral("xdg"))}, {"TMPDIR", m_klasor.file(QStringLiteral("gecici"))}});
        // Setting TMPDIR does not create the folder, and temporary files cannot be made in one
        // that is missing.
        QDir().mkpath(m_klasor.file(QStringLiteral("gecici")));
        PencereKayitlariniTemizle();
        MenuIslemleriniTemizle();
    }
    void TearDown() override
    {
        // The kit's environment is taken while the test's variables still stand. Once they are
        // reset, the default could name another kit folder than the one this test started programs
        // from.
        const sigortakiti::KitIslemleri islemler(sigortakiti::VarsayilanKitOrtami());
        for (const char* ad : {"quenvira.exe", "SigortaliTescil.exe", "chromedriver.exe"})
            islemler.KitSurecleriniKapat(QString::fromLatin1(ad));
        m_ortamDegiskenleri.reset();
        MenuIslemleriniTemizle();
        PencereKayitlariniTemizle();
        BildirimTesti::TearDown();
    }

    // scripts/prepare-root on the data root; its exit code.
    int kokuHazirla()
    {
        // The variable goes into a copy of the environment, so the script alone sees it and works
        // from the same build folder as the checks below. Any text on standard error fails the
        // test, even with exit code 0.
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("NUVRI_BUILD_DIR"), kDerleme);
        p.setProcessEnvironment(e);
        p.start(QStringLiteral("bash"), {QStringLiteral(NUVRI_KAYNAK_KLASORU "/scripts/prepare-root"), QStringLiteral("--root"),
                                         oturum().gProgramYolu});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.readAllStandardError(), QByteArray());
        return p.exitCode();
    }
    // A file that cannot be opened gives an empty text, so the counts below come out as 0 and
    // fail. Line ends are kept as they are in the file.
    QString ini() const
    {
        QFile f(oturum().gProgramYolu + QStringLiteral("/Nuvri.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    std::unique_ptr<OrtamDegiskenleri> m_ortamDegiskenleri;
};

TEST_F(TazeVeriKoku, ScriptsRunThenItem55ReachesTheKitsLogin)
{
    ASSERT_EQ(kokuHazirla(), 0);
    ASSERT_EQ(kokuHazirla(), 0) << "a second run changes nothing";
    const QString ayarlar = ini();
    EXPECT_EQ(ayarlar.count(QStringLiteral("SigortaKitiSunucu=file://") + kDerleme + QStringLiteral("/kit-sunucu/\r\n")), 1)
        << ayarlar.toStdString();
    EXPECT_EQ(ayarlar.count(QStringLiteral("IndirmeAnahtari=")), 1);
    EXPECT_EQ(ayarlar.count(QStringLiteral("EOkulSunucuAlani=")), 1);
    EXPECT_TRUE(QFileInfo(oturum().gProgramYolu + QStringLiteral("/update.exe")).isExecutable());

    IseGirisCikisPencereleriniKaydet();
    SigortaKitiniKaydet();
    PencereSurucusu surucu;
    // The handlers are registered before the menu run, because the windows open during that call
    // and have to be answered there. Cancelling the login still leads on to the read-back window,
    // which the second handler closes.
    surucu.ekle(QStringLiteral("Frm_IseGirisCikisLogin"), [](QWidget* w) { PencereSurucusu::tikla(w, QStringLiteral("cmdIptal")); });
    surucu.ekle(QStringLiteral("Frm_IseGirisTarihiAl_SGK"), [](QWidget* w) { PencereSurucusu::tikla(w, QStringLiteral("CmdCikis")); });
    QWidget anaForm;
    VeritabaniKapat();
    EXPECT_EQ(MenuCalistir(kSigortaKitiMenuSirasi, &anaForm), MenuSonucu::Acildi) << mesajlar().join(u'|').toStdString();
    EXPECT_EQ(surucu.yapilanlar(),
              (QStringList{QStringLiteral("Frm_IseGirisCikisLogin"), QStringLiteral("Frm_IseGirisTarihiAl_SGK")}))
        << mesajlar().join(u'|').toStdString();
    const sigortakiti::KitOrtami kit = sigortakiti::VarsayilanKitOrtami();
    // Confirms that the redirected folders were used and the user's own data folder was not.
    EXPECT_TRUE(kit.kitKlasoru.startsWith(m_klasor.path()));
    EXPECT_TRUE(QFileInfo(kit.kitDosyasi(QStringLiteral("quenvira.exe"))).isExecutable());
    EXPECT_TRUE(QFileInfo(kit.kitDosyasi(QStringLiteral("chrome-win32"))).isDir());
    // A download or check that failed would have left a message. The stem "doğrulan" also catches
    // longer forms such as "doğrulanamadı".
    for (const QString& m : mesajlar())
        EXPECT_FALSE(m.contains(QStringLiteral("indirilemedi")) || m.contains(QStringLiteral("doğrulan"))) << m.toStdString();
}

}  // namespace
}  // namespace nuvri::test
