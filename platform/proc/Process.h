// Outside programs and the processes of this machine. The list is read from /proc; a process
// is known by the program file it runs (/proc/<pid>/exe), so only processes whose program
// this user may see are listed. Programs are started with an argument list, never through a
// shell, so no name or path given here can become a command.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace nuvri::proc {

struct ProcessInfo {
    qint64 pid = 0;
    QString executable;  // the program file the process runs, absolute
    // The program file's name ("helper.exe"), the image name of the process.
    QString imageName() const;
};

// The running processes whose program file can be read (zombies and other users' processes
// are left out), in the order of their ids.
QList<ProcessInfo> processes();

// The processes whose image name is `imageName`, letter case ignored.
QList<ProcessInfo> processesNamed(const QString& imageName);
// Those of them whose program file lies in `folder` (liesIn; none for an empty folder): a
// program of the same name elsewhere on the machine is left out.
QList<ProcessInfo> processesNamedIn(const QString& imageName, const QString& folder);

// Whether `path` lies in `folder` or below it (both made absolute, links resolved where
// they exist).
bool liesIn(const QString& path, const QString& folder);

enum class Signal {
    Terminate,  // asks the process to end (SIGTERM)
    Kill,       // ends it at once (SIGKILL)
};
// False when the process does not exist or may not be signalled.
bool sendSignal(qint64 pid, Signal signal);

// Whether the process still runs (an ended process that its parent has not collected yet
// counts as ended).
bool isRunning(qint64 pid);

// The processes that hold the file open or run it as their program. Only this user's
// processes can be seen.
QList<qint64> processesUsing(const QString& path);

struct RunResult {
    bool started = false;
    int exitCode = -1;    // the program's exit code when it ended normally
    bool crashed = false;  // ended by a signal
    QString error;         // Turkish, when it could not be started
};

struct StartOptions {
    QString workingFolder;  // empty: the current folder
    // Hidden: the program reads nothing and writes into nothing (standard channels on the
    // null device); otherwise it shares this program's console.
    bool hidden = true;
    // "NAME=value" entries set in the program's environment on top of this program's own.
    QStringList environment;
    // Killed when this program ends (run only): a program whose work is this program's alone,
    // such as an archiver unpacking into this program's work folder.
    bool endsWithProgram = false;
};

// Starts the program and waits until it ends. `meanwhile` runs every few tenths of a second
// while it runs (the caller lets its windows repaint there).
RunResult run(const QString& program, const QStringList& arguments, const StartOptions& options = {},
              const std::function<void()>& meanwhile = {});

// Starts the program and does not wait; it lives on after this program ends. False with the
// reason in `error` when it could not be started.
bool startDetached(const QString& program, const QStringList& arguments, const StartOptions& options = {},
                   qint64* pid = nullptr, QString* error = nullptr);

// A helper program of our own that reads a file another party made (a damaged or crafted file
// may crash it or make it loop): run with limits on its address space (left off under the
// address sanitizer, which needs more), its CPU time and its wall time, its standard output
// and error read as they come.
struct HelperLimits {
    qint64 memoryBytes = 768LL * 1024 * 1024;
    int timeMs = 30000;
    qint64 outputBytes = 256LL * 1024 * 1024;  // more standard output ends the run
};
struct HelperResult {
    bool started = false;
    bool completed = false;  // ended by itself, within the limits, with exit code 0
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;  // at most the first 64 KB
};
HelperResult runHelper(const QString& program, const QStringList& arguments, const HelperLimits& limits);

// A helper that reads what is typed at its terminal (a password, which must never stand on its
// command line where every user of the machine can read it): run on a pseudo-terminal of its
// own, in a session of its own, under the limits of runHelper, its output (standard output and
// error, as the terminal shows them) read as it comes. Nothing typed is echoed back. `answer` is
// called whenever the helper has written more, with everything it wrote so far, and gives what
// to type (empty: nothing yet) or nullopt to end the helper. The helper, and whatever it
// started, is killed when it passes a limit, and dies with this process. `meanwhile` runs every
// tenth of a second or so (the caller lets its windows repaint there).
struct TerminalHelperResult {
    bool started = false;
    int exitCode = -1;        // when it ended by itself
    int signal = 0;           // the signal that ended it (a crash, or the memory limit)
    bool timeLimit = false;   // it ran past its time (wall clock or CPU)
    bool outputLimit = false; // it wrote more than the output limit
    bool stopped = false;     // `answer` ended it
    QByteArray output;        // what it wrote, at most the output limit
    // Ended by itself with exit code 0.
    bool succeeded() const
    {
        return started && signal == 0 && !timeLimit && !outputLimit && !stopped && exitCode == 0;
    }
};
TerminalHelperResult runHelperOnTerminal(
    const QString& program, const QStringList& arguments, const HelperLimits& limits,
    const std::function<std::optional<QByteArray>(const QByteArray& output)>& answer,
    const std::function<void()>& meanwhile = {});

// Where one of our helper programs is: `environmentVariable` when set, else beside the running
// program, else `builtPath` (where the build made it).
QString helperProgram(const QString& name, const char* environmentVariable, const QString& builtPath);

// The processes started by that process and, in turn, by those (from /proc/<pid>/stat), in
// no particular order; empty when it has none or does not exist.
QList<qint64> descendants(qint64 pid);

}  // namespace nuvri::proc
