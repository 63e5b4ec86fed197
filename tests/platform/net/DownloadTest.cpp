// Downloads to a file through a temporary file, and the size a HEAD answer announces, against
// a local file server.
#include "platform/net/Download.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace nuvri::net {
namespace {

// The file object closes when the function ends, so the content is on the disk before the caller
// goes on. A failed open is recorded as a fatal failure but leaves only this helper; the calling
// test keeps running.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A file that can't be opened reads as "<yok>", so a missing file is told apart from an empty one
// in the comparisons.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders have to exist before the server starts and before a test writes into them.
        // A fatal failure here makes gtest skip the test body.
        QDir().mkpath(m_tmp.file(QStringLiteral("sunucu")));
        QDir().mkpath(m_tmp.file(QStringLiteral("indir")));
        m_server = std::make_unique<test::LocalFileServer>(m_tmp.file(QStringLiteral("sunucu")),
                                                           m_tmp.file(QStringLiteral("kayit")));
        ASSERT_TRUE(m_server->ok()) << m_server->error().toStdString();
    }
    QString served(const QString& name) const { return m_tmp.file(QStringLiteral("sunucu/") + name); }
    QString local(const QString& name) const { return m_tmp.file(QStringLiteral("indir/") + name); }
    HttpRequest get(const QString& path) const
    {
        HttpRequest r;
        r.url = m_server->url(path);
        return r;
    }

    // Declared before the server, so it is destroyed after it: the folder the server reads from
    // and records into outlives the server.
    test::TempFolder m_tmp;
    std::unique_ptr<test::LocalFileServer> m_server;
};

TEST_F(DownloadTest, AWholeAnswerBecomesTheFileAndNothingElseIsLeft)
{
    // Synced to the disk, and as a scratch file that is not.
    for (const bool sync : {true, false}) {
        SCOPED_TRACE(sync);
        // 200003 bytes in all. The different last three bytes make a lost or repeated end show up
        // in the comparison, not only in the size.
        QByteArray body(200000, 'x');
        body.append("son");
        writeFile(served(QStringLiteral("paket.zip")), body);
        // An older, shorter file already has the target name, so the download must replace it
        // rather than just create it.
        writeFile(local(QStringLiteral("paket.zip")), "eski");

        const DownloadResult r = download(get(QStringLiteral("/paket.zip")), local(QStringLiteral("paket.zip")), sync);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.size, body.size());
        EXPECT_EQ(readAll(local(QStringLiteral("paket.zip"))), body);
        // Hidden files are listed too, so a leftover temporary file with a leading dot would also
        // fail the comparison.
        EXPECT_EQ(QDir(m_tmp.file(QStringLiteral("indir"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("paket.zip")});
    }
}

TEST_F(DownloadTest, AFailedDownloadLeavesNoFileAndAnOlderOneAsItWas)
{
    for (const bool sync : {true, false}) {
        SCOPED_TRACE(sync);
        // Only the target folder gets this file; the served folder has none of that name, which is
        // why the request ends in 404.
        writeFile(local(QStringLiteral("eski.zip")), "eski");
        const DownloadResult yok = download(get(QStringLiteral("/eski.zip")), local(QStringLiteral("eski.zip")), sync);
        EXPECT_FALSE(yok.ok);
        EXPECT_EQ(yok.status, 404);
        EXPECT_TRUE(yok.error.contains(u"404")) << yok.error.toStdString();
        EXPECT_EQ(readAll(local(QStringLiteral("eski.zip"))), QByteArray("eski"));

        HttpRequest kapali;
        kapali.url = QStringLiteral("http://127.0.0.1:%1/a.zip").arg(test::unusedPort());
        const DownloadResult baglanti = download(kapali, local(QStringLiteral("a.zip")), sync);
        EXPECT_FALSE(baglanti.ok);
        // No HTTP answer ever arrived, so the status stays 0 and only the error text tells what
        // happened.
        EXPECT_EQ(baglanti.status, 0);
        EXPECT_FALSE(baglanti.error.isEmpty());

        // The target folder "yok" is never created. The server has no a.zip either, so the
        // expected text shows that the unwritable target is reported, not a 404.
        const DownloadResult klasorYok = download(get(QStringLiteral("/a.zip")), m_tmp.file(QStringLiteral("yok/a.zip")), sync);
        EXPECT_FALSE(klasorYok.ok);
        EXPECT_TRUE(klasorYok.error.contains(u"yazılamadı")) << klasorYok.error.toStdString();
        // After three failures of different kinds only the older file is left: no a.zip and no
        // temporary file.
        EXPECT_EQ(QDir(m_tmp.file(QStringLiteral("indir"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("eski.zip")});
    }
}

TEST_F(DownloadTest, TheSizeAHeadAnswerAnnounces)
{
    writeFile(served(QStringLiteral("chrome-win32.zip")), QByteArray(1234, 'c'));
    writeFile(served(QStringLiteral("yalanci.zip")), QByteArray(10, 'c'));
    // The file has 10 bytes, but this companion file makes the server announce 5000. Expecting
    // 5000 below proves that the size comes from the answer's header and not from counting
    // content.
    writeFile(served(QStringLiteral("yalanci.zip.length")), "5000");

    HttpRequest r = get(QStringLiteral("/chrome-win32.zip"));
    r.headers = {{"Cache-Control", "no-cache"}};
    EXPECT_EQ(remoteSize(r), 1234);
    EXPECT_EQ(remoteSize(get(QStringLiteral("/yalanci.zip"))), 5000);
    // A missing file gives -1, which can't be confused with the size of an empty file.
    EXPECT_EQ(remoteSize(get(QStringLiteral("/yok.zip"))), -1);

    const QList<QJsonObject> istekler = m_server->requests();
    // One request for each of the three calls, the failed one included. The check must stop the
    // test here, because the first entry is indexed next.
    ASSERT_EQ(istekler.size(), 3);
    EXPECT_EQ(istekler[0][u"method"].toString(), QStringLiteral("HEAD"));
    bool onbellekYok = false;
    for (const QJsonValue& h : istekler[0][u"headers"].toArray())
        onbellekYok = onbellekYok || (h.toArray()[0].toString() == u"Cache-Control" && h.toArray()[1].toString() == u"no-cache");
    EXPECT_TRUE(onbellekYok);
}

TEST_F(DownloadTest, AFileAddressIsReadFromTheDiskOnlyWhenTheRequestSaysSo)
{
    // The space in the name checks that a path which needs escaping in an address still leads to
    // its file.
    writeFile(served(QStringLiteral("kit paketi.zip")), "paket");
    const QString adres = QUrl::fromLocalFile(served(QStringLiteral("kit paketi.zip"))).toString();
    HttpRequest r;
    r.url = adres;
    // Without the flag a file: address is no address at all.
    EXPECT_FALSE(download(r, local(QStringLiteral("a.zip"))).ok);
    EXPECT_FALSE(perform(r).ok);
    EXPECT_EQ(remoteSize(r), -1);
    // The refused download must not leave even an empty target behind.
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("a.zip"))));

    r.localFiles = true;
    for (const bool disk : {true, false}) {
        const DownloadResult d = download(r, local(QStringLiteral("a.zip")), disk);
        EXPECT_TRUE(d.ok) << d.error.toStdString();
        // No web server takes part here, yet a file that was read reports 200, so callers can
        // check the status the same way for both kinds of address.
        EXPECT_EQ(d.status, 200);
        EXPECT_EQ(readAll(local(QStringLiteral("a.zip"))), QByteArray("paket"));
    }
    const HttpResponse cevap = perform(r);
    EXPECT_TRUE(cevap.ok);
    EXPECT_EQ(cevap.status, 200);
    EXPECT_EQ(cevap.body, QByteArray("paket"));
    EXPECT_EQ(remoteSize(r), 5);

    // A missing file answers 404 and leaves the older download as it was.
    r.url = QUrl::fromLocalFile(served(QStringLiteral("yok.zip"))).toString();
    // The target still holds "paket" from the loop above, which is what the comparison after the
    // failure relies on.
    const DownloadResult yok = download(r, local(QStringLiteral("a.zip")));
    EXPECT_FALSE(yok.ok);
    EXPECT_EQ(yok.status, 404);
    EXPECT_EQ(readAll(local(QStringLiteral("a.zip"))), QByteArray("paket"));
    EXPECT_EQ(perform(r).status, 404);
    EXPECT_EQ(remoteSize(r), -1);
}

}  // namespace
}  // namespace nuvri::net
