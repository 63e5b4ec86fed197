/*
 * Lists, signals and starts Linux processes, and runs helper programs under limits. The queries
 * read /proc afresh on each call: process ids are collected first, then the state letter and the
 * links of each one decide whether it counts, and as processes come and go meanwhile, an
 * unreadable entry is treated as gone or unknown. Ordinary starts go through QProcess with shared
 * channel settings. Helpers get their memory and CPU limits between fork and exec, while this
 * process watches elapsed time and output size; one kind speaks through pipes, the other through a
 * pseudo-terminal in a session of its own. Calls that wait block their thread until the program
 * has ended.
 */
#include "platform/proc/Process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <QProcess>
#include <QProcessEnvironment>

#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace nuvri::proc {

namespace {

const QString kProc = QStringLiteral("/proc");

// The target of a link of /proc, without the mark the kernel adds for a deleted file.
QString linkTarget(const QString& link)
{
    const QByteArray name = QFile::encodeName(link);
    QByteArray buffer(4096, Qt::Uninitialized);
    // readlink writes no closing zero, so just the n bytes it reports are taken. It fails for a
    // process that is gone, for one this user may not inspect and for kernel threads without a
    // program; all of these give an empty string.
    const ssize_t n = ::readlink(name.constData(), buffer.data(), size_t(buffer.size()));
    if (n <= 0)
        return {};
    QString target = QFile::decodeName(buffer.left(qsizetype(n)));
    // Without this cut, a program whose file was replaced while it runs would no longer match its
    // own path.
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
    // In "42 (a) b) S 1" the last ')' is at index 8, so the state is read at index 10.
    return text.at(close + 2);
}

QList<qint64> processIds()
{
    QList<qint64> ids;
    const QStringList names = QDir(kProc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        // /proc also holds folders such as "sys", whose names are not numbers.
        if (number && pid > 0)
            ids.append(pid);
    }
    // The folder listing is ordered by name, which would put 10 before 9.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Resolves symbolic links so that two spellings of one place compare equal. canonicalFilePath is
// empty for a path that does not exist; then the absolute path is only tidied, with its links left
// in.
QString absoluteResolved(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Must be called before the process starts, since QProcess takes these settings at the start.
void applyChannels(QProcess& process, const StartOptions& options)
{
    if (!options.workingFolder.isEmpty())
        process.setWorkingDirectory(options.workingFolder);
    if (options.hidden) {
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    } else {
        // Output goes to this program's own streams, but input still comes from the null device,
        // so the child reads an end of file instead of taking input meant for this program.
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.setStandardInputFile(QProcess::nullDevice());
    }
    if (!options.environment.isEmpty()) {
        // Entries are added to the inherited environment or override it; nothing inherited is
        // removed.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : options.environment) {
            const qsizetype equals = entry.indexOf(u'=');
            // Splits at the first '=': "OPTS=a=b" sets OPTS to "a=b", and "OPTS=" sets it to an
            // empty value. Entries without '=' or without a name before it are skipped.
            if (equals > 0)
                environment.insert(entry.left(equals), entry.mid(equals + 1));
        }
        process.setProcessEnvironment(environment);
    }
}

// In a program this process started, between fork and exec: it is killed when this process
// ends, and ends at once when this process has ended already.
void endWithParent(pid_t parent)
{
    // The request comes before the parent check on purpose. A parent that ended before the request
    // sends no signal any more, but then getppid gives another id and the child leaves by itself.
    // Linux ties the signal to the thread that forked, so that thread has to live as long as the
    // child; the callers here wait in it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(127);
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

// Leaves out ended processes not yet collected by their parent ('Z', 'X') and those whose program
// link cannot be read, such as kernel threads.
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
    // The closing slash keeps neighbours apart: "/opt/app/" is no prefix of "/opt/app2/tool". It
    // also means that a folder does not lie in itself.
    if (!root.endsWith(u'/'))
        root += u'/';
    return absoluteResolved(path).startsWith(root);
}

bool sendSignal(qint64 pid, Signal signal)
{
    // To kill(), 0 means the caller's whole process group and negative numbers mean other groups
    // or everything reachable, so neither may get through.
    if (pid <= 0)
        return false;
    // True means that the signal was sent, not that the process has ended; isRunning tells that.
    return ::kill(pid_t(pid), signal == Signal::Kill ? SIGKILL : SIGTERM) == 0;
}

// A zombie still has its id and would accept a signal, so the state letter is read instead of
// probing with kill.
bool isRunning(qint64 pid)
{
    const char state = stateOf(pid);
    return state != 0 && state != 'Z' && state != 'X';
}

// Finds processes that run the file or hold it open. This program itself is listed too if it does.
// A path that does not exist has no users.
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
            // QDir::System also lists links that lead to no ordinary file, such as sockets and
            // pipes. A folder that may not be read gives an empty list, so such a process can
            // match by its program alone.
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

// Waits without a time limit until the program ends, and calls `meanwhile` about every 100 ms in
// the calling thread.
RunResult run(const QString& program, const QStringList& arguments, const StartOptions& options,
              const std::function<void()>& meanwhile)
{
    RunResult result;
    QProcess process;
    applyChannels(process, options);
    if (options.endsWithProgram) {
        // Taken before the fork, because in the child getpid would give the child's own id.
        const pid_t parent = ::getpid();
        process.setChildProcessModifier([parent] { endWithParent(parent); });
    }
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        result.error = notStarted(program, process.errorString());
        return result;
    }
    result.started = true;
    while (!process.waitForFinished(100)) {
        // waitForFinished returns false both when the 100 ms pass and when nothing is left to wait
        // for; without this check the second case would loop forever.
        if (process.state() == QProcess::NotRunning)
            break;
        if (meanwhile)
            meanwhile();
    }
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    // The exit code has no meaning after a crash, so -1 stands in for it.
    result.exitCode = result.crashed ? -1 : process.exitCode();
    return result;
}

// Returns once the program is launched and does not wait for it. endsWithProgram is not applied
// here, so the program goes on after this process ends.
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
    // Skipping ") " leaves the state as field 0 and the parent as field 1: "42 (a) b) S 7 42" is
    // cut to "S 7 42", which gives 7.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

}  // namespace

// Takes one pass over /proc to map each parent to its children, then walks down from pid. A
// process whose parent has ended belongs to another parent by then and is not found.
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
            // The pass is no single snapshot, and ids can be reused during it, so the map might
            // hold a loop. Taking each id once and leaving out pid makes the walk end.
            if (child != pid && !found.contains(child)) {
                found.append(child);
                open.append(child);
            }
        }
    }
    return found;
}

namespace {

// What a helper gets in its own process before its program starts: only system calls, so it
// may run between fork and exec.
struct ChildLimits {
    rlim_t memory;
    rlim_t seconds;
    pid_t parent;

    // Has to be built in the starting process, before the fork, so that getpid gives the parent.
    // CPU seconds are rounded up past the time limit: 2500 ms gives 2 + 1 = 3, so the watching
    // loop normally acts first.
    explicit ChildLimits(const HelperLimits& limits)
        : memory(rlim_t(limits.memoryBytes)), seconds(rlim_t(limits.timeMs / 1000 + 1)),
          parent(::getpid())
    {
    }

    void apply() const
    {
        // A program that ends while its helper works takes the helper with it.
        endWithParent(parent);
#if !defined(__SANITIZE_ADDRESS__)
        // Limits address space, and exec keeps it. AddressSanitizer reserves far more address
        // space than such a limit allows, so its builds go without.
        const rlimit m{memory, memory};
        setrlimit(RLIMIT_AS, &m);
#endif
        // At the soft limit the kernel sends SIGXCPU; a helper that survives that is killed one
        // second of CPU time later.
        const rlimit s{seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &s);
    }
};

} // namespace

// Output is handed back only for a helper that ended by itself with code 0 and within the limits;
// otherwise it is emptied, so a caller does not take half a result for a whole one. The error text
// is kept in either case.
HelperResult runHelper(const QString& program, const QStringList& arguments,
                       const HelperLimits& limits)
{
    HelperResult r;
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    const ChildLimits childLimits(limits);
    p.setChildProcessModifier([childLimits] { childLimits.apply(); });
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
        // Waits in slices of at most 100 ms, so that output is drained and its size checked while
        // the helper works. With 30 ms left it waits just 30.
        finished = p.waitForFinished(int(std::min<qint64>(left, 100)));
        r.output += p.readAllStandardOutput();
        tooMuch = r.output.size() > limits.outputBytes;
        // A helper stuck in a loop of notes must not fill this program's memory with them.
        if (r.errors.size() < 65536)
            r.errors += p.readAllStandardError();
        else
            p.readAllStandardError();
    }
    // Reached when time ran out or when too much output came from a helper still running. The
    // second wait collects the killed process before p is destroyed.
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
    // The size is tested again because the helper may have ended in the same slice in which its
    // output passed the limit.
    r.completed = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && r.output.size() <= limits.outputBytes;
    if (!r.completed)
        r.output.clear();
    return r;
}

// `answer` is called after each new piece of output with everything received so far. It returns
// the bytes to type, empty bytes to type nothing, or no value to stop the helper.
TerminalHelperResult runHelperOnTerminal(
    const QString& program, const QStringList& arguments, const HelperLimits& limits,
    const std::function<std::optional<QByteArray>(const QByteArray& output)>& answer,
    const std::function<void()>& meanwhile)
{
    TerminalHelperResult r;
    if (!QFileInfo(program).isExecutable())
        return r;
    // O_NOCTTY keeps the new terminal from becoming this program's controlling terminal, and
    // O_CLOEXEC keeps this end out of the programs it starts.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char terminal[128] = {};
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        ::ptsname_r(master, terminal, sizeof terminal) != 0) {
        if (master >= 0)
            ::close(master);
        return r;
    }
    // The arguments are prepared before the fork because the child may only make system calls:
    // another thread could have held the allocator's lock at that moment. argv points into parts,
    // so parts must stay unchanged until exec.
    std::vector<QByteArray> parts{QFile::encodeName(program)};
    for (const QString& a : arguments)
        parts.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& part : parts)
        argv.push_back(part.data());
    argv.push_back(nullptr);

    const ChildLimits childLimits(limits);
    QElapsedTimer time;
    time.start();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(master);
        return r;
    }
    if (child == 0) {
        childLimits.apply();
        ::setsid();
        // Opened after setsid, because only a session leader without a terminal can take this one
        // as its controlling terminal. setsid also gives the child a process group with its own
        // id, which the kill at the end relies on.
        const int t = ::open(terminal, O_RDWR);
        if (t < 0)
            ::_exit(127);
        ::ioctl(t, TIOCSCTTY, 0);
        termios mode{};
        if (::tcgetattr(t, &mode) == 0) {
            // With echo on, every typed answer would come back as output and be passed to `answer`
            // again.
            mode.c_lflag &= ~tcflag_t(ECHO | ECHONL);
            ::tcsetattr(t, TCSANOW, &mode);
        }
        ::dup2(t, 0);
        ::dup2(t, 1);
        ::dup2(t, 2);
        // If the terminal itself landed on 0, 1 or 2, closing it would take away a standard
        // stream.
        if (t > 2)
            ::close(t);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Says that the fork worked. A program that then fails to execute shows up as exit code 127.
    r.started = true;

    // Its end is noticed without collecting it: until it is collected its id (and so its process
    // group's) cannot go to another process, so the group can still be killed safely.
    bool ended = false;
    bool closed = false;
    const auto hasEnded = [&] {
        // Zeroed first, because with WNOHANG waitid also returns 0 when nothing has ended, and
        // then si_pid stays 0.
        siginfo_t info{};
        if (!ended && ::waitid(P_PID, id_t(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == child)
            ended = true;
        return ended;
    };
    // True only when new bytes were added to the output. False means that nothing came in time, or
    // that `closed` or outputLimit was set.
    const auto readSome = [&](int waitMs) {
        pollfd p{master, POLLIN, 0};
        const int ready = ::poll(&p, 1, waitMs);
        if (ready < 0 && errno != EINTR)
            closed = true;
        if (ready <= 0)
            return false;
        char buffer[4096];
        // On Linux, reading this end fails with EIO once no process holds the other end open, so
        // an error counts as closed just like an end of file.
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) {
            closed = true; // the helper and everything it started closed the terminal
            return false;
        }
        // The piece that would pass the limit is dropped whole. With a limit of 10000 and 8192
        // bytes held, 4096 more are refused and 8192 stay.
        if (r.output.size() + n > limits.outputBytes) {
            r.outputLimit = true;
            return false;
        }
        r.output.append(buffer, n);
        return true;
    };
    while (!r.timeLimit && !r.outputLimit && !r.stopped && !closed && !hasEnded()) {
        const qint64 left = limits.timeMs - time.elapsed();
        if (left <= 0) {
            r.timeLimit = true;
            break;
        }
        if (readSome(int(std::min<qint64>(left, 100)))) {
            // Without an `answer` function nothing is typed. An incomplete write stops the helper,
            // as it would otherwise go on with half an answer.
            const std::optional<QByteArray> typed = answer ? answer(r.output) : QByteArray();
            if (!typed)
                r.stopped = true;
            else if (!typed->isEmpty() &&
                     ::write(master, typed->constData(), size_t(typed->size())) != typed->size())
                r.stopped = true;
        }
        if (meanwhile)
            meanwhile();
    }
    // What it wrote just before it ended.
    while (ended && !closed && !r.outputLimit && readSome(0)) {
    }
    // It closed its terminal: it is ending, or something it left behind holds on.
    while (!ended && closed && !r.timeLimit) {
        // The time limit still counts here. Short sleeps replace the poll, which would return at
        // once on a closed terminal.
        if (time.elapsed() >= limits.timeMs)
            r.timeLimit = true;
        else if (!hasEnded())
            QThread::msleep(20);
    }
    // Whatever is left of it goes: its session's process group, and itself.
    ::kill(-child, SIGKILL);
    // Needed for a child that has not reached setsid yet and so has no group of its own for the
    // first kill to reach.
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    // Collecting comes after both kills, since it frees the id for reuse. A wait interrupted by a
    // signal is repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ::close(master);
    if (WIFEXITED(status)) {
        // Also set when a limit was hit but the helper had already exited by itself, so the limit
        // flags have to be looked at as well.
        r.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status) && !r.timeLimit && !r.outputLimit && !r.stopped) {
        // A signal is reported only when no limit or stop was noted, because otherwise it would
        // most likely be the SIGKILL sent above.
        r.signal = WTERMSIG(status);
        // The CPU limit ends it with SIGXCPU (or SIGKILL past the hard limit).
        if (r.signal == SIGXCPU) {
            // Reported as a time limit with the signal cleared, so the caller does not take it for
            // a crash.
            r.timeLimit = true;
            r.signal = 0;
        }
    }
    return r;
}

// The environment variable wins and is returned unchecked, so a wrong value shows up when the
// helper is started. Next comes an executable file beside this program, then the built path.
QString helperProgram(const QString& name, const char* environmentVariable, const QString& builtPath)
{
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // applicationDirPath needs an application object, so without one this step is skipped.
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
    return builtPath;
}

}  // namespace nuvri::proc
