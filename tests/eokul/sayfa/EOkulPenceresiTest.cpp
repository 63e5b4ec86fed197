// The e-Okul browser window and its login dialog over the stand-in MEBBİS and e-Okul pages.
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/frmInternettenBilgiAlma.h"
#include "eokul/sayfa/frmLoginEOkul.h"

#include "core/startup/PencereKaydi.h"
#include "platform/browser/WebBrowser.h"
#include "platform/net/Tls.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/eokul/sayfa/EOkulSiteTesti.h"
#include "tests/platform/archive/ArchiveMaker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <stdexcept>

namespace nuvri::eokul {
namespace {

// Drives the e-Okul window through its own buttons and boxes against the local site, then checks
// the recorded messages, the address kept in browser::EOkul().mWURL and the requests the site
// logged. EOkulPenceresi points the shared page map and host list at the site and builds the
// window; EOkulSayfaGirisi adds signed scripts and the key that verifies them. The login dialog
// holds up the call that opens it, so a test arms diyalogdaBas first and starts the login after.
// The map, host list and browser::EOkul() lie outside the fixture, so a test that changes them has
// to set them back or rely on setup.
class EOkulPenceresi : public EOkulSiteTesti {
protected:
    void SetUp() override
    {
        EOkulSiteTesti::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the code below would go on with a null site.
        if (HasFatalFailure())
            return;
        // With a single institution the MEBBİS login has nothing to ask, so no input box opens. A
        // test that needs the question sets a longer list.
        site->setConfig(QJsonObject{{QStringLiteral("kurumlar"), QJsonArray{QStringLiteral("Merkez MTAL")}}});
        // The places are filled in the order login page, main page, institution page; %3 stands
        // twice, so both institution keys get the same address. The three-argument arg() fills
        // them in one pass, so a percent sequence inside an address is not taken for a place.
        EOkulGenelHarita().doldur(QStringLiteral(
                                      "webLoginURLMebbis|%1;webMainPageURL|%2;"
                                      "webOgrenciKurumIslemleriPageURL|%3;webOgrenciKurumIslemleriPageURL2|%3")
                                      .arg(site->url(QStringLiteral("/mebbis/giris")), anaSayfa(),
                                           site->url(QStringLiteral("/eokul/Kurum.aspx"))));
        // Login pages are accepted by host name, and the local site answers at 127.0.0.1. With any
        // other list the logins below would be refused before anything is typed.
        EOkulIslevleri().bakanlikSunuculari = {QStringLiteral("127.0.0.1")};
        pencere = std::make_unique<frmInternettenBilgiAlma>(nullptr, [](QString*) { return true; });
        // Drops a login session left by an earlier test, which could otherwise lead to the main
        // page without the dialog doing its part.
        pencere->webBrowser()->DeleteAllCookies();
    }

    QString anaSayfa() const { return site->url(QStringLiteral("/eokul/Ana.aspx")); }

    // Presses a button of the login dialog as soon as it shows.
    void diyalogdaBas(const QString& dugme)
    {
        // Arm this before the call that opens the dialog: that call does not return while the
        // dialog is open, and the timer ticks inside the dialog's event loop. The window owns the
        // timer, so a dialog that does not show leaves nothing behind once the window is gone.
        auto* zamanlayici = new QTimer(pencere.get());
        QObject::connect(zamanlayici, &QTimer::timeout, zamanlayici, [this, zamanlayici, dugme] {
            // The search goes through the window's children, so the dialog has to be parented to
            // the window. It gives null until the dialog exists, and the tick is then simply
            // passed over.
            auto* d = pencere->findChild<frmLoginEOkul*>();
            if (!d || !d->isVisible())
                return;
            // Stopped before the click, because the click may run events of its own, and a further
            // tick would press the button a second time.
            zamanlayici->stop();
            d->findChild<QPushButton*>(dugme)->click();
        });
        zamanlayici->start(100);
    }

    // The order of these three matters at the end of a test: members go in reverse, so the window
    // closes while the scripted dialogs are still installed, and the installation ends before the
    // object it refers to.
    ui::ScriptedDialogs diyaloglar;
    ui::ScopedDialogs diyalogKurulumu{diyaloglar};
    std::unique_ptr<frmInternettenBilgiAlma> pencere;
};

TEST_F(EOkulPenceresi, VazgecilenGirisMesajsizBiter)
{
    diyalogdaBas(QStringLiteral("Cmd_Exit2"));
    pencere->MebbisBaglan();
    // Giving up is the user's own choice, so it ends without an error message; the next check sees
    // that the main page was not reached either.
    EXPECT_TRUE(diyaloglar.messages().isEmpty());
    EXPECT_NE(browser::EOkul().mWURL, anaSayfa());
}

TEST_F(EOkulPenceresi, SayfadaGirisYapilincaMebbisUzerindenAnaSayfayaUlasilir)
{
    diyalogdaBas(QStringLiteral("cmdGirisYaptim"));
    // Returns after the dialog has closed and the way through MEBBİS is finished, so the address
    // can be checked at once with no waiting.
    pencere->MebbisBaglan();
    EXPECT_EQ(browser::EOkul().mWURL, anaSayfa());
}

// Dialogs whose input box breaks down: a failure the login could not foresee.
class KurumSorusuBozuk : public ui::ScriptedDialogs {
public:
    // Replaces just the question for a text. Messages still go through the inherited recording,
    // which is how the test reads what the login said about the failure.
    bool input(const QString&, const QString&, QString&) override
    {
        // The text goes out as UTF-8 bytes and has to come back letter for letter, "ı" included,
        // as the last message of the typed login below.
        throw std::runtime_error("Kurum listesi okunamadı");
    }
};

// A failure on the way to the login says the connection cannot be made: the MEBBİS connection in
// its "Internet" words, the typed MEBBİS login in "İnternet" words and then the failure itself.
TEST_F(EOkulPenceresi, BeklenmeyenHataBaglantiKurulamiyorDer)
{
    // Two institutions make the login ask which one to open, and that question is what throws.
    // With one institution the login would succeed.
    site->setConfig(
        QJsonObject{{QStringLiteral("kurumlar"),
                     QJsonArray{QStringLiteral("Merkez MTAL"), QStringLiteral("Açık Lise")}}});
    KurumSorusuBozuk bozuk;
    // From here to the end of the test messages are recorded in bozuk, not in the fixture's
    // diyaloglar.
    ui::ScopedDialogs kurulum{bozuk};
    // The common end of both messages. It begins with a space because "Internet" or "İnternet" is
    // put directly before it.
    const QString kurulamiyor = QStringLiteral(
        " Bağlantısı Kurulamıyor.\nProgramı Kapatıp Yeniden Başlatmanız Gerekmektedir.");
    // Each case holds a name for the failure trace, the action that starts the login and the
    // messages expected last, in order. The first way goes through the dialog and expects one
    // message; the second types into the window's own boxes and expects two.
    const struct {
        const char* ad;
        std::function<void()> giris;
        QStringList mesajlar;
    } durumlar[] = {
        {"MEBBİS connection",
         [this] {
             diyalogdaBas(QStringLiteral("cmdGirisYaptim"));
             pencere->MebbisBaglan();
         },
         {QStringLiteral("Internet") + kurulamiyor}},
        {"typed MEBBİS login",
         [this] {
             pencere->findChild<QLineEdit*>(QStringLiteral("txtUserName"))
                 ->setText(QStringLiteral("kullanici"));
             pencere->findChild<QLineEdit*>(QStringLiteral("txtPassword"))
                 ->setText(QStringLiteral("gizli"));
             pencere->findChild<QPushButton*>(QStringLiteral("cmdMebbisLogin"))->click();
         },
         {QStringLiteral("İnternet") + kurulamiyor, QStringLiteral("Kurum listesi okunamadı")}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Both cases share one recorder and one browser. Messages of the first case would shift
        // the count of the second, and its cookies could spare the second login.
        bozuk.clear();
        pencere->webBrowser()->DeleteAllCookies();
        d.giris();
        // The login dialog's own notes on the stand-in page come first; the failure's last.
        QStringList mesajlar;
        for (const auto& m : bozuk.messages())
            mesajlar << m.message.text;
        // Position of the first expected message counted from the end: with three recorded and two
        // expected, ilk is 1 and mid(1) compares the last two.
        const qsizetype ilk = mesajlar.size() - d.mesajlar.size();
        // A negative position means fewer messages than expected. Stopping here keeps at(ilk)
        // below from reading outside the list.
        ASSERT_GE(ilk, 0) << mesajlar.join(u'|').toStdString();
        EXPECT_EQ(mesajlar.mid(ilk), d.mesajlar);
        EXPECT_EQ(bozuk.messages().at(ilk).message.title, QStringLiteral("Açıklama"));
        EXPECT_EQ(bozuk.messages().at(ilk).message.icon, ui::Icon::Critical);
        EXPECT_NE(browser::EOkul().mWURL, anaSayfa());
    }
}

TEST_F(EOkulPenceresi, GirisYapilmadanSinifBilgileriUyarir)
{
    // The number of top-level widgets is taken before the click and compared after it, so a class
    // window opened in spite of the missing login would be noticed.
    const int pencereler = static_cast<int>(QApplication::topLevelWidgets().size());
    pencere->cmdSinifBilgileri()->click();
    ASSERT_EQ(diyaloglar.messages().size(), 1);
    EXPECT_EQ(diyaloglar.lastMessage().message.text, QStringLiteral("Kurum İşlemleri sayfasına bağlanılamadı!"));
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), pencereler);
}

TEST_F(EOkulPenceresi, TarayiciGizlenipGeriAlinir)
{
    diyalogdaBas(QStringLiteral("Cmd_Exit2"));  // the first showing asks for the login
    pencere->show();
    // Lets the pending show and layout events run first; the height read before them would not be
    // the settled one.
    QApplication::processEvents();
    const int once = pencere->findChild<QWidget*>(QStringLiteral("browserPic"))->height();
    // NUVRI_EKRAN_GORUNTUSU=<png> keeps a picture of the window for the documentation.
    if (const QString resim = qEnvironmentVariable("NUVRI_EKRAN_GORUNTUSU"); !resim.isEmpty())
        pencere->grab().save(resim);
    // The argument reads the other way round from the method's name: true puts the browser away,
    // false brings it back. Putting away means shrinking browserPic to a height of 1, so the check
    // looks at the height and not at isVisible().
    pencere->SetWebBrowservisibility(true);
    QApplication::processEvents();
    EXPECT_EQ(pencere->findChild<QWidget*>(QStringLiteral("browserPic"))->height(), 1);
    pencere->SetWebBrowservisibility(false);
    pencere->resize(pencere->size());
    QApplication::processEvents();
    EXPECT_EQ(pencere->findChild<QWidget*>(QStringLiteral("browserPic"))->height(), once);
}

// The e-Okul page login: the login picture clicked, then the support scripts, each only with
// its signature verified.
class EOkulSayfaGirisi : public EOkulPenceresi {
protected:
    // The script folder lies inside the folder the site serves, so site/betikler/x.js is reached
    // as /betikler/x.js. Two scripts get a signature of their own and the third a wrong one, which
    // lets one click show both outcomes.
    void SetUp() override
    {
        EOkulPenceresi::SetUp();
        if (HasFatalFailure())
            return;
        EOkulSiteOrtami& o = EOkulSiteOrtami::al();
        // The site's authority is already trusted by the embedded browser; the network layer keeps
        // a separate setting and needs the same authority for HTTPS.
        net::setTrustedCertificates(o.otorite.caFile);
        const QDir betikler(o.klasor.filePath(QStringLiteral("site/betikler")));
        QDir().mkpath(betikler.path());
        // An ASSERT in the lambda leaves the lambda only, but still marks the test as failed. The
        // file closes at the end of each call, so the content is on disk before it is signed.
        const auto yaz = [&betikler](const char* ad, const QByteArray& icerik) {
            QFile f(betikler.filePath(QLatin1String(ad)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        };
        // Declarations run piece by piece: the script begins with "function".
        yaz("AlanKontrol.js", "function alanKontrol() { return 'A'; }\n"
                              "function isaretle() { window.isaretA = alanKontrol(); }\nisaretle();");
        // Each script sets a marker of its own, so the page tells afterwards which of them ran.
        yaz("logineokul.js", "window.isaretL = 'L';");
        yaz("eokullib.js", "window.isaretE = 'E';");
        ASSERT_TRUE(anahtar.signBeside(betikler.filePath(QStringLiteral("AlanKontrol.js"))));
        ASSERT_TRUE(anahtar.signBeside(betikler.filePath(QStringLiteral("logineokul.js"))));
        // The library's signature is another file's.
        QFile::remove(betikler.filePath(QStringLiteral("eokullib.js.sig")));
        // QFile::copy does not overwrite, and the folder is shared by the tests of the program,
        // hence the removal first. The copied signature comes from the right key but belongs to
        // the content of logineokul.js, so it cannot fit eokullib.js.
        QFile::copy(betikler.filePath(QStringLiteral("logineokul.js.sig")), betikler.filePath(QStringLiteral("eokullib.js.sig")));

        EOkulGenelHarita().ayarla(QStringLiteral("webLoginURLEOkul"), site->url(QStringLiteral("/eokul/giris")));
        EOkulGenelHarita().ayarla(QStringLiteral("webEOkulUrl2"), site->url(QStringLiteral("/betikler/")));
        browser::EOkul().mBetikAnahtari = anahtar.publicKey();
    }

    // The trusted authority and the script key are settings outside the fixture and would
    // otherwise reach into later tests.
    void TearDown() override
    {
        net::setTrustedCertificates(QString());
        browser::EOkul().mBetikAnahtari.clear();
    }

    // A marker that was not set comes back as an empty text, a set one as its text form: true
    // gives "true". Both places in the script are filled by the one arg().
    QString sayfaDegeri(const QString& ad)
    {
        return pencere->webBrowser()->RunScript(QStringLiteral("window.%1 === undefined ? '' : String(window.%1)").arg(ad)).toString();
    }

    int betikIstekleri() const
    {
        // The site outlives a single test, so callers compare two counts. Each matching request
        // adds 1, because the comparison result is added as a number.
        int n = 0;
        for (const QJsonObject& istek : site->requests())
            n += istek.value(QStringLiteral("yol")).toString().startsWith(QStringLiteral("/betikler/"));
        return n;
    }

    test::SigningKey anahtar;
};

TEST_F(EOkulSayfaGirisi, ImzasiTutmayanBetikCalismaz)
{
    pencere->cmdAnaSayfa()->click();
    EXPECT_EQ(sayfaDegeri(QStringLiteral("girisTiklandi")), QStringLiteral("true"));
    EXPECT_EQ(sayfaDegeri(QStringLiteral("isaretA")), QStringLiteral("A"));
    EXPECT_EQ(sayfaDegeri(QStringLiteral("isaretL")), QStringLiteral("L"));
    EXPECT_EQ(sayfaDegeri(QStringLiteral("isaretE")), QString());
    // One message for three scripts: the two that verify pass silently, and the message names the
    // address of the refused one.
    ASSERT_EQ(diyaloglar.messages().size(), 1);
    EXPECT_TRUE(diyaloglar.lastMessage().message.text.contains(site->url(QStringLiteral("/betikler/eokullib.js"))));
}

TEST_F(EOkulSayfaGirisi, GirisResmiYoksaBetikIstenmez)
{
    site->setConfig(QJsonObject{{QStringLiteral("eokulGirisResmiYok"), true}});
    // Taken before the click, so an equal count afterwards shows that the login stopped at the
    // missing picture without asking for a script.
    const int once = betikIstekleri();
    pencere->cmdAnaSayfa()->click();
    ASSERT_EQ(diyaloglar.messages().size(), 1);
    EXPECT_EQ(diyaloglar.lastMessage().message.text, QStringLiteral("E-Okul Giriş sayfasına bağlanılamadı."));
    EXPECT_EQ(betikIstekleri(), once);
    EXPECT_EQ(sayfaDegeri(QStringLiteral("isaretA")), QString());
}

TEST_F(EOkulSayfaGirisi, GizliCercevelerdenYazilanGirislerAnaSayfayaUlasir)
{
    // Hidden from the start; nothing in the program shows them.
    ASSERT_NE(pencere->fraMebbisLogin(), nullptr);
    ASSERT_NE(pencere->fraEOkulLogin(), nullptr);
    EXPECT_TRUE(pencere->fraMebbisLogin()->isHidden());
    EXPECT_TRUE(pencere->fraEOkulLogin()->isHidden());
    // Object names tell the two frames apart by spelling: Txt_UserName belongs to the e-Okul
    // login, txtUserName to the MEBBİS login. findChild gives null for a wrong name, which the
    // ASSERT below catches before any box is used.
    const auto kutu = [this](const char* ad) { return pencere->findChild<QLineEdit*>(QLatin1String(ad)); };
    const auto dugme = [this](const char* ad) { return pencere->findChild<QPushButton*>(QLatin1String(ad)); };
    ASSERT_TRUE(kutu("Txt_UserName") && kutu("Txt_Password") && kutu("Txt_GirisKodu") && kutu("txtUserName") &&
                kutu("txtPassword") && dugme("cmdEOkulLogin") && dugme("cmdMebbisLogin"));
    EXPECT_EQ(kutu("Txt_Password")->echoMode(), QLineEdit::Password);
    // Counts submitted e-Okul login forms; opening the page is a GET and does not count. Zero
    // therefore means that no login data left the browser.
    const auto posts = [this] {
        int n = 0;
        for (const QJsonObject& istek : site->requests())
            n += istek.value(QStringLiteral("yontem")).toString() == u"POST" &&
                 istek.value(QStringLiteral("yol")).toString() == u"/eokul/giris";
        return n;
    };

    site->setConfig(QJsonObject{{QStringLiteral("kurumlar"), QJsonArray{QStringLiteral("Merkez MTAL")}},
                                {QStringLiteral("eokulGiris"), QJsonObject{{QStringLiteral("kullanici"), QStringLiteral("okul")},
                                                                           {QStringLiteral("sifre"), QStringLiteral("gizli")},
                                                                           {QStringLiteral("kod"), QStringLiteral("X7K")}}}});
    ASSERT_TRUE(browser::EOkul().WebSayfasiAc(site->url(QStringLiteral("/eokul/giris"))));
    kutu("Txt_UserName")->setText(QStringLiteral(" okul "));
    kutu("Txt_Password")->setText(QStringLiteral("gizli"));
    // The code box is still empty, and name and password alone are not enough: the message comes
    // and nothing is sent.
    dugme("cmdEOkulLogin")->click();
    EXPECT_EQ(diyaloglar.lastMessage().message.text, QStringLiteral("Lütfen E-Okul Kullanıcı Adını/Şifresini/Giriş Kodunu Giriniz."));
    EXPECT_EQ(posts(), 0);

    // A login page the browser shows elsewhere than at the ministry gets nothing typed.
    kutu("Txt_GirisKodu")->setText(QStringLiteral("X7K"));
    EOkulIslevleri().bakanlikSunuculari = {QStringLiteral("meb.gov.tr")};
    dugme("cmdEOkulLogin")->click();
    EXPECT_TRUE(diyaloglar.lastMessage().message.text.startsWith(QStringLiteral("Giriş sayfası bakanlığın sunucularından birinde değil")));
    EXPECT_EQ(posts(), 0);
    EOkulIslevleri().bakanlikSunuculari = {QStringLiteral("127.0.0.1")};

    EXPECT_EQ(pencere->logineOKULWebPageEOkul(), anaSayfa());
    EXPECT_TRUE(browser::EOkul().mConnOk);
    ASSERT_EQ(posts(), 1);
    QJsonObject form;
    for (const QJsonObject& istek : site->requests())
        if (istek.value(QStringLiteral("yol")).toString() == u"/eokul/giris" && istek.value(QStringLiteral("yontem")).toString() == u"POST")
            form = istek.value(QStringLiteral("form")).toObject();
    // The box held " okul " with spaces around it; the form carries the name without them.
    EXPECT_EQ(form.value(QStringLiteral("txtKullaniciAd")).toString(), QStringLiteral("okul"));
    EXPECT_EQ(form.value(QStringLiteral("guvenlikKontrol")).toString(), QStringLiteral("X7K"));

    // The MEBBİS frame: both boxes, then the login with the institution choice.
    const qsizetype mesajlar = diyaloglar.messages().size();
    dugme("cmdMebbisLogin")->click();
    ASSERT_EQ(diyaloglar.messages().size(), mesajlar + 1);
    EXPECT_EQ(diyaloglar.lastMessage().message.text, QStringLiteral("Lütfen Mebbis Kullanıcı Adını/Şifresini Giriniz."));
    // The e-Okul login above has already reached the main page. Cookies and address are cleared so
    // that the address checked below can come only from the MEBBİS login.
    pencere->webBrowser()->DeleteAllCookies();
    browser::EOkul().mWURL.clear();
    kutu("txtUserName")->setText(QStringLiteral("kullanici"));
    kutu("txtPassword")->setText(QStringLiteral("gizli"));
    dugme("cmdMebbisLogin")->click();
    EXPECT_EQ(browser::EOkul().mWURL, anaSayfa());
    EXPECT_EQ(diyaloglar.messages().size(), mesajlar + 1);
}

}  // namespace
}  // namespace nuvri::eokul
