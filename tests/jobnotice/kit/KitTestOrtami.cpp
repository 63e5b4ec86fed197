/*
 * Surrounds each kit test with its own folders, a local file server, a signing key and captured
 * dialogs, so that downloads, signatures and messages can be checked without a real server or
 * user. SetUp enters the server address and the public key in a settings file and points the
 * global program path at it; TearDown puts that path back and ends the started programs. The
 * helpers publish files on the server or fill the kit, and others read back the log, messages,
 * requests and folder contents in a form that compares easily.
 */
#include "tests/jobnotice/kit/KitTestOrtami.h"

#include "core/lib/ImzaliIndirme.h"
#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/proc/Process.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace nuvri::test {

void KitTesti::SetUp()
{
    m_kapsam = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    m_sunucu = std::make_unique<LocalFileServer>(m_tmp.file(QStringLiteral("sunucu")), m_tmp.file(QStringLiteral("kayit")));
    ASSERT_TRUE(m_sunucu->ok()) << m_sunucu->error().toStdString();

    m_eskiProgramYolu = oturum().gProgramYolu;
    oturum().gProgramYolu = m_tmp.file(QStringLiteral("veri"));
    QDir().mkpath(oturum().gProgramYolu);
    const QString ini = oturum().gProgramYolu + QStringLiteral("/Nuvri.ini");
    // This public key belongs to m_anahtar, which signs in yayinla; only archives signed with that
    // key pass the check.
    IniDegeriYaz(ini, QStringLiteral("Uretici"), IndirmeAnahtariAyari(), QString::fromLatin1(m_anahtar.publicKey()));
    IniDegeriYaz(ini, QStringLiteral("Uretici"), sigortakiti::SunucuAyari(), m_sunucu->url(QStringLiteral("/")));

    // Only the paths are set here. The kit folder is not made, because its mere existence counts
    // as an installed kit.
    m_ortam.kitKoku = m_tmp.file(QStringLiteral("kok/zerumbo_kit"));
    m_ortam.kitKlasoru = m_ortam.kitKoku + QStringLiteral("/zerumbo");
    m_ortam.geciciKlasor = m_tmp.file(QStringLiteral("gecici"));
    m_ortam.sunucu = m_sunucu->url(QStringLiteral("/"));
    // The requested time is recorded and replaced by a 5 ms sleep, so waits of 1000, 2000 and 3000
    // ms cost the test about 15 ms. The hook uses this fixture and must not be called after its
    // end.
    m_ortam.bekle = [this](int ms) {
        m_beklemeler << ms;
        QThread::msleep(5);
    };
    QDir().mkpath(m_ortam.geciciKlasor);
}

void KitTesti::TearDown()
{
    // The started copies of sleep would run for 120 seconds and outlive the test.
    for (const qint64 pid : m_baslatilan)
        proc::sendSignal(pid, proc::Signal::Kill);
    oturum().gProgramYolu = m_eskiProgramYolu;
    m_kapsam.reset();
}

void KitTesti::yayinla(const QString& ad, const QList<ArchiveEntry>& girdiler, bool imzala)
{
    ASSERT_TRUE(makeZip(sunucuDosyasi(ad), girdiler));
    // A signature from an earlier publication under this name would otherwise remain when imzala
    // is false.
    QFile::remove(sunucuDosyasi(ad) + QStringLiteral(".sig"));
    if (imzala) {
        ASSERT_TRUE(m_anahtar.signBeside(sunucuDosyasi(ad)));
    }
}

void KitTesti::yayinlaMetin(const QString& ad, const QByteArray& metin)
{
    yaz(sunucuDosyasi(ad), metin);
}

// The members keep the order of the list, and a comma follows all but the last. Nothing is
// escaped, so names and versions must not contain quotes or backslashes.
QByteArray KitTesti::surumMetni(const QList<std::pair<QString, QString>>& uyeler)
{
    QByteArray metin = "{\r\n";
    for (qsizetype i = 0; i < uyeler.size(); ++i)
        metin += "  \"" + uyeler[i].first.toUtf8() + "\": \"" + uyeler[i].second.toUtf8() + "\""
                 + (i + 1 < uyeler.size() ? "," : "") + "\r\n";
    return metin + "}\r\n";
}

void KitTesti::sunucuSurumleri(const QList<std::pair<QString, QString>>& uyeler)
{
    yayinlaMetin(QStringLiteral("sigortaversion.json"), surumMetni(uyeler));
}

void KitTesti::kitiKur(const QMap<QString, QByteArray>& dosyalar, const QList<std::pair<QString, QString>>& surumler)
{
    QDir().mkpath(kit(QStringLiteral("chrome-win32")));
    for (auto d = dosyalar.constBegin(); d != dosyalar.constEnd(); ++d)
        yaz(kit(d.key()), d.value());
    // The manifest is written last and wins over an entry of the same name in dosyalar.
    yaz(kit(QStringLiteral("sigortaversion.json")), surumMetni(surumler));
}

// Each line must begin with a 22-character timestamp, which is cut off so that tests can compare
// the rest. Without a log file the marker text from oku fails this check, so call this only when a
// log is expected.
QStringList KitTesti::logSatirlari() const
{
    static const QRegularExpression zaman(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d - "));
    QStringList satirlar;
    for (const QString& satir : QString::fromUtf8(oku(kit(QStringLiteral("guncelleme.log")))).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = zaman.match(satir);
        EXPECT_TRUE(m.hasMatch()) << satir.toStdString();
        satirlar << satir.mid(m.capturedLength());
    }
    return satirlar;
}

QStringList KitTesti::mesajlar() const
{
    QStringList metinler;
    for (const auto& m : m_dialoglar.messages())
        metinler << m.message.text;
    return metinler;
}

QStringList KitTesti::istekler() const
{
    QStringList yollar;
    for (const QJsonObject& r : m_sunucu->requests()) {
        const QString fiil = r[u"method"].toString();
        yollar << (fiil == u"GET" ? QString() : fiil + u' ') + r[u"path"].toString();
    }
    return yollar;
}

QMap<QString, QByteArray> KitTesti::kitIcerigi() const
{
    QMap<QString, QByteArray> icerik;
    QDirIterator i(m_ortam.kitKlasoru, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString yol = i.next();
        // The log is left out because its timestamps differ from run to run. Hidden files are
        // included, but empty folders do not show up.
        if (i.fileName() != u"guncelleme.log")
            icerik.insert(QDir(m_ortam.kitKlasoru).relativeFilePath(yol), oku(yol));
    }
    return icerik;
}

qint64 KitTesti::programBaslat(const QString& yol)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    // An existing file is started as it is; otherwise a copy of sleep takes its place, so that the
    // process has a real executable at the wanted path.
    if (!QFile::exists(yol) && !QFile::copy(QStringLiteral("/bin/sleep"), yol))
        return 0;
    qint64 pid = 0;
    if (!proc::startDetached(yol, {QStringLiteral("120")}, {}, &pid))
        return 0;
    // The process is noted before the wait, so TearDown ends it even if it never shows up under
    // its path.
    m_baslatilan << pid;
    // Until the new process runs its program, /proc still shows the starter's.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000) {
        for (const proc::ProcessInfo& p : proc::processes())
            if (p.pid == pid && p.executable == QFileInfo(yol).canonicalFilePath())
                return pid;
        QThread::msleep(10);
    }
    return pid;
}

bool KitTesti::bitti(qint64 pid, int ms) const
{
    QElapsedTimer t;
    t.start();
    while (proc::isRunning(pid)) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(10);
    }
    return true;
}

QByteArray KitTesti::betik(const QByteArray& satirlar) const
{
    // The marker is set before the caller's lines run, so it exists as soon as any effect of
    // theirs is visible.
    return shellScript("touch '" + isaret().toUtf8() + "'\n" + satirlar);
}

QByteArray KitTesti::oku(const QString& yol)
{
    QFile f(yol);
    // A file that cannot be opened gives a marker text instead of empty bytes, so a missing file
    // does not pass for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

void KitTesti::yaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
    f.write(icerik);
}

}  // namespace nuvri::test
