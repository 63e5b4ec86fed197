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

namespace nuvri::proc {
namespace {

// A copy of the sleep program at `path`, started detached for a minute; its id.
qint64 startCopyOfSleep(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFile::exists(path) && !QFile::copy(QStringLiteral("/bin/sleep"), path))
        return 0;
    qint64 pid = 0;
    return startDetached(path, {QStringLiteral("60")}, {}, &pid) ? pid : 0;
}

bool endsWithin(qint64 pid, int ms)
{
    QElapsedTimer t;
    t.start();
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
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    return path;
}

TEST(Process, ProcessesAreFoundByImageNameAndFolderAndEndedById)
{
    test::TempFolder tmp;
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
            EXPECT_FALSE(liesIn(p.executable, tmp.file(QStringLiteral("ki"))));
        }
    }

    EXPECT_TRUE(sendSignal(kit, Signal::Kill));
    EXPECT_TRUE(endsWithin(kit, 5000));
    EXPECT_FALSE(idsOf(processesNamed(QStringLiteral("helper.exe"))).contains(kit));
    EXPECT_TRUE(isRunning(baska));
    EXPECT_TRUE(sendSignal(baska, Signal::Terminate));
    EXPECT_TRUE(endsWithin(baska, 5000));
    EXPECT_FALSE(sendSignal(0, Signal::Kill));
}

TEST(Process, AFileIsInUseWhileAProcessHoldsItOpenOrRunsIt)
{
    test::TempFolder tmp;
    const QString dosya = tmp.file(QStringLiteral("quenvira.exe"));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("veri");
    f.close();
    EXPECT_TRUE(processesUsing(dosya).isEmpty());
    EXPECT_TRUE(processesUsing(tmp.file(QStringLiteral("yok"))).isEmpty());

    QProcess tutan;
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
    EXPECT_EQ(processesUsing(program), QList<qint64>{calisan});
    sendSignal(calisan, Signal::Kill);
    EXPECT_TRUE(endsWithin(calisan, 5000));
}

TEST(Process, ArgumentsReachTheProgramAsTheyAreAndNoShellRunsThem)
{
    test::TempFolder tmp;
    const QString betik = script(tmp, QStringLiteral("yaz.sh"), "printf '%s|' \"$@\" > \"$(dirname \"$0\")/cikti.txt\"\nexit 3\n");
    ASSERT_FALSE(betik.isEmpty());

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
    secenek.environment = {QStringLiteral("NUVRI_A=x=y z"), QStringLiteral("NUVRI_B=ğ"), QStringLiteral("=bos")};
    ASSERT_TRUE(run(betik, {}, secenek).started);
    QFile cikti(tmp.file(QStringLiteral("ortam.txt")));
    ASSERT_TRUE(cikti.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(cikti.readAll()), QStringLiteral("x=y z|ğ|") + qEnvironmentVariable("PATH"));
}

TEST(Process, DescendantsAreTheWholeTreeBelowAProcess)
{
    test::TempFolder tmp;
    // A child that starts a grandchild; both ids are written down.
    const QString betik = script(tmp, QStringLiteral("agac.sh"), "d=$(dirname \"$0\")\n(sleep 60 & echo $! > \"$d/torun\"; wait) &\necho $! > \"$d/cocuk\"\nsleep 60\n");
    ASSERT_FALSE(betik.isEmpty());
    qint64 kok = 0;
    ASSERT_TRUE(startDetached(betik, {}, {}, &kok));
    auto oku = [&tmp](const char* ad) {
        QElapsedTimer t;
        t.start();
        QFile id(tmp.file(QString::fromLatin1(ad)));
        while (t.elapsed() < 5000) {
            if (id.open(QIODevice::ReadOnly)) {
                const qint64 deger = id.readAll().trimmed().toLongLong();
                id.close();
                if (deger > 0)
                    return deger;
            }
            QThread::msleep(20);
        }
        return qint64(0);
    };
    const qint64 cocuk = oku("cocuk");
    const qint64 torun = oku("torun");
    const QList<qint64> alt = descendants(kok);
    EXPECT_TRUE(alt.contains(cocuk));
    EXPECT_TRUE(alt.contains(torun));
    EXPECT_FALSE(alt.contains(kok));
    EXPECT_TRUE(descendants(torun).isEmpty());
    for (const qint64 pid : alt)
        sendSignal(pid, Signal::Kill);
    sendSignal(kok, Signal::Kill);
    EXPECT_TRUE(endsWithin(torun, 5000));
}

}  // namespace
}  // namespace nuvri::proc
