/*
 * Runs a private CUPS scheduler for tests and sends this process's printing to it. The constructor
 * checks the programs, writes a configuration into a temporary folder, starts cupsd and polls its
 * port; only then does it point CUPS_SERVER and libcups there. A step that fails leaves its reason
 * in m_skip and returns, with those process-wide settings untouched. Queues are changed by
 * command-line tools that inherit CUPS_SERVER, while jobs are read through libcups. The destructor
 * stops the scheduler first and then puts the previous server back.
 */
#include "tests/servers/LocalPrintServer.h"

#include "tests/servers/LocalServers.h"

#include <cups/cups.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace nuvri::test {

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kPdfFilter = QStringLiteral("/usr/lib/cups/filter/pdftopdf");

// Whether something listens on the port of 127.0.0.1.
bool accepts(int port)
{
    // A blocking connect is enough for polling: on the loopback address it is refused at once
    // while nothing listens.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(port));
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return connected;
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// A PDF printer for CUPS's own PDF filter: it prints A4 or A5 and leaves the copies to the
// filter, as a printer without a copy counter of its own does.
const char kPdfPpd[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "NUVRIPDF.PPD"
*Manufacturer: "Nuvri"
*Product: "(Nuvri PDF)"
*ModelName: "Nuvri PDF"
*ShortNickName: "Nuvri PDF"
*NickName: "Nuvri PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsManualCopies: True
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 pdftopdf"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea A5/A5: "0 0 420 595"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
)ppd";

}  // namespace

// m_folder is filled from m_dir, so m_dir must stay declared before it. m_cupsd is declared after
// both, so the process object goes before the folder is deleted.
LocalPrintServer::LocalPrintServer() : m_folder(m_dir.path())
{
    // Both are checked by full path, since /usr/sbin is often missing from a user's PATH. pdftopdf
    // is the filter named in the printer description above. The first missing program decides the
    // message.
    for (const auto& [path, package] : {std::pair{kCupsd, "cups-daemon"}, std::pair{kPdfFilter, "cups-filters-core-drivers"}})
        if (!QFileInfo(path).isExecutable()) {
            m_skip = QStringLiteral("%1 is not installed (Debian package %2)").arg(path, QLatin1String(package));
            return;
        }
    for (const char* program : {"lpadmin", "cupsreject", "cupsdisable"})
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
            m_skip = QStringLiteral("%1 is not installed (Debian package cups-client)").arg(QLatin1String(program));
            return;
        }

    // The scheduler runs the filters as user lp when it is started as root: they read the
    // queue's printer description under this folder.
    if (!m_dir.isValid()) {
        m_skip = QStringLiteral("no temporary folder for the scheduler");
        return;
    }
    // QTemporaryDir makes its folder for the owner alone (0700). This widens it to 0755: others
    // may enter and read, and only the owner may write.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                        | QFileDevice::ExeOther);
    QDir dir(m_folder);
    for (const char* sub : {"spool", "cache", "state", "log"})
        dir.mkpath(QLatin1String(sub));
    // From here on m_port is not 0 even when a later step fails, which is why the destructor looks
    // at m_skip as well.
    m_port = unusedPort();
    const QByteArray root = QFile::encodeName(m_folder);
    // The default policy names no AuthType and no Require, so lpadmin and the other tools can
    // change queues without a password prompt that would block a test.
    const QByteArray conf = "Listen 127.0.0.1:" + QByteArray::number(m_port) + "\n"
                            "LogLevel info\n"
                            "WebInterface No\n"
                            "Browsing No\n"
                            "DefaultAuthType None\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    const QByteArray files = "FileDevice Yes\n"
                             "ServerRoot " + root + "\n"
                             "RequestRoot " + root + "/spool\n"
                             "TempDir " + root + "/spool\n"
                             "CacheDir " + root + "/cache\n"
                             "StateDir " + root + "/state\n"
                             "Printcap " + root + "/printcap\n"
                             "ErrorLog " + root + "/log/error_log\n"
                             "AccessLog " + root + "/log/access_log\n"
                             "PageLog " + root + "/log/page_log\n";
    if (!writeFile(dir.filePath(QStringLiteral("cupsd.conf")), conf)
        || !writeFile(dir.filePath(QStringLiteral("cups-files.conf")), files)
        || !writeFile(dir.filePath(QStringLiteral("nuvri-pdf.ppd")), kPdfPpd)) {
        m_skip = QStringLiteral("the scheduler's configuration could not be written in ") + m_folder;
        return;
    }

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so the process held by m_cupsd is the scheduler itself and
    // terminate() reaches it. -c and -s replace the configuration files under /etc/cups.
    m_cupsd.start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath(QStringLiteral("cupsd.conf")),
                           QStringLiteral("-s"), dir.filePath(QStringLiteral("cups-files.conf"))});
    bool listening = false;
    // Tries the port every 50 ms for at most ten seconds. A started process is not yet a listening
    // one, and a queue tool run too early would fail.
    for (const QDeadlineTimer deadline(10000); !deadline.hasExpired() && m_cupsd.state() != QProcess::NotRunning;) {
        if (accepts(m_port)) {
            listening = true;
            break;
        }
        QThread::msleep(50);
    }
    if (!listening) {
        m_skip = QStringLiteral("cupsd did not start: ") + QString::fromUtf8(m_cupsd.readAll()) + log();
        return;
    }
    const QByteArray server = "127.0.0.1:" + QByteArray::number(m_port);
    // Kept apart from the value, because qgetenv returns an empty array both for an unset variable
    // and for one set to nothing.
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_previousServer = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", server);
    // The variable serves the child tools. libcups remembers its server for each thread once it is
    // known, so the calling thread is also told directly.
    cupsSetServer(server.constData());
}

LocalPrintServer::~LocalPrintServer()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(2000);
        }
    }
    // The settings were changed only if the constructor reached its end, that is with a port
    // chosen and no skip reason.
    if (m_port == 0 || !m_skip.isEmpty())
        return;
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_previousServer);
    else
        qunsetenv("CUPS_SERVER");
    // Null makes libcups work out its default server again, so the environment is restored before
    // this.
    cupsSetServer(nullptr);
}

bool LocalPrintServer::tool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    // A program that cannot start, runs over ten seconds, crashes or returns another code than 0
    // gives false alike.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool LocalPrintServer::addPdfQueue(const QString& name, const QString& outputFile)
{
    return tool(QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("file://") + outputFile,
                 QStringLiteral("-P"), QDir(m_folder).filePath(QStringLiteral("nuvri-pdf.ppd")), QStringLiteral("-E")});
}

bool LocalPrintServer::rejectJobs(const QString& queue)
{
    return tool(QStringLiteral("cupsreject"), {queue});
}

bool LocalPrintServer::pause(const QString& queue)
{
    // A paused queue still takes jobs. They stay pending, so waitUntilDone on it runs to its limit
    // and returns false.
    return tool(QStringLiteral("cupsdisable"), {queue});
}

QList<LocalPrintServer::Job> LocalPrintServer::jobs(const QString& queue) const
{
    QList<Job> out;
    cups_job_t* list = nullptr;
    // The 0 asks for the jobs of all users, and CUPS_WHICHJOBS_ALL includes finished ones, whose
    // final state tests can then read.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < n; ++i)
        out.append({list[i].id, QString::fromUtf8(list[i].title), int(list[i].state)});
    cupsFreeJobs(n, list);
    // The scheduler gives out rising job ids, so sorting by id puts the oldest first.
    std::sort(out.begin(), out.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return out;
}

bool LocalPrintServer::waitUntilDone(const QString& queue) const
{
    for (const QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(50)) {
        const QList<Job> all = jobs(queue);
        // IPP_JSTATE_STOPPED is 6: a job at 3 (pending), 4 (held) or 5 (processing) keeps the loop
        // waiting, while 6 to 9 end it. True therefore covers stopped, canceled and aborted jobs
        // too; jobs() tells which. An empty queue counts as done at once, so submit the job first.
        if (std::none_of(all.begin(), all.end(), [](const Job& j) { return j.state < IPP_JSTATE_STOPPED; }))
            return true;
    }
    return false;
}

QString LocalPrintServer::log() const
{
    QFile f(QDir(m_folder).filePath(QStringLiteral("log/error_log")));
    // Only the last 6000 bytes, so the first line may begin in its middle. Empty when there is no
    // log file yet.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(6000)) : QString();
}

}  // namespace nuvri::test
