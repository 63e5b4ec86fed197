/*
 * Runs a local HTTPS site for each test suite and directs the program's SGK addresses to it before
 * each test. The suite setup prepares the certificate authority and starts the site; SetUp then
 * builds the two-school context, checks that both succeeded and writes the site's address into the
 * ini file. The remaining helpers imitate a login, save a window picture or make the site
 * unreachable.
 */
#include "tests/jobnotice/SgkSiteliTest.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QWidget>

namespace nuvri::test {

void SgkSiteliTest::SetUpTestSuite()
{
    // The browser's trust is set once per process, before its first page: one authority for
    // every suite of the run.
    static QTemporaryDir caKlasoru;
    // A static initialiser runs once, although SetUpTestSuite runs again for each derived suite. A
    // failure is kept in guven, where SetUp turns it into a test failure.
    static const bool hazir = [] {
        otorite = TestAuthority::make(caKlasoru.path());
        guven = otorite.error.isEmpty() ? TrustAuthorityInBrowser(otorite) : otorite.error;
        return true;
    }();
    Q_UNUSED(hazir);
    klasor = new QTemporaryDir;
    site = new LocalSgkSite(siteKlasoru(), otorite);
}

void SgkSiteliTest::TearDownTestSuite()
{
    // The site goes before the folder it was started on.
    delete site;
    site = nullptr;
    delete klasor;
    klasor = nullptr;
}

QString SgkSiteliTest::siteKlasoru()
{
    return klasor->filePath(QStringLiteral("site"));
}

bool SgkSiteliTest::girisYap(bool onayla)
{
    SgkGirisBilgisi& g = sgkGiris();
    if (onayla) {
        g.gSgkKullaniciAdi1 = QStringLiteral("12345678901");
        g.gSgkKullaniciAdi2 = QStringLiteral("7");
        g.gSgkSistemSifresi = QStringLiteral("sistem");
        g.gSgkIsyeriSifresi = QStringLiteral("işyeri");
        g.gSgkGuvenlikAnahtari = QStringLiteral("K3Y");
    }
    g.gSgkGirisTamam = onayla;
    return onayla;
}

void SgkSiteliTest::resimKaydet(QWidget* pencere)
{
    const QString resim = qEnvironmentVariable("NUVRI_EKRAN_GORUNTUSU");
    if (resim.isEmpty())
        return;
    QElapsedTimer saat;
    saat.start();
    // Events are processed for 1.5 seconds instead of sleeping, since a blocked event loop would
    // not draw the page.
    while (saat.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    pencere->grab().save(resim);
}

void SgkSiteliTest::siteyiKapat()
{
    QTcpServer bos;
    // Listening without a port number lets the system choose a free one; closing the server
    // afterwards leaves that port without a listener.
    ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
    const QString adres = QStringLiteral("https://127.0.0.1:%1").arg(bos.serverPort());
    bos.close();
    const QString ini = oturum().gProgramYolu + QStringLiteral("/Nuvri.ini");
    IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("SgkTescilAdresi"), adres);
    IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("EBildirgeAdresi"), adres);
}

QString SgkSiteliTest::baglantiHatasi()
{
    return QStringLiteral("Program İle SGK E-Bildirge Bağlantısı Kurulamıyor.\r\n"
                          "Programı Kapatıp Yeniden Başlatmanız Gerekmektedir.");
}

void SgkSiteliTest::SetUp()
{
    // Must run first: it replaces the whole session, from which gProgramYolu is read below.
    BildirimTesti::SetUp();
    ASSERT_TRUE(guven.isEmpty()) << guven.toStdString();
    ASSERT_TRUE(site->ok()) << site->error().toStdString();
    const QString ini = oturum().gProgramYolu + QStringLiteral("/Nuvri.ini");
    IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("SgkTescilAdresi"), site->host());
    IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("EBildirgeAdresi"), site->host());
    // The base fixture does not reset the login, so one confirmed by an earlier test would
    // otherwise remain.
    sgkGiris() = SgkGirisBilgisi{};
}

}  // namespace nuvri::test
