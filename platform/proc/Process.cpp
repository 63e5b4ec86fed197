#include "platform/proc/Process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>
#include <sys/prctl.h>

namespace nuvri::proc {

namespace {

const QString kProc = QStringLiteral("/proc");

// The target of a link of /proc, without the mark the kernel adds for a deleted file.
QString linkTarget(const QString& link)
{
    const QByteArray name = QFile::encodeName(link);
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(name.constData(), buffer.data(), size_t(buffer.size()));
    if (n <= 0)
        return {};
    QString target = QFile::decodeName(buffer.left(qsizetype(n)));
    const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}

// The state letter of /proc/<pid>/stat ('R', 'S', 'Z' ...); 0 when the process is gone.
char stateOf(qint64 pid)
{
    QFile stat(QStringLiteral("%1/%2/stat").arg(kProc).arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // "pid (name) S ...": the name may hold blanks and brackets, so read after the last ')'.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0 || close + 2 >= text.size())
        return 0;
    return text.at(close + 2);
}

QList<qint64> processIds()
{
    QList<qint64> ids;
    const QStringList names = QDir(kProc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (number && pid > 0)
            ids.append(pid);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

QString absoluteResolved(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

void applyChannels(QProcess& process, const StartOptions& options)
{
    if (!options.workingFolder.isEmpty())
        process.setWorkingDirectory(options.workingFolder);
    if (options.hidden) {
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    } else {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.setStandardInputFile(QProcess::nullDevice());
    }
    if (!options.environment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : options.environment) {
            const qsizetype equals = entry.indexOf(u'=');
            if (equals > 0)
                environment.insert(entry.left(equals), entry.mid(equals + 1));
        }
        process.setProcessEnvironment(environment);
    }
}

QString notStarted(const QString& program, const QString& reason)
{
    return QStringLiteral("Program başlatılamadı: %1 (%2)").arg(QDir::toNativeSeparators(program), reason);
}

}  // namespace

QString ProcessInfo::imageName() const
{
    return QFileInfo(executable).fileName();
}

QList<ProcessInfo> processes()
{
    QList<ProcessInfo> list;
    for (const qint64 pid : processIds()) {
        const char state = stateOf(pid);
        if (state == 0 || state == 'Z' || state == 'X')
            continue;
        const QString exe = linkTarget(QStringLiteral("%1/%2/exe").arg(kProc).arg(pid));
        if (!exe.isEmpty())
            list.append({pid, exe});
    }
    return list;
}

QList<ProcessInfo> processesNamed(const QString& imageName)
{
    QList<ProcessInfo> named;
    for (const ProcessInfo& p : processes())
        if (p.imageName().compare(imageName, Qt::CaseInsensitive) == 0)
            named.append(p);
    return named;
}

QList<ProcessInfo> processesNamedIn(const QString& imageName, const QString& folder)
{
    QList<ProcessInfo> inFolder;
    for (const ProcessInfo& p : processesNamed(imageName))
        if (liesIn(p.executable, folder))
            inFolder.append(p);
    return inFolder;
}

bool liesIn(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    QString root = absoluteResolved(folder);
    if (!root.endsWith(u'/'))
        root += u'/';
    return absoluteResolved(path).startsWith(root);
}

bool sendSignal(qint64 pid, Signal signal)
{
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), signal == Signal::Kill ? SIGKILL : SIGTERM) == 0;
}

bool isRunning(qint64 pid)
{
    const char state = stateOf(pid);
    return state != 0 && state != 'Z' && state != 'X';
}

QList<qint64> processesUsing(const QString& path)
{
    QList<qint64> users;
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return users;
    for (const qint64 pid : processIds()) {
        const QString base = QStringLiteral("%1/%2").arg(kProc).arg(pid);
        bool uses = linkTarget(base + QStringLiteral("/exe")) == target;
        if (!uses) {
            const QString fdFolder = base + QStringLiteral("/fd");
            const QStringList fds = QDir(fdFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& fd : fds) {
                if (linkTarget(fdFolder + u'/' + fd) == target) {
                    uses = true;
                    break;
                }
            }
        }
        if (uses)
            users.append(pid);
    }
    return users;
}

RunResult run(const QString& program, const QStringList& arguments, const StartOptions& options,
              const std::function<void()>& meanwhile)
{
    RunResult result;
    QProcess process;
    applyChannels(process, options);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        result.error = notStarted(program, process.errorString());
        return result;
    }
    result.started = true;
    while (!process.waitForFinished(100)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (meanwhile)
            meanwhile();
    }
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    return result;
}

bool startDetached(const QString& program, const QStringList& arguments, const StartOptions& options,
                   qint64* pid, QString* error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    applyChannels(process, options);
    if (process.startDetached(pid))
        return true;
    if (error)
        *error = notStarted(program, process.errorString());
    return false;
}

namespace {

// The parent's id from /proc/<pid>/stat: the fourth field, after the name in parentheses
// (which may itself hold blanks and parentheses); 0 when unreadable.
qint64 parentOf(const QString& statPath)
{
    QFile file(statPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = file.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

}  // namespace

QList<qint64> descendants(qint64 pid)
{
    QMultiHash<qint64, qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        if (number)
            children.insert(parentOf(QStringLiteral("/proc/%1/stat").arg(entry)), id);
    }
    QList<qint64> found;
    QList<qint64> open{pid};
    while (!open.isEmpty()) {
        const qint64 next = open.takeLast();
        for (const qint64 child : children.values(next)) {
            if (child != pid && !found.contains(child)) {
                found.append(child);
                open.append(child);
            }
        }
    }
    return found;
}

HelperResult runHelper(const QString& program, const QStringList& arguments, const HelperLimits& limits)
{
    HelperResult r;
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    const rlim_t memory = rlim_t(limits.memoryBytes);
    const rlim_t seconds = rlim_t(limits.timeMs / 1000 + 1);
    p.setChildProcessModifier([memory, seconds] {
        // A program that ends while its helper works takes the helper with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
#if !defined(__SANITIZE_ADDRESS__)
        const rlimit m{memory, memory};
        setrlimit(RLIMIT_AS, &m);
#else
        (void)memory;
#endif
        const rlimit s{seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &s);
    });
    // The time limit counts the helper's whole life, its start included: a helper that ran to
    // its end before this process looked again must not slip under a limit it exceeded.
    QElapsedTimer time;
    time.start();
    p.start(QIODevice::ReadOnly);
    if (!p.waitForStarted()) {
        // A helper that is there but cannot start did not fit in the memory limit.
        r.started = QFileInfo(program).isExecutable();
        return r;
    }
    r.started = true;
    bool finished = false;
    bool tooMuch = false;
    while (!finished && !tooMuch) {
        const qint64 left = limits.timeMs - time.elapsed();
        if (left <= 0)
            break;
        finished = p.waitForFinished(int(std::min<qint64>(left, 100)));
        r.output += p.readAllStandardOutput();
        tooMuch = r.output.size() > limits.outputBytes;
        // A helper stuck in a loop of notes must not fill this program's memory with them.
        if (r.errors.size() < 65536)
            r.errors += p.readAllStandardError();
        else
            p.readAllStandardError();
    }
    if (!finished) {
        p.kill();
        p.waitForFinished();
        r.output.clear();
        return r;
    }
    r.output += p.readAllStandardOutput();
    if (r.errors.size() < 65536)
        r.errors += p.readAllStandardError();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.completed = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && r.output.size() <= limits.outputBytes;
    if (!r.completed)
        r.output.clear();
    return r;
}

QString helperProgram(const QString& name, const char* environmentVariable, const QString& builtPath)
{
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
    return builtPath;
}

}  // namespace nuvri::proc
