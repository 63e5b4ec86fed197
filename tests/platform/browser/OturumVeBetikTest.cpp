// The lost-login check before a field is set, and script files that run only with a verified
// signature, downloaded once per run; on plain pages served from a folder on 127.0.0.1.
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/platform/archive/ArchiveMaker.h"
#include "tests/servers/LocalServers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace nuvri;
using namespace nuvri::browser;

namespace {

// The text goes into the page as it is, as HTML. Of the two fields, ad is the one the tests fill
// in, and isaret is where the test scripts leave their mark, so an empty isaret means that none of
// them ran.
QByteArray sayfa(const QString& metin)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><p>%1</p>"
                          "<input id=\"ad\" value=\"\"><input id=\"isaret\" value=\"\"></body></html>")
        .arg(metin)
        .toUtf8();
}

// Serves a temporary folder to a real browser widget and points the shared EOkul() object at both.
// That object outlives a single test, so what SetUp stores in it has to be taken out again in
// TearDown. Dialogs are answered and recorded by diyaloglar.
class OturumVeBetik : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kok.isValid());
        yaz(QStringLiteral("normal.html"), sayfa(QStringLiteral("e-Okul")));
        yaz(QStringLiteral("baska.html"), sayfa(QStringLiteral("Sınıf Listesi")));
        // The counter lives in the page's window and goes up with each run, which lets a test tell
        // how often the script ran from how often it was downloaded.
        yaz(QStringLiteral("iyi.js"), "document.getElementById('isaret').value = 'çalıştı';"
                                      "window.sayac = (window.sayac || 0) + 1;");
        // Signs what is on disk, so iyi.js must be written first; the result is iyi.js.sig in the
        // served folder.
        ASSERT_TRUE(anahtar.signBeside(kok.filePath(QStringLiteral("iyi.js"))));
        // A script whose signature is another file's.
        yaz(QStringLiteral("kotu.js"), "document.getElementById('isaret').value = 'kötü';");
        // The copy is a well-formed signature by the right key, so the content is the one thing
        // that does not fit it.
        QFile::copy(kok.filePath(QStringLiteral("iyi.js.sig")), kok.filePath(QStringLiteral("kotu.js.sig")));
        yaz(QStringLiteral("imzasiz.js"), "document.getElementById('isaret').value = 'imzasız';");
        sunucu = std::make_unique<test::LocalFileServer>(kok.path(), kayitlar.path());
        ASSERT_TRUE(sunucu->ok()) << sunucu->error().toStdString();
        web = std::make_unique<WebBrowser>();
        web->resize(800, 600);
        web->show();
        EOkul().setWebBrowser(web.get());
        EOkul().mBetikAnahtari = anahtar.publicKey();
        // The host name that the lost-connection text is compared with; the session test uses a
        // page naming this host and another naming a different one.
        EOkul().mEOkulSunucusu = QStringLiteral("e-okul.example.tr");
    }
    void TearDown() override
    {
        // The widget is destroyed with the fixture, after TearDown. Without this line the shared
        // object would keep a pointer to a deleted browser.
        EOkul().setWebBrowser(nullptr);
        EOkul().mBetikAnahtari.clear();
        EOkul().mEOkulSunucusu.clear();
    }

    // Opening for writing empties an existing file, so a test can replace a page between two
    // loads. The file is closed on return, before the server is asked for it.
    void yaz(const QString& ad, const QByteArray& icerik)
    {
        QFile f(kok.filePath(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    QString isaret() { return EOkul().HTML_GetFormFieldValue(QStringLiteral("isaret"), 2); }
    // Counts requests whose path is exactly yol, each comparison adding 0 or 1. A request for
    // /iyi.js.sig is thus not counted for /iyi.js.
    int istekSayisi(const QString& yol) const
    {
        int n = 0;
        for (const QJsonObject& r : sunucu->requests())
            n += r.value(QStringLiteral("path")).toString() == yol;
        return n;
    }

    QTemporaryDir kok;
    QTemporaryDir kayitlar;
    test::SigningKey anahtar;
    std::unique_ptr<test::LocalFileServer> sunucu;
    std::unique_ptr<WebBrowser> web;
    ui::ScriptedDialogs diyaloglar;
    // Must stay below diyaloglar: members are built in order and destroyed in reverse, so the
    // dialogs exist for as long as they are installed. In the same way the server, declared after
    // kok, goes before its folder is removed.
    ui::ScopedDialogs kurulum{diyaloglar};
};

TEST_F(OturumVeBetik, KesilenOturumMesajlaIslemiBitirirProgramSurer)
{
    const struct {
        QString metin;
        QString mesaj;
    } durumlar[] = {
        {QStringLiteral("Kullanıcınız ile farklı bir bilgisayardan oturum açıldığından dolayı çıkış yapıldı."),
         QStringLiteral("Kullanıcınız ile farklı bir bilgisayardan oturum açıldığından dolayı E-OKUL bağlantınız "
                        "kesilmiştir.\nE-okul için diğer bilgisayardan çıkıp programı tekrar çalıştırınız.")},
        {QStringLiteral("e-okul.example.tr web adresinin doğru olduğundan emin olun."),
         QStringLiteral("İnternet bağlantısında oluşan sorundan dolayı E-OKUL bağlantınız kesilmiştir.  \n"
                        "Bağlantınızı kontrol edip programı tekrar çalıştırınız.")},
    };
    // Each round loads a page with one of the cut-off texts, expects the field to be refused with
    // its message, then loads a normal page and expects the same call to succeed.
    for (const auto& d : durumlar) {
        yaz(QStringLiteral("kesik.html"), sayfa(d.metin));
        ASSERT_TRUE(EOkul().WebSayfasiAc(sunucu->url(QStringLiteral("/kesik.html"))));
        EXPECT_FALSE(EOkul().HTML_SetFormFieldValue(QStringLiteral("ad"), QStringLiteral("Ali"), 1));
        // The field is still empty, so the check came before the value was set and not after it.
        EXPECT_EQ(EOkul().HTML_GetFormFieldValue(QStringLiteral("ad"), 1), QString());
        // The test does not reset this flag itself, yet the next page load and field must work; a
        // cancelled operation may not block the following one.
        EXPECT_TRUE(EOkul().mCancelInternetConn);
        ASSERT_FALSE(diyaloglar.messages().isEmpty());
        EXPECT_EQ(diyaloglar.lastMessage().message.text, d.mesaj);
        EXPECT_EQ(diyaloglar.lastMessage().message.icon, ui::Icon::Critical);

        // The next operation works as before.
        ASSERT_TRUE(EOkul().WebSayfasiAc(sunucu->url(QStringLiteral("/normal.html"))));
        EXPECT_TRUE(EOkul().HTML_SetFormFieldValue(QStringLiteral("ad"), QStringLiteral("Ali"), 1));
        EXPECT_EQ(EOkul().HTML_GetFormFieldValue(QStringLiteral("ad"), 1), QStringLiteral("Ali"));
    }
    // Two rounds, two messages: neither reading the field nor the work on the normal page adds
    // another.
    ASSERT_EQ(diyaloglar.messages().size(), 2);

    // Another host's error page is not e-Okul's.
    yaz(QStringLiteral("kesik.html"), sayfa(QStringLiteral("baska.example.tr web adresinin doğru olduğundan emin olun.")));
    ASSERT_TRUE(EOkul().WebSayfasiAc(sunucu->url(QStringLiteral("/kesik.html"))));
    // The sentence is the same as in the second case except for the host, baska.example.tr, which
    // is not the one set in SetUp. The field is filled and the count stays at 2.
    EXPECT_TRUE(EOkul().HTML_SetFormFieldValue(QStringLiteral("ad"), QStringLiteral("Ali"), 1));
    EXPECT_EQ(diyaloglar.messages().size(), 2);
}

TEST_F(OturumVeBetik, ImzasiDogrulananBetikBirKezIndirilirHerCagridaCalisir)
{
    ASSERT_TRUE(EOkul().WebSayfasiAc(sunucu->url(QStringLiteral("/normal.html"))));
    EXPECT_TRUE(EOkul().ExecJSFile(sunucu->url(QStringLiteral("/iyi.js"))));
    EXPECT_TRUE(EOkul().ExecJSFile(sunucu->url(QStringLiteral("/iyi.js"))));
    EXPECT_EQ(isaret(), QStringLiteral("çalıştı"));
    // Both calls ran in the same loaded page, so the counter went from 1 to 2, while the server
    // saw a single request for the script.
    EXPECT_EQ(web->RunScript(QStringLiteral("window.sayac")).toInt(), 2);
    EXPECT_EQ(istekSayisi(QStringLiteral("/iyi.js")), 1);
    EXPECT_TRUE(diyaloglar.messages().isEmpty());
}

TEST_F(OturumVeBetik, DogrulanamayanBetikCalismazKullaniciyaSoylenir)
{
    ASSERT_TRUE(EOkul().WebSayfasiAc(sunucu->url(QStringLiteral("/normal.html"))));
    // In order: a signature that belongs to other content, no signature file, no script at all,
    // and a properly signed script without a key to check it. The last one shows that a missing
    // key means refusal, not that the check is skipped.
    const struct {
        const char* yol;
        bool anahtarVar;
    } durumlar[] = {{"/kotu.js", true}, {"/imzasiz.js", true}, {"/yok.js", true}, {"/iyi.js", false}};
    for (const auto& d : durumlar) {
        const QString yol = QString::fromLatin1(d.yol);
        // Set anew in each round, because a round without a key leaves it empty.
        EOkul().mBetikAnahtari = d.anahtarVar ? anahtar.publicKey() : QByteArray();
        // Taken before the call, so that each refusal is shown to give exactly one message,
        // whatever came before.
        const int mesajlar = static_cast<int>(diyaloglar.messages().size());
        EXPECT_FALSE(EOkul().ExecJSFile(sunucu->url(yol))) << d.yol;
        // The page is loaded once before the loop, so a mark left by any of the scripts would
        // still be there in the later rounds.
        EXPECT_EQ(isaret(), QString()) << d.yol;
        ASSERT_EQ(static_cast<int>(diyaloglar.messages().size()), mesajlar + 1) << d.yol;
        EXPECT_TRUE(diyaloglar.lastMessage().message.text.contains(sunucu->url(yol))) << d.yol;
        EXPECT_EQ(diyaloglar.lastMessage().message.icon, ui::Icon::Critical);
    }
    // A refused script is not kept: the next call fetches it again.
    EOkul().mBetikAnahtari = anahtar.publicKey();
    EXPECT_FALSE(EOkul().ExecJSFile(sunucu->url(QStringLiteral("/kotu.js"))));
    // One request from the loop and one from the call above; a script that passed, like iyi.js, is
    // requested once for two calls.
    EXPECT_EQ(istekSayisi(QStringLiteral("/kotu.js")), 2);
}

}  // namespace
