// The process list, ending by id, files held by processes, and starting programs with their
// arguments as they are. The processes are copies of /bin/sleep under the names a test gives.
#include "platform/proc/Process.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace nuvri::proc {
namespace {

// A copy of the sleep program at `path`, started detached for a minute; its id.
qint64 startCopyOfSleep(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QFile::copy does not overwrite, so a copy that is already there is used as it is. It also
    // carries the permissions over, which keeps the copy executable. 0 stands for a failed copy as
    // well as a failed start.
    if (!QFile::exists(path) && !QFile::copy(QStringLiteral("/bin/sleep"), path))
        return 0;
    qint64 pid = 0;
    return startDetached(path, {QStringLiteral("60")}, {}, &pid) ? pid : 0;
}

bool endsWithin(qint64 pid, int ms)
{
    QElapsedTimer t;
    t.start();
    // A signal is only sent, not waited for, so the end of a process has to be polled for. False
    // means it was still running after ms milliseconds.
    while (isRunning(pid)) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

QList<qint64> idsOf(const QList<ProcessInfo>& list)
{
    QList<qint64> ids;
    for (const ProcessInfo& p : list)
        ids << p.pid;
    return ids;
}

// A shell script of that body in the folder, ready to run; its path.
QString script(const test::TempFolder& tmp, const QString& name, const QByteArray& body)
{
    const QString path = tmp.file(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("#!/bin/sh\n" + body);
    // Closing writes out the buffered text, and it has to come before the script is run: Linux
    // refuses to execute a file that is open for writing.
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    return path;
}

// The process id a program writes into the file, waited for up to five seconds; 0 when none came.
qint64 idWrittenTo(const QString& path)
{
    QElapsedTimer t;
    t.start();
    QFile id(path);
    while (t.elapsed() < 5000) {
        // The shell creates the file before echo writes into it, so it may be missing or still
        // empty here. Empty text converts to 0, which counts as not yet written, and the loop
        // tries again.
        if (id.open(QIODevice::ReadOnly)) {
            const qint64 value = id.readAll().trimmed().toLongLong();
            id.close();
            if (value > 0)
                return value;
        }
        QThread::msleep(20);
    }
    return 0;
}

TEST(Process, ProcessesAreFoundByImageNameAndFolderAndEndedById)
{
    test::TempFolder tmp;
    // Two programs whose names differ only in case, in different folders: the search by name must
    // find both, and only the folder tells them apart.
    const qint64 kit = startCopyOfSleep(tmp.file(QStringLiteral("kit/Helper.exe")));
    const qint64 baska = startCopyOfSleep(tmp.file(QStringLiteral("baska/helper.exe")));
    ASSERT_GT(kit, 0);
    ASSERT_GT(baska, 0);

    const QList<ProcessInfo> named = processesNamed(QStringLiteral("HELPER.EXE"));
    EXPECT_TRUE(idsOf(named).contains(kit));
    EXPECT_TRUE(idsOf(named).contains(baska));
    for (const ProcessInfo& p : named) {
        if (p.pid == kit) {
            EXPECT_EQ(p.imageName(), QStringLiteral("Helper.exe"));
            EXPECT_TRUE(liesIn(p.executable, tmp.file(QStringLiteral("kit"))));
            // "ki" is a prefix of "kit" as text but not a folder above the file, so comparing the
            // bare beginnings of the paths would fail here.
            EXPECT_FALSE(liesIn(p.executable, tmp.file(QStringLiteral("ki"))));
        }
    }

    EXPECT_TRUE(sendSignal(kit, Signal::Kill));
    EXPECT_TRUE(endsWithin(kit, 5000));
    EXPECT_FALSE(idsOf(processesNamed(QStringLiteral("helper.exe"))).contains(kit));
    // Ending goes by id, so the namesake in the other folder must outlive the first one.
    EXPECT_TRUE(isRunning(baska));
    EXPECT_TRUE(sendSignal(baska, Signal::Terminate));
    EXPECT_TRUE(endsWithin(baska, 5000));
    // To kill(2), id 0 means the caller's whole process group, so passing it on would end the test
    // run itself.
    EXPECT_FALSE(sendSignal(0, Signal::Kill));
}

TEST(Process, AFileIsInUseWhileAProcessHoldsItOpenOrRunsIt)
{
    test::TempFolder tmp;
    const QString dosya = tmp.file(QStringLiteral("quenvira.exe"));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("veri");
    // Closed first, as this test process would otherwise be holding the file open itself when the
    // next line expects no users.
    f.close();
    EXPECT_TRUE(processesUsing(dosya).isEmpty());
    EXPECT_TRUE(processesUsing(tmp.file(QStringLiteral("yok"))).isEmpty());

    QProcess tutan;
    // sleep does not read its input; the redirection only makes the child hold the file open for
    // as long as it lives.
    tutan.setStandardInputFile(dosya);
    tutan.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(tutan.waitForStarted());
    EXPECT_EQ(processesUsing(dosya), QList<qint64>{tutan.processId()});
    tutan.kill();
    tutan.waitForFinished();
    EXPECT_TRUE(processesUsing(dosya).isEmpty());

    const QString program = tmp.file(QStringLiteral("helper.exe"));
    const qint64 calisan = startCopyOfSleep(program);
    ASSERT_GT(calisan, 0);
    // This time nobody opened the file as data: it counts as in use because it is the program
    // being run.
    EXPECT_EQ(processesUsing(program), QList<qint64>{calisan});
    sendSignal(calisan, Signal::Kill);
    EXPECT_TRUE(endsWithin(calisan, 5000));
}

TEST(Process, ArgumentsReachTheProgramAsTheyAreAndNoShellRunsThem)
{
    test::TempFolder tmp;
    // The script writes each argument followed by "|" into a file beside itself, so the borders
    // between arguments stay visible. Its exit code of 3 is neither success nor a failed start.
    const QString betik = script(tmp, QStringLiteral("yaz.sh"), "printf '%s|' \"$@\" > \"$(dirname \"$0\")/cikti.txt\"\nexit 3\n");
    ASSERT_FALSE(betik.isEmpty());

    // arg() replaces both %1 with the same path. A shell that parsed this text would create that
    // file, either through the ";" or through the "$(...)", so its absence below shows that none
    // did.
    const QString tehlikeli = QStringLiteral("a b; touch %1 $(touch %1)").arg(tmp.file(QStringLiteral("olmamali")));
    int bekleme = 0;
    const RunResult r = run(betik, {tehlikeli, QStringLiteral("ğüş")}, {}, [&bekleme] { ++bekleme; });
    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_FALSE(r.crashed);
    QFile cikti(tmp.file(QStringLiteral("cikti.txt")));
    ASSERT_TRUE(cikti.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(cikti.readAll()), tehlikeli + QStringLiteral("|ğüş|"));
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("olmamali"))));

    // A program that is not there is reported through started and the error text, not through an
    // exit code.
    const RunResult yok = run(tmp.file(QStringLiteral("yok.exe")), {});
    EXPECT_FALSE(yok.started);
    EXPECT_TRUE(yok.error.contains(u"başlatılamadı")) << yok.error.toStdString();
    QString hata;
    EXPECT_FALSE(startDetached(tmp.file(QStringLiteral("yok.exe")), {}, {}, nullptr, &hata));
    EXPECT_TRUE(hata.contains(u"başlatılamadı"));
}

TEST(Process, ExtraEnvironmentEntriesReachTheProgramOnTopOfOurs)
{
    test::TempFolder tmp;
    const QString betik = script(tmp, QStringLiteral("ortam.sh"), "printf '%s|%s|%s' \"$NUVRI_A\" \"$NUVRI_B\" \"$PATH\" > \"$(dirname \"$0\")/ortam.txt\"\n");
    ASSERT_FALSE(betik.isEmpty());

    StartOptions secenek;
    // The first "=" ends the name, so NUVRI_A has to arrive as "x=y z". The last entry has no name
    // at all and must not keep the program from starting.
    secenek.environment = {QStringLiteral("NUVRI_A=x=y z"), QStringLiteral("NUVRI_B=ğ"), QStringLiteral("=bos")};
    ASSERT_TRUE(run(betik, {}, secenek).started);
    QFile cikti(tmp.file(QStringLiteral("ortam.txt")));
    ASSERT_TRUE(cikti.open(QIODevice::ReadOnly));
    // PATH is not among the extra entries, so finding our own value there shows that the inherited
    // environment was kept.
    EXPECT_EQ(QString::fromUtf8(cikti.readAll()), QStringLiteral("x=y z|ğ|") + qEnvironmentVariable("PATH"));
}

// The script starts a subshell (cocuk), which starts a sleep (torun). The subshell's "wait"
// matters: without it the subshell would end at once, and the sleep would get another parent and
// drop out of the tree.
TEST(Process, DescendantsAreTheWholeTreeBelowAProcess)
{
    test::TempFolder tmp;
    // A child that starts a grandchild; both ids are written down.
    const QString betik = script(tmp, QStringLiteral("agac.sh"), "d=$(dirname \"$0\")\n(sleep 60 & echo $! > \"$d/torun\"; wait) &\necho $! > \"$d/cocuk\"\nsleep 60\n");
    ASSERT_FALSE(betik.isEmpty());
    qint64 kok = 0;
    ASSERT_TRUE(startDetached(betik, {}, {}, &kok));
    // Waiting for both ids also makes sure the whole tree is up before descendants() looks at it.
    const qint64 cocuk = idWrittenTo(tmp.file(QStringLiteral("cocuk")));
    const qint64 torun = idWrittenTo(tmp.file(QStringLiteral("torun")));
    const QList<qint64> alt = descendants(kok);
    EXPECT_TRUE(alt.contains(cocuk));
    EXPECT_TRUE(alt.contains(torun));
    EXPECT_FALSE(alt.contains(kok));
    EXPECT_TRUE(descendants(torun).isEmpty());
    // The list was taken while the root was alive. Once a parent dies its children are handed to
    // another process and can no longer be found from it.
    for (const qint64 pid : alt)
        sendSignal(pid, Signal::Kill);
    sendSignal(kok, Signal::Kill);
    EXPECT_TRUE(endsWithin(torun, 5000));
}

// A helper on a terminal of its own gets what is typed at its prompt, without it being echoed
// into what it wrote, and its exit code comes back.
TEST(Process, AHelperOnATerminalGetsTheAnswersTypedAtItsPrompts)
{
    test::TempFolder tmp;
    // The script leaves with 9 unless its input is a terminal, so the 3 expected below also shows
    // that it got one and went through both reads.
    const QString betik = script(tmp, QStringLiteral("sor.sh"),
                                 "[ -t 0 ] || exit 9\nprintf 'Parola: '\nread p\necho "
                                 "\"geldi:$p\"\nprintf 'Parola: '\nread q\nexit 3\n");
    int sorulan = 0;
    int bekleme = 0;
    // The callback sees all the output so far, not just the new part, so it compares the number of
    // prompts with those already answered. At the first prompt 1 > 0 and it types the first
    // answer; called again before the next prompt, 1 <= 1 and it types nothing; at the second, 2 >
    // 1. An empty array means nothing to type yet, nullopt means stop.
    const auto cevap = [&](const QByteArray& cikti) -> std::optional<QByteArray> {
        if (cikti.count("Parola: ") <= sorulan)
            return QByteArray();
        ++sorulan;
        return sorulan == 1 ? QByteArray("gizli söz\n") : QByteArray("ikinci\n");
    };
    const TerminalHelperResult r = runHelperOnTerminal(betik, {}, {}, cevap, [&] { ++bekleme; });
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_FALSE(r.succeeded());
    EXPECT_EQ(sorulan, 2);
    // The one occurrence is the script's own "geldi:" line; an echo of the typed answer would make
    // it two.
    EXPECT_EQ(r.output.count("gizli söz"), 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("geldi:gizli söz")) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("ikinci")) << "nothing typed is echoed";
    EXPECT_GT(bekleme, 0);

    // The answer may end it instead (a second prompt: the first answer was refused).
    const TerminalHelperResult durdurulan = runHelperOnTerminal(
        betik, {}, {}, [](const QByteArray& cikti) -> std::optional<QByteArray> {
            if (cikti.count("Parola: ") > 1)
                return std::nullopt;
            return cikti.contains("Parola: ") && !cikti.contains("geldi") ? QByteArray("x\n")
                                                                          : QByteArray();
        });
    EXPECT_TRUE(durdurulan.stopped);
    EXPECT_FALSE(durdurulan.succeeded());

    EXPECT_FALSE(runHelperOnTerminal(tmp.file(QStringLiteral("yok")), {}, {}, {}).started);
}

// Past its time, or past the output it may write, the helper is killed with everything it
// started; the limits on its address space and CPU time are its own.
TEST(Process, AHelperOnATerminalEndsAtItsLimitsWithWhatItStarted)
{
    test::TempFolder tmp;
    // The script notes the ids of a background sleep and of itself, then spins forever, so only
    // the time limit can end it.
    const QString dongu = script(tmp, QStringLiteral("dongu.sh"),
                                 "d=$(dirname \"$0\")\nsleep 60 &\necho $! > \"$d/arka\"\necho $$ "
                                 "> \"$d/kendi\"\nwhile :; do :; done\n");
    HelperLimits kisa;
    kisa.timeMs = 700;
    QElapsedTimer saat;
    saat.start();
    const TerminalHelperResult r = runHelperOnTerminal(dongu, {}, kisa, {});
    EXPECT_LT(saat.elapsed(), 5000);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timeLimit);
    EXPECT_FALSE(r.succeeded());
    // Both ids were written before the endless loop began, so they can still be read after the
    // script has been killed.
    const qint64 arka = idWrittenTo(tmp.file(QStringLiteral("arka")));
    const qint64 kendi = idWrittenTo(tmp.file(QStringLiteral("kendi")));
    ASSERT_GT(arka, 0);
    EXPECT_TRUE(endsWithin(arka, 5000));
    EXPECT_FALSE(isRunning(kendi));

    // A helper that keeps writing is stopped at the output limit.
    HelperLimits azCikti;
    // "yes" writes without end, so this run stops only when the limit is reached, and what is kept
    // must not go beyond it.
    azCikti.outputBytes = 10000;
    const TerminalHelperResult cok =
        runHelperOnTerminal(QStringLiteral("/usr/bin/yes"), {}, azCikti, {});
    EXPECT_TRUE(cok.outputLimit);
    EXPECT_LE(cok.output.size(), 10000);
    EXPECT_FALSE(cok.succeeded());

    // The limits are set in the helper's own process.
    HelperLimits sinir;
    sinir.memoryBytes = 512LL * 1024 * 1024;
    sinir.timeMs = 7000;
    // /proc/self is the process that reads it, so cat prints the very limits it was started under.
    const TerminalHelperResult limits = runHelperOnTerminal(
        QStringLiteral("/bin/cat"), {QStringLiteral("/proc/self/limits")}, sinir, {});
    ASSERT_TRUE(limits.succeeded()) << limits.output.toStdString();
    const QList<QByteArray> satirlar = limits.output.split('\n');
    // Gives the rest of the line that begins with the name; simplified() turns the column padding
    // into single spaces, so the soft and hard limits can be compared as "8 9 ".
    const auto satir = [&](const char* ad) {
        for (const QByteArray& s : satirlar)
            if (s.startsWith(ad))
                return s.mid(qsizetype(qstrlen(ad))).simplified();
        return QByteArray();
    };
    // 7000 ms are 7 seconds; the soft CPU limit lies one second above that and the hard one two.
    EXPECT_TRUE(satir("Max cpu time").startsWith("8 9 ")) << satir("Max cpu time").toStdString();
#if !defined(__SANITIZE_ADDRESS__)
    // 512 * 1024 * 1024 = 536870912 bytes, for the soft and the hard limit alike. Builds with
    // AddressSanitizer leave this check out.
    EXPECT_TRUE(satir("Max address space").startsWith("536870912 536870912 "))
        << satir("Max address space").toStdString();
#endif
}

// A helper on a terminal dies with the program that started it, whenever that ends.
TEST(Process, AHelperOnATerminalDiesWithItsProgram)
{
    test::TempFolder tmp;
    // exec keeps the process id, so the number the shell writes down is afterwards that of the
    // sleep.
    const QString uyur = script(tmp, QStringLiteral("uyur.sh"),
                                "echo $$ > \"$(dirname \"$0\")/uyuyan\"\nexec sleep 60\n");
    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    // The forked child plays the program that owns the helper. It leaves through _exit, so it
    // neither goes on with the tests nor runs the exit handlers it inherited from the test
    // program.
    if (program == 0) {
        runHelperOnTerminal(uyur, {}, {}, {});
        ::_exit(0);
    }
    // The program may be killed only once the helper is known to run; otherwise there would be
    // nothing to outlive it. SIGKILL cannot be caught, so the program gets no chance to end the
    // helper itself.
    const qint64 uyuyan = idWrittenTo(tmp.file(QStringLiteral("uyuyan")));
    ASSERT_GT(uyuyan, 0);
    EXPECT_TRUE(isRunning(uyuyan));
    ::kill(program, SIGKILL);
    // waitpid collects the killed child, so it has surely ended and leaves no zombie before the
    // helper's own end is awaited.
    int durum = 0;
    ::waitpid(program, &durum, 0);
    EXPECT_TRUE(endsWithin(uyuyan, 5000));
}

}  // namespace
}  // namespace nuvri::proc
