// The embedded browser against the stand-in SGK site over HTTPS on 127.0.0.1, its certificate
// trusted through a throwaway NSS database.
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "tests/servers/SgkSite.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

using namespace nuvri;
using namespace nuvri::browser;

namespace {

// Opens, fills and leaves pages of one local HTTPS site that all tests of the suite share, while
// every test gets a browser of its own. The suite set-up makes a certificate authority, has the
// browser trust it and starts the site with it; any error is kept and reported by SetUp. Tests
// that need a session call login() first, then go on to the entry page. Page work goes through the
// shared EOkul() object, which acts on the browser attached last. Since the browsers also share
// their cookies, a session opened in one counts for the others.
const QString kLogin = QStringLiteral("/SigortaliTescil/amp/loginldap");
const QString kEntry = QStringLiteral("/SigortaliTescil/jsp/sigortaliTescil.jsp");

class WebBrowserTest : public ::testing::Test {
protected:
    // Runs once for the suite. The steps build on each other: the folder holds the authority's
    // files, the authority must exist before it can be trusted, and the site is started with it.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        QDir().mkpath(folder->filePath(QStringLiteral("ca")));
        authority = test::TestAuthority::make(folder->filePath(QStringLiteral("ca")));
        // An empty text means that both making the authority and trusting it worked. If making it
        // failed, its error is kept and the trust step is skipped.
        trust = authority.error.isEmpty() ? test::TrustAuthorityInBrowser(authority) : authority.error;
        site = new test::LocalSgkSite(folder->filePath(QStringLiteral("site")), authority);
        // The number is the one that the field test later types into tckno.
        site->setConfig({{QStringLiteral("first"), QJsonArray{QStringLiteral("11111111110")}}});
    }
    // The site goes first, as it was given a path inside the folder.
    static void TearDownTestSuite()
    {
        delete site;
        delete folder;
    }
    void SetUp() override
    {
        // The suite set-up does not assert, so its errors are checked here, and each test fails
        // with the reason instead of an odd page error.
        ASSERT_TRUE(trust.isEmpty()) << trust.toStdString();
        ASSERT_TRUE(site->ok()) << site->error().toStdString();
        web = std::make_unique<WebBrowser>();
        web->resize(900, 600);
        web->show();
        EOkul().setWebBrowser(web.get());
    }
    void TearDown() override { EOkul().setWebBrowser(nullptr); }

    // Fills the five fields and presses the button. The site must be up and a browser attached;
    // when it returns without a failure, the page that follows the login has finished loading.
    void login()
    {
        ASSERT_TRUE(EOkul().WebSayfasiAc(site->url(kLogin)));
        EOkul().HTML_SetFormFieldValue(QStringLiteral("j_username"), QStringLiteral("12345678901"), kText);
        EOkul().HTML_SetFormFieldValue(QStringLiteral("isyeri_kod"), QStringLiteral("1"), kText);
        // The double quote here and the ş below would show a value that is not escaped or encoded
        // properly on its way into the page and the form.
        EOkul().HTML_SetFormFieldValue(QStringLiteral("j_password"), QStringLiteral("sis\"tem"), kText);
        EOkul().HTML_SetFormFieldValue(QStringLiteral("isyeri_sifre"), QStringLiteral("işyeri"), kText);
        EOkul().HTML_SetFormFieldValue(QStringLiteral("isyeri_guvenlik"), QStringLiteral("ABC12"), kText);
        EOkul().mConnOk = false;
        // For a button, setting the value means a click, so the value is left empty.
        ASSERT_TRUE(EOkul().HTML_SetFormFieldValue(QStringLiteral("buttonOK"), QString(), kButton));
        // The click only starts the next page. Without this wait the caller's next navigation
        // could cut the login short.
        ASSERT_TRUE(web->WaitUntilNotBusy());
    }

    static QTemporaryDir* folder;
    static test::TestAuthority authority;
    static QString trust;
    static test::LocalSgkSite* site;
    std::unique_ptr<WebBrowser> web;
};

// Static members need a definition outside the class. They stay empty until SetUpTestSuite fills
// them.
QTemporaryDir* WebBrowserTest::folder = nullptr;
test::TestAuthority WebBrowserTest::authority;
QString WebBrowserTest::trust;
test::LocalSgkSite* WebBrowserTest::site = nullptr;

// Must run while no session is open, or the site would serve the entry page itself.
TEST_F(WebBrowserTest, APageThatRedirectsElsewhereIsNotTheOneAskedFor)
{
    // Without a session the site sends every page to its login page.
    EXPECT_FALSE(EOkul().WebSayfasiAc(site->url(kEntry)));
    EXPECT_TRUE(EOkul().mCancelInternetConn);
    // The login page did load, so the false above means that another page came, not that loading
    // failed. Both addresses tell where the browser ended up.
    EXPECT_EQ(web->LocationURL(), site->url(kLogin));
    EXPECT_EQ(EOkul().mWURL, site->url(kLogin));
    EXPECT_TRUE(web->HasElement(QStringLiteral("j_username"), kText));
}

TEST_F(WebBrowserTest, LoginPostsTheFiveValuesAndOpensTheEntryPage)
{
    login();
    const QList<QJsonObject> logins = site->logins();
    ASSERT_FALSE(logins.isEmpty());
    // The site's list may also hold logins of other tests; the newest one belongs to this test.
    const QJsonObject& l = logins.last();
    EXPECT_EQ(l.value(QStringLiteral("j_username")).toString(), u"12345678901");
    EXPECT_EQ(l.value(QStringLiteral("isyeri_kod")).toString(), u"1");
    EXPECT_EQ(l.value(QStringLiteral("j_password")).toString(), u"sis\"tem");
    EXPECT_EQ(l.value(QStringLiteral("isyeri_sifre")).toString(), u"işyeri");
    EXPECT_EQ(l.value(QStringLiteral("isyeri_guvenlik")).toString(), u"ABC12");

    // The same call fails without a session, as the redirect test shows, so its success proves the
    // login.
    EXPECT_TRUE(EOkul().WebSayfasiAc(site->url(kEntry)));
    EXPECT_EQ(web->LocationURL(), site->url(kEntry));
}

TEST_F(WebBrowserTest, FieldsAreFoundByIdOrNameForTheirKind)
{
    login();
    ASSERT_TRUE(EOkul().WebSayfasiAc(site->url(kEntry)));
    // Selects match an option's text or its value; no match still finds the element.
    EXPECT_TRUE(EOkul().HTML_SetFormFieldValue(QStringLiteral("cmb_uyruk"), QStringLiteral("SURİYE"), kSelect));
    // Chosen by its text SURİYE, the option reads back as its value 2; kSelectText gives the text
    // instead.
    EXPECT_EQ(EOkul().HTML_GetFormFieldValue(QStringLiteral("cmb_uyruk"), kSelect), u"2");
    EXPECT_EQ(EOkul().HTML_GetFormFieldValue(QStringLiteral("cmb_uyruk"), kSelectText), u"SURİYE");
    EXPECT_TRUE(EOkul().HTML_SetFormFieldValue(QStringLiteral("cmb_uyruk"), QStringLiteral("3"), kSelect));
    EXPECT_EQ(EOkul().HTML_GetFormFieldValue(QStringLiteral("cmb_uyruk"), kSelectText), u"ALMANYA");
    // True tells only that the select exists, not that an option was chosen: the selection stays
    // on ALMANYA. A caller that must be sure has to read the value back.
    EXPECT_TRUE(EOkul().HTML_SetFormFieldValue(QStringLiteral("cmb_uyruk"), QStringLiteral("YOK"), kSelect));
    EXPECT_EQ(EOkul().HTML_GetFormFieldValue(QStringLiteral("cmb_uyruk"), kSelectText), u"ALMANYA");
    EXPECT_EQ(EOkul().HTML_GetComboBoxElements_VALUES(QStringLiteral("cmb_uyruk")),
              QStringLiteral("1\u00062\u00063"));
    // Here the element itself is missing, and only then is the answer false.
    EXPECT_FALSE(EOkul().HTML_SetFormFieldValue(QStringLiteral("yok_boyle"), QStringLiteral("x"), kText));

    EXPECT_TRUE(EOkul().HTML_SetFormFieldValue(QStringLiteral("tckno"), QStringLiteral("11111111110"), kText));
    EXPECT_TRUE(EOkul().HTML_SetFormFieldValue(QStringLiteral("button1"), QString(), kButton));
    EXPECT_TRUE(web->BodyText().contains(u"11111111110"));

    // The same name may appear with several kinds, as the kind decides which elements are looked
    // at.
    struct Case {
        const char* name;
        int kind;
        bool has;
    } cases[] = {
        {"button2", kText, true},       // an input of any type
        {"button3", kText, false},      // not shown for a first registration
        {"cmb_uyruk", kSelect, true},
        {"cmb_uyruk", kText, false},    // a select is no input
        {"jobid", kInput, true},
        {"jobid", 9, false},            // kinds beyond 8 never answer
    };
    for (const Case& c : cases)
        EXPECT_EQ(web->HasElement(QString::fromLatin1(c.name), c.kind), c.has) << c.name << " " << c.kind;
}

TEST_F(WebBrowserTest, AnUntrustedPageFailsInsteadOfOpening)
{
    // The authority that signs this server is not in the browser's trust store.
    QTemporaryDir other;
    QDir().mkpath(other.filePath(QStringLiteral("ca")));
    const test::TestAuthority stranger = test::TestAuthority::make(other.filePath(QStringLiteral("ca")));
    ASSERT_TRUE(stranger.error.isEmpty());
    test::LocalSgkSite untrusted(other.filePath(QStringLiteral("site")), stranger);
    // The site itself runs, so the failures below come from its certificate and not from a dead
    // server.
    ASSERT_TRUE(untrusted.ok());
    // WebConn reports a failure as the text HATA, WebSayfasiAc as false.
    EXPECT_EQ(EOkul().WebConn(untrusted.url(kLogin)), u"HATA");
    EXPECT_FALSE(EOkul().WebSayfasiAc(untrusted.url(kLogin)));
}

TEST_F(WebBrowserTest, ANewWindowIsRefusedWhileTheFocusIsOnThePage)
{
    login();
    int accepted = 0;
    int refused = 0;
    std::unique_ptr<WebBrowser> opened;
    // The handler receives a bare pointer and must take ownership; here opened does so and deletes
    // the window at the end of the test.
    web->setNewWindowHandler([&](WebBrowser* b) {
        ++accepted;
        opened.reset(b);
    });
    QObject::connect(web.get(), &WebBrowser::NewWindowRefused, web.get(), [&] { ++refused; });
    // New windows are announced while events are processed, so the loop keeps processing them, for
    // ten seconds at most. The counter is taken by reference; a copy would stay 0.
    auto waitFor = [](const int& counter) {
        QElapsedTimer t;
        t.start();
        while (counter == 0 && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    };

    // Takes the focus away from any field first, so that the window request comes with the page
    // itself in focus.
    web->RunScript(QStringLiteral("document.activeElement && document.activeElement.blur();"
                                  " window.open('/SigortaliTescil/jsp/anasayfa.jsp');"));
    waitFor(refused);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(accepted, 0);

    // The same request, but now an input has the focus, and the window is accepted.
    web->RunScript(QStringLiteral("var i = document.createElement('input'); i.id = 'odak';"
                                  " document.body.appendChild(i); i.focus();"
                                  " window.open('/SigortaliTescil/jsp/anasayfa.jsp');"));
    waitFor(accepted);
    ASSERT_EQ(accepted, 1);
    // Still the one refusal from before: an accepted window does not count as refused as well.
    EXPECT_EQ(refused, 1);
    ASSERT_TRUE(opened);
    opened->WaitUntilNotBusy();
    EXPECT_TRUE(opened->LocationURL().endsWith(u"/SigortaliTescil/jsp/anasayfa.jsp"));
}

TEST_F(WebBrowserTest, EveryBrowserSharesTheSessionAndTheWindowsItsPagesOpenSeeItsCookies)
{
    login();
    // A browser made apart from the first one is on the same session.
    WebBrowser other;
    other.resize(900, 600);
    // No login is made in this browser; the entry page opens only because the session is shared.
    EOkul().setWebBrowser(&other);
    EXPECT_TRUE(EOkul().WebSayfasiAc(site->url(kEntry)));
    // Back to the first browser, as the local one is destroyed at the end of the test.
    EOkul().setWebBrowser(web.get());

    // A cookie the page sets is seen by the page of a window it opens.
    std::unique_ptr<WebBrowser> opened;
    web->setNewWindowHandler([&](WebBrowser* b) { opened.reset(b); });
    // The value is percent-encoded because of its Turkish letters, and path=/ makes the cookie
    // visible to the whole site. The focused input is needed for the new window to be accepted.
    web->RunScript(QStringLiteral("document.cookie = 'deneme=' + encodeURIComponent('İşığı ılık') + '; path=/';"
                                  " var i = document.createElement('input'); document.body.appendChild(i); i.focus();"
                                  " window.open('/SigortaliTescil/jsp/anasayfa.jsp');"));
    QElapsedTimer t;
    t.start();
    while (!opened && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(opened->WaitUntilNotBusy());
    EXPECT_TRUE(opened->LocationURL().endsWith(u"/SigortaliTescil/jsp/anasayfa.jsp"));
    // The group takes everything up to the next semicolon. If the cookie is missing, the spare
    // array makes [1] an empty text instead of a script error.
    EXPECT_EQ(opened->RunScript(QStringLiteral("decodeURIComponent((document.cookie.match(/deneme=([^;]*)/) || ['', ''])[1])"))
                  .toString(),
              u"İşığı ılık");

    // Dropping the cookies from one browser ends the session of all.
    opened->DeleteAllCookies();
    // The cookies were dropped in the opened window, yet the first browser is sent back to the
    // login page.
    EXPECT_FALSE(EOkul().WebSayfasiAc(site->url(kEntry)));
    EXPECT_EQ(web->LocationURL(), site->url(kLogin));
    // The cookie set by the script is gone too, not only the one that carries the session.
    EXPECT_FALSE(web->RunScript(QStringLiteral("document.cookie.indexOf('deneme=') >= 0")).toBool());
}

}  // namespace
