// A CUPS scheduler of the test's own: configuration, spool and logs in a temporary folder of
// its own (open to user lp, who runs the filters when the test runs as root), listening on 127.0.0.1 at a free port, with PDF queues whose device is a file. While it
// runs, libcups in this process (and so Qt's print support) and the CUPS tools it starts
// talk to it; the machine's own print system is never asked. Where it cannot run (CUPS not
// installed, the scheduler does not start) skipReason() says why, for GTEST_SKIP.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace nuvri::test {

class LocalPrintServer {
public:
    LocalPrintServer();
    ~LocalPrintServer();
    LocalPrintServer(const LocalPrintServer&) = delete;
    LocalPrintServer& operator=(const LocalPrintServer&) = delete;

    // Empty while the scheduler runs.
    QString skipReason() const { return m_skip; }
    int port() const { return m_port; }

    // A queue whose jobs go through CUPS's PDF filter (it makes the copies and page ranges
    // a printer would) into `outputFile`, A4 and A5 paper; accepting and enabled.
    bool addPdfQueue(const QString& name, const QString& outputFile);
    // cupsreject / cupsaccept, cupsdisable (paused: jobs wait) / cupsenable.
    bool rejectJobs(const QString& queue);
    bool pause(const QString& queue);

    struct Job {
        int id = 0;
        QString title;
        int state = 0;  // IPP job state: 3 pending ... 9 completed
    };
    // Every job of the queue, oldest first.
    QList<Job> jobs(const QString& queue) const;
    // Waits (up to about ten seconds) until the queue has no job still to print.
    bool waitUntilDone(const QString& queue) const;

    // The end of the scheduler's error log, for a failing test's output.
    QString log() const;

private:
    bool tool(const QString& program, const QStringList& arguments);

    QTemporaryDir m_dir;
    QString m_folder;
    QProcess m_cupsd;
    int m_port = 0;
    QString m_skip;
    QByteArray m_previousServer;
    bool m_hadServer = false;
};

}  // namespace nuvri::test
