#include "tests/eokul/EOkulTestOrtami.h"

#include "platform/proc/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

namespace nuvri::test {

namespace {

// Must spell the same instant as the clock set in SetUp; logSatirlari checks it and cuts off
// exactly its length.
const QString kSaatOneki = QStringLiteral("2025-03-04 10:20:30 - ");

}  // namespace

void EOkulTesti::SetUp()
{
    m_kapsam = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    m_sunucu = std::make_unique<LocalFileServer>(m_tmp.file(QStringLiteral("aynalar")), m_tmp.file(QStringLiteral("kayit")), true);
    ASSERT_TRUE(m_sunucu->ok()) << m_sunucu->error().toStdString();

    m_ortam.anaKlasor = m_tmp.file(QStringLiteral("veri/Eokul_Aktarim"));
    m_ortam.kurulumKlasoru = m_ortam.anaKlasor + QStringLiteral("/Zoduzar_Urazoroz");
    QDir().mkpath(m_tmp.file(QStringLiteral("tmp")));
    m_ortam.geciciKlasor = eokul::OzelGeciciKlasor(m_tmp.file(QStringLiteral("tmp")));
    ASSERT_FALSE(m_ortam.geciciKlasor.isEmpty());
    m_ortam.sema = QStringLiteral("http");
    // The port is read back from one of the server's own URLs, so this becomes, say,
    // "localhost:40123".
    m_ortam.alan = QStringLiteral("localhost:%1").arg(QUrl(m_sunucu->url(QStringLiteral("/"))).port());
    m_ortam.anahtar = m_anahtar.publicKey();
    m_ortam.programOrtami = {QStringLiteral("NUVRI_ROOT=") + m_tmp.file(QStringLiteral("kok")), QStringLiteral("NUVRI_OKUL_NO=3"),
                             QStringLiteral("NUVRI_DERS_YILI=2024-2025")};
    m_ortam.baslamaSuresi = 3;
    m_ortam.sonlandirmaSuresi = 3;
    m_ortam.saat = [] { return QDateTime(QDate(2025, 3, 4), QTime(10, 20, 30)); };
    m_ortam.bekle = [this](int ms) {
        m_beklemeler << ms;
        // The hook is emptied before it is called, so it runs in one pause only, and it may set a
        // new hook for the next.
        if (auto is = std::exchange(m_beklerken, {}))
            is();
        QCoreApplication::processEvents();
        QThread::msleep(10);
    };
}

void EOkulTesti::TearDown()
{
    for (const qint64 pid : m_baslatilan)
        proc::sendSignal(pid, proc::Signal::Kill);
    // Whatever still runs from the test's folders: the stand-in programs and their children.
    for (const proc::ProcessInfo& p : proc::processes()) {
        if (proc::liesIn(p.executable, m_tmp.path())) {
            for (const qint64 cocuk : proc::descendants(p.pid))
                proc::sendSignal(cocuk, proc::Signal::Kill);
            proc::sendSignal(p.pid, proc::Signal::Kill);
        }
    }
    m_kapsam.reset();
}

QString EOkulTesti::aynaDosyasi(const QString& ayna, const QString& ad) const
{
    return m_tmp.file(QStringLiteral("aynalar/") + ayna + u'/' + ad);
}

void EOkulTesti::yayinla(const QString& ayna, const QString& ad, const QList<ArchiveEntry>& girdiler, bool imzala)
{
    QDir().mkpath(m_tmp.file(QStringLiteral("aynalar/") + ayna));
    ASSERT_TRUE(makeZip(aynaDosyasi(ayna, ad), girdiler));
    // A signature from an earlier publication must not stay beside the new archive, or `imzala` =
    // false would not give an unsigned one.
    QFile::remove(aynaDosyasi(ayna, ad) + QStringLiteral(".sig"));
    if (imzala) {
        ASSERT_TRUE(m_anahtar.signBeside(aynaDosyasi(ayna, ad)));
    }
}

void EOkulTesti::yayinlaMetin(const QString& ayna, const QString& ad, const QByteArray& metin)
{
    yaz(aynaDosyasi(ayna, ad), metin);
}

// Commas follow every pair but the last, and an empty list gives just the two braces. Nothing is
// escaped, so names and values must hold no quotes or backslashes.
QByteArray EOkulTesti::listeMetni(const Ciftler& ciftler)
{
    QByteArray metin = "{\r\n";
    for (qsizetype i = 0; i < ciftler.size(); ++i)
        metin += "  \"" + ciftler[i].first.toUtf8() + "\":\"" + ciftler[i].second.toUtf8() + "\""
                 + (i + 1 < ciftler.size() ? "," : "") + "\r\n";
    return metin + "}\r\n";
}

void EOkulTesti::sunucuListesi(const QString& ayna, const Ciftler& ciftler)
{
    yayinlaMetin(ayna, QStringLiteral("versions.json"), listeMetni(ciftler));
}

void EOkulTesti::cevapsiz(const QString& ayna)
{
    yaz(m_tmp.file(QStringLiteral("aynalar/") + ayna + QStringLiteral(".noanswer")), "");
}

void EOkulTesti::kurulu(const Ciftler& yerelListe)
{
    QDir().mkpath(kurulum(QStringLiteral("chrome-win32")));
    yaz(kurulum(QStringLiteral("chrome-win32/chrome.exe")), "tarayici");
    yaz(m_ortam.surumDosyasi(), listeMetni(yerelListe));
}

void EOkulTesti::sahteProgramKoy(const QString& klasor)
{
    const QString hedef = (klasor.isEmpty() ? m_ortam.kurulumKlasoru : klasor) + QStringLiteral("/UI.exe");
    QDir().mkpath(QFileInfo(hedef).absolutePath());
    // QFile::copy refuses to overwrite, so a program placed earlier has to go first.
    QFile::remove(hedef);
    ASSERT_TRUE(QFile::copy(QStringLiteral(NUVRI_SAHTE_UI), hedef));
    QFile::setPermissions(hedef, QFile::permissions(hedef) | QFile::ExeOwner);
}

// Each start writes its "child" line last, so equal counts of "start " and "child " mean that no
// record is half written. Two starts with one child keep it polling. After three seconds it
// returns whatever is there, possibly nothing, and leaves the failure to the caller's
// expectations.
QStringList EOkulTesti::kayit(const QString& klasor) const
{
    const QString yol = (klasor.isEmpty() ? m_ortam.kurulumKlasoru : klasor) + QStringLiteral("/ui_kayit.txt");
    // The program writes its record right after it starts: wait for the whole of it.
    QElapsedTimer sure;
    sure.start();
    QString metin;
    do {
        metin = QString::fromUtf8(oku(yol));
        const qsizetype baslayan = metin.count(QStringLiteral("start "));
        if (baslayan > 0 && baslayan == metin.count(QStringLiteral("child ")))
            break;
        QThread::msleep(20);
    } while (sure.elapsed() < 3000);
    return metin.split(u'\n', Qt::SkipEmptyParts);
}

QStringList EOkulTesti::logSatirlari() const
{
    QStringList satirlar;
    for (const QString& satir : QString::fromUtf8(oku(m_ortam.logDosyasi())).split(u'\n', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(satir.startsWith(kSaatOneki)) << satir.toStdString();
        satirlar << satir.mid(kSaatOneki.size());
    }
    return satirlar;
}

QStringList EOkulTesti::mesajlar() const
{
    QStringList metinler;
    for (const auto& m : m_dialoglar.messages())
        metinler << m.message.text;
    return metinler;
}

// A GET of "/a.zip?x=1" with Host "bir.localhost:40123" becomes "bir/a.zip", and a HEAD of it
// "HEAD bir/a.zip". The query is dropped.
QStringList EOkulTesti::istekler() const
{
    QStringList yollar;
    for (const QJsonObject& r : m_sunucu->requests()) {
        QString ev;
        for (const QJsonValue& h : r.value(u"headers").toArray())
            if (h.toArray().at(0).toString().compare(QStringLiteral("Host"), Qt::CaseInsensitive) == 0)
                ev = h.toArray().at(1).toString().section(u'.', 0, 0);
        const QString yontem = r.value(u"method").toString();
        yollar << (yontem == u"GET" ? QString() : yontem + u' ') + ev + r.value(u"path").toString().section(u'?', 0, 0);
    }
    return yollar;
}

// A file that cannot be opened reads as empty, which kayit relies on until the program has written
// its record.
QByteArray EOkulTesti::oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The assertion leaves only this function; the calling helper carries on, with the test already
// marked as failed.
void EOkulTesti::yaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icerik);
}

QByteArray EOkulTesti::betik(const QByteArray& satirlar) const
{
    return shellScript("touch '" + QFile::encodeName(isaret()) + "'\n" + satirlar);
}

// A process that has already ended gives true at once, whatever the limit.
bool EOkulTesti::bitti(qint64 pid, int ms)
{
    QElapsedTimer sure;
    sure.start();
    while (proc::isRunning(pid)) {
        if (sure.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

}  // namespace nuvri::test
