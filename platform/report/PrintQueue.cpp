// The questions to CUPS, through libcups (the library under Qt's own print support).
#include "platform/report/PrintQueue.h"

#include <cups/cups.h>

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace nuvri::report {

namespace {

// Asks CUPS about a queue and the user's jobs on it, and cancels jobs. A queue name is split at
// its slash first, because the destination lookup takes name and instance apart while the job
// calls take the name alone. The job functions share one walk over the job list and tell new jobs
// from old by a number the caller noted earlier with lastJobId.
struct QueueName {
    QByteArray name;
    QByteArray instance;
};

QueueName split(const QString& queue)
{
    // "lab/duplex" gives "lab" and "duplex"; without a slash the instance stays empty and
    // queueState passes null for it.
    const qsizetype slash = queue.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {queue.toUtf8(), QByteArray()};
    return {queue.left(slash).toUtf8(), queue.mid(slash + 1).toUtf8()};
}

// The user's jobs on the queue, in every state; the callback sees each one. False when
// the print system does not answer.
template <typename F> bool forEachJob(const QString& queue, F&& f)
{
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, split(queue).name.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (n < 0)
        return false;
    for (int i = 0; i < n; ++i)
        f(jobs[i]);
    cupsFreeJobs(n, jobs);
    return true;
}

}  // namespace

QueueState queueState(const QString& queue)
{
    QueueState state;
    if (queue.isEmpty())
        return state;
    const QueueName q = split(queue);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, q.name.constData(),
                                         q.instance.isEmpty() ? nullptr : q.instance.constData());
    if (!dest)
        return state;
    state.known = true;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // A missing option counts as accepting; only the text "false" denies it.
    state.accepting = !accepting || qstrcmp(accepting, "false") != 0;
    const char* printerState = cupsGetOption("printer-state", dest->num_options, dest->options);
    state.paused = printerState && QByteArray(printerState).toInt() == IPP_PSTATE_STOPPED;
    cupsFreeDests(1, dest);
    return state;
}

int lastJobId(const QString& queue)
{
    int last = 0;
    if (!forEachJob(queue, [&last](const cups_job_t& job) { last = std::max(last, job.id); }))
        return -1;
    return last;
}

std::optional<QueuedJob> jobAfter(const QString& queue, int after)
{
    std::optional<QueuedJob> newest;
    forEachJob(queue, [&](const cups_job_t& job) {
        // With after = 10 and jobs 12, 11, 14, job 12 is taken, 11 skipped and 14 replaces 12.
        if (job.id <= after || (newest && newest->id > job.id))
            return;
        newest = QueuedJob{job.id, job.state == IPP_JSTATE_CANCELED || job.state == IPP_JSTATE_ABORTED};
    });
    return newest;
}

bool cancelJobsAfter(const QString& queue, int after)
{
    std::vector<int> ids;
    if (!forEachJob(queue, [&](const cups_job_t& job) {
            // IPP numbers the unfinished states below "canceled" and the finished ones from it
            // upwards.
            if (job.id > after && job.state < IPP_JSTATE_CANCELED)
                ids.push_back(job.id);
        }))
        return false;
    const QByteArray name = split(queue).name;
    // The cancel call stands before "&& all", so one refusal does not keep the later jobs from
    // being tried.
    bool all = true;
    for (const int id : ids)
        all = cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), id, 0) == IPP_STATUS_OK && all;
    return all;
}

}  // namespace nuvri::report
