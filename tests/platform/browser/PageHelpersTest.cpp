// The element handle, title setting, value wait, text download and picture fetch of the
// automation object, on plain pages served from a folder on 127.0.0.1.
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "tests/servers/LocalServers.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

using namespace nuvri;
using namespace nuvri::browser;

namespace {

// Serves a small page from a temporary folder and drives it through the shared object that EOkul()
// returns. SetUp writes the files, starts the server, attaches a new browser and opens the page;
// TearDown detaches the browser again. The page's buttons and its picture write what was clicked
// into the element sonuc, and result() reads it back. Some elements have only a name, two inputs
// share one title, and gec is filled by a script 300 ms after loading, so that each lookup and
// wait has something to find.
const char* const kPage = R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Deneme</title></head><body>
<form id="f1">
<input id="ad" name="ad" title="Adı" value="">
<input name="soyad" title="Adı" value="">
<input type="button" id="ara" value="Ara" onclick="document.getElementById('sonuc').innerText='arandı:' + document.getElementById('ad').value">
<input type="button" value="Temizle" title="Temizle" onclick="document.getElementById('sonuc').innerText='temizlendi'">
<button name="adsiz" onclick="document.getElementById('sonuc').innerText='adsız';return false;">Adsız</button>
</form>
<img src="resimler/foto_123.png" onclick="document.getElementById('sonuc').innerText='resim'">
<table name="liste"><tr><td>a</td></tr><tr><td>b</td></tr></table>
<input id="gec" value="">
<div id="sonuc"></div>
<script>setTimeout(function(){ document.getElementById('gec').value = 'hazır'; }, 300);</script>
</body></html>
)HTML";

class PageHelpersTest : public ::testing::Test {
protected:
    // The order matters: the files exist before the server is asked for them, and the browser is
    // attached before WebSayfasiAc needs it. If an ASSERT fails here, the test body is skipped,
    // but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        write(QStringLiteral("sayfa.html"), kPage);
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        // The PNG is encoded into memory first, so that the served file and the bytes a test
        // compares with later are the same.
        QBuffer png(&pictureBytes);
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        QDir().mkpath(root.filePath(QStringLiteral("resimler")));
        write(QStringLiteral("resimler/foto_123.png"), pictureBytes);
        write(QStringLiteral("betik.js"), QByteArray("\xEF\xBB\xBF") + "var ş = 1;");
        server = std::make_unique<test::LocalFileServer>(root.path(), records.path());
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
        web = std::make_unique<WebBrowser>();
        web->resize(800, 600);
        web->show();
        EOkul().setWebBrowser(web.get());
        // Set for each test, because the object is shared and one test lowers the limit to 1.
        EOkul().MAX_WAIT_TIME = 45;
        ASSERT_TRUE(EOkul().WebSayfasiAc(server->url(QStringLiteral("/sayfa.html"))));
    }
    // The fixture's members are destroyed after this, so the shared object lets go of the browser
    // while it still exists.
    void TearDown() override { EOkul().setWebBrowser(nullptr); }

    // A failed ASSERT returns from this helper only; the rest of SetUp still runs, but the failure
    // is recorded and the test body is skipped.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString result() { return web->RunScript(QStringLiteral("document.getElementById('sonuc').innerText")).toString(); }

    // Members are destroyed from last to first: the browser, then the server, then the folders the
    // server was given.
    QTemporaryDir root;
    QTemporaryDir records;
    QByteArray pictureBytes;
    std::unique_ptr<test::LocalFileServer> server;
    std::unique_ptr<WebBrowser> web;
};

TEST_F(PageHelpersTest, AHandleFindsTheSameElementAgain)
{
    // The handle is a string that querySelector accepts. The script puts it between single quotes,
    // so it may not contain a bare single quote itself.
    const QString table = EOkul().HTML_GetObject(QStringLiteral("liste"), kTable);
    ASSERT_FALSE(table.isEmpty());
    EXPECT_EQ(web->RunScript(QStringLiteral("document.querySelector(%1).rows.length").arg(u'\'' + table + u'\'')).toInt(), 2)
        << table.toStdString();
    // Asked again, the element keeps its handle.
    EXPECT_EQ(EOkul().HTML_GetObject(QStringLiteral("liste"), kTable), table);
    // A button without an id is found by a text-field lookup through the button kinds.
    const QString button = EOkul().HTML_GetObject(QStringLiteral("adsiz"), kText);
    ASSERT_FALSE(button.isEmpty());
    EXPECT_EQ(web->RunScript(QStringLiteral("document.querySelector('%1').tagName").arg(button)).toString(), u"BUTTON");
    // The image is asked for by a part of its address: foto_ is found in resimler/foto_123.png.
    // The src property gives the full address, hence the compare with server->url.
    EXPECT_EQ(web->RunScript(QStringLiteral("document.querySelector('%1').src").arg(EOkul().HTML_GetObject(QStringLiteral("foto_"), kImage)))
                  .toString(),
              server->url(QStringLiteral("/resimler/foto_123.png")));
    // An unknown name gives an empty handle, and so does a kind that does not fit, even for a name
    // that exists.
    EXPECT_TRUE(EOkul().HTML_GetObject(QStringLiteral("yok"), kTable).isEmpty());
    EXPECT_TRUE(EOkul().HTML_GetObject(QStringLiteral("liste"), 15).isEmpty());
}

TEST_F(PageHelpersTest, TitlesSetTheLastFieldAndClickTheFirstButton)
{
    // Two inputs carry the title: the last one gets the value; an empty value is the marker.
    EXPECT_TRUE(EOkul().HTML_SetFormFieldTitle(QStringLiteral("Adı"), QString(), kText));
    // soyad is the second of the two inputs titled Adı, so it alone receives the marker, and ad
    // stays empty.
    EXPECT_EQ(EOkul().HTML_GetFormFieldValue(QStringLiteral("soyad"), kText), u"VUNEK_ZARKU");
    EXPECT_EQ(EOkul().HTML_GetFormFieldValue(QStringLiteral("ad"), kText), u"");
    // The Ara button reads this field when it is clicked, so it is filled first; the click then
    // gives "arandı:" followed by "Ayşe".
    EXPECT_TRUE(EOkul().HTML_SetFormFieldValue(QStringLiteral("ad"), QStringLiteral("Ayşe"), kText));

    // A button is clicked by its value as well as by its title.
    EXPECT_TRUE(EOkul().HTML_SetFormFieldTitle(QStringLiteral("Ara"), QString(), kButton));
    EXPECT_EQ(result(), u"arandı:Ayşe");
    EXPECT_TRUE(EOkul().HTML_SetFormFieldTitle(QStringLiteral("Temizle"), QString(), kButton));
    EXPECT_EQ(result(), u"temizlendi");
    // The picture has no title. A part of its address is enough to find it, and setting it clicks
    // it.
    EXPECT_TRUE(EOkul().HTML_SetFormFieldTitle(QStringLiteral("foto_1"), QString(), kImage));
    EXPECT_EQ(result(), u"resim");

    EXPECT_FALSE(EOkul().HTML_SetFormFieldTitle(QStringLiteral("Yok"), QStringLiteral("x"), kText));
    // The title exists, but only on inputs, so asking for a select finds nothing.
    EXPECT_FALSE(EOkul().HTML_SetFormFieldTitle(QStringLiteral("Adı"), QStringLiteral("x"), kSelect));
}

TEST_F(PageHelpersTest, TheValueWaitEndsWhenTheFieldIsFilledOrTheLimitPasses)
{
    EXPECT_TRUE(EOkul().WaitURLPageForWebKontrolLOAD(QStringLiteral("gec")));
    EXPECT_EQ(EOkul().HTML_GetFormFieldValue(QStringLiteral("gec"), kText), u"hazır");

    // A limit of 1 lasts at least 1000 ms, as the clock below checks; it keeps the two failing
    // waits short.
    EOkul().MAX_WAIT_TIME = 1;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(EOkul().WaitURLPageForWebKontrolLOAD(QStringLiteral("sonuc")));  // a div has no value
    // Only a lower bound: the wait may not give up before its limit has passed.
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_FALSE(EOkul().WaitURLPageForWebKontrolLOAD(QStringLiteral("yok")));
}

TEST_F(PageHelpersTest, TextIsDownloadedWithoutItsByteOrderMark)
{
    // betik.js starts with the three bytes EF BB BF. The exact compare fails if they stay in front
    // of "var" or if ş is not decoded as one letter.
    EXPECT_EQ(EOkul().LoadHtmlFromWeb(server->url(QStringLiteral("/betik.js"))), u"var ş = 1;");
    // A missing file and a port where nobody listens look the same to the caller: an empty text.
    EXPECT_TRUE(EOkul().LoadHtmlFromWeb(server->url(QStringLiteral("/yok.js"))).isEmpty());
    EXPECT_TRUE(EOkul().LoadHtmlFromWeb(QStringLiteral("http://127.0.0.1:%1/").arg(test::unusedPort())).isEmpty());
}

TEST_F(PageHelpersTest, APictureIsFetchedByThePageAsItsBytes)
{
    EXPECT_EQ(QByteArray::fromBase64(EOkul().PageImageBase64(QStringLiteral("*/resimler/foto_???.png")).toLatin1()),
              pictureBytes);
    EXPECT_TRUE(EOkul().PageImageBase64(QStringLiteral("*/baska_*.png")).isEmpty());
    // A picture the server does not have gives nothing.
    QFile::remove(root.filePath(QStringLiteral("resimler/foto_123.png")));
    // The img element is still on the page and fits the pattern, so the empty result comes from
    // the fetch and not from the search.
    EXPECT_TRUE(EOkul().PageImageBase64(QStringLiteral("*foto_*")).isEmpty());
}

}  // namespace
