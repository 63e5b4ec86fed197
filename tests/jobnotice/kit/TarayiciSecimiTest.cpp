// The browser choice's Modern action, as the one-by-one command runs it without showing the
// window: the kit's processes ended, the kit installed or checked for updates, then "Modern".
#include "jobnotice/kit/FrmTarayiciSecim.h"
#include "tests/jobnotice/kit/KitTestOrtami.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nuvri {
namespace {

using test::ArchiveEntry;

// Runs the Modern click on a window that is never shown and judges it by what is left behind: the
// returned choice, the kit folder, the dialogs, the log and the server's request list. Each test
// first arranges the installed kit and the server's files through the base class, then calls
// modernCalistir, which hands m_ortam to the window before the click. The click runs to its end
// inside that call, so answers have to be queued beforehand. The order of the requests is part of
// what is checked.
class TarayiciSecimi : public test::KitTesti {
protected:
    QString modernCalistir()
    {
        // The choice is a global that outlives the window. Emptied here, it can hold "Modern"
        // afterwards only if this click set it.
        gTarayiciSecimi().clear();
        FrmTarayiciSecim pencere;
        pencere.setKitOrtami(m_ortam);
        pencere.cmdModern_Click();
        return gTarayiciSecimi();
    }
};

TEST_F(TarayiciSecimi, WithTheKitPresentItEndsTheKitsProcessesChecksForUpdatesAndChoosesModern)
{
    kitiKur({{QStringLiteral("quenvira.exe"), "eski sorgu"}, {QStringLiteral("chromedriver.exe"), "eski sürücü"}},
            {{QStringLiteral("quenvira.py"), QStringLiteral("1.0.0")}, {QStringLiteral("chromedriver.exe"), QStringLiteral("1.0.0")}});
    // The text kitiKur wrote here cannot run; its path is given up to the copy of /bin/sleep, so a
    // real process runs from the kit folder.
    QFile::remove(kit(QStringLiteral("quenvira.exe")));
    const qint64 sorgu = programBaslat(kit(QStringLiteral("quenvira.exe")));
    ASSERT_GT(sorgu, 0);
    // Three cases in one manifest: quenvira.py is equal (1.0.0) and not fetched, chromedriver.exe
    // goes from 1.0.0 to 2.0 and is fetched, and helper.exe is missing locally but has no archive
    // on the server.
    sunucuSurumleri({{QStringLiteral("quenvira.py"), QStringLiteral("1.0.0")}, {QStringLiteral("chromedriver.exe"), QStringLiteral("2.0")},
                     {QStringLiteral("helper.exe"), QStringLiteral("1.0")}});
    yayinla(QStringLiteral("chromedriver.zip"), {ArchiveEntry::file(QStringLiteral("chromedriver.exe"), "yeni sürücü")});
    m_dialoglar.queueAnswer(ui::Answer::Yes);

    EXPECT_EQ(modernCalistir(), QStringLiteral("Modern"));

    EXPECT_TRUE(bitti(sorgu));
    EXPECT_EQ(oku(kit(QStringLiteral("chromedriver.exe"))), QByteArray("yeni sürücü"));
    EXPECT_EQ(istekler(), QStringList({QStringLiteral("/sigortaversion.json"), QStringLiteral("/chromedriver.zip"),
                                       QStringLiteral("/chromedriver.zip.sig"), QStringLiteral("/helper.zip")}))
        << "no setup archive is fetched while the kit is there";
    // This route shows no please-wait window, and a failed archive writes no line of its own.
    EXPECT_TRUE(m_dialoglar.progressSteps().isEmpty());
    EXPECT_FALSE(m_dialoglar.progressVisible());
    const QStringList log = logSatirlari();
    // The 404 for helper.zip is logged, yet the run still ends in "Modern" with the new driver in
    // place.
    EXPECT_TRUE(log.contains(QStringLiteral("HATA: DownloadBinaryFile HTTP Status: 404 URL: ") + adres(QStringLiteral("helper.zip"))));
    EXPECT_TRUE(log.filter(QStringLiteral("HATA: ZIP işlenemedi")).isEmpty());
}

TEST_F(TarayiciSecimi, AFailedInstallationLeavesTheChoiceEmpty)
{
    // With no kit and nothing published, the setup archive is the single request, and the kit
    // folder is not created.
    EXPECT_EQ(modernCalistir(), QString());
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("Dosya indirilemedi, lütfen internet bağlantınızı ve adresi kontrol edin."));
    EXPECT_EQ(istekler(), QStringList{QStringLiteral("/Pelvanor_Setup.rar")});
    EXPECT_FALSE(QFileInfo::exists(m_ortam.kitKlasoru));

    // A setup archive that fails its check is deleted, and its setup never runs.
    yayinla(QStringLiteral("Pelvanor_Setup.rar"), {ArchiveEntry::file(QStringLiteral("Pelvanor_Setup.exe"), betik(), 0755)}, false);
    m_dialoglar.clear();
    EXPECT_EQ(modernCalistir(), QString());
    EXPECT_FALSE(QFile::exists(isaret()));
    EXPECT_FALSE(QFile::exists(gecici(QStringLiteral("Pelvanor_Setup.rar"))));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(QStringLiteral("Kurulum dosyası doğrulanamadı")));
}

TEST_F(TarayiciSecimi, TheChromePackageIsFetchedAfterAskingItsSize)
{
    kitiKur({}, {{QStringLiteral("chromedriver.exe"), QStringLiteral("1.0.0")}});
    // kitiKur creates this folder. Removing it leaves the browser package as the one thing to
    // fetch, because both manifests give the driver as 1.0.0.
    QDir(kit(QStringLiteral("chrome-win32"))).removeRecursively();
    sunucuSurumleri({{QStringLiteral("chromedriver.exe"), QStringLiteral("1.0.0")}});
    yayinla(QStringLiteral("chrome-win32.zip"), {ArchiveEntry::file(QStringLiteral("chrome-win32/chrome"), "tarayıcı", 0755)});
    // Someone else's file of that name in the shared temporary folder is neither in the way nor
    // touched.
    yaz(gecici(QStringLiteral("chrome-win32.zip")), "başkasının");
    // Read-only, so that a download written straight to this name would fail for an ordinary user.
    // The run works in its own "chrome-win32-XXXXXX" folder, which has to be gone afterwards.
    QFile::setPermissions(gecici(QStringLiteral("chrome-win32.zip")), QFile::ReadOwner);

    EXPECT_EQ(modernCalistir(), QStringLiteral("Modern"));
    EXPECT_EQ(oku(kit(QStringLiteral("chrome-win32/chrome"))), QByteArray("tarayıcı"));
    EXPECT_EQ(oku(gecici(QStringLiteral("chrome-win32.zip"))), QByteArray("başkasının"));
    EXPECT_TRUE(geciciKlasorler(QStringLiteral("chrome-win32-")).isEmpty());
    EXPECT_EQ(istekler(), QStringList({QStringLiteral("/sigortaversion.json"), QStringLiteral("HEAD /chrome-win32.zip"),
                                       QStringLiteral("/chrome-win32.zip"), QStringLiteral("/chrome-win32.zip.sig")}));
    EXPECT_TRUE(logSatirlari().contains(QStringLiteral("chrome-win32 klasörü yok, indirme başlıyor...")));
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("chrome-win32 başarıyla indirildi ve kuruldu.")});
}

}  // namespace
}  // namespace nuvri
