// What the print system (CUPS) says of its queues. Qt's print support hands a job to CUPS
// and tells the program nothing of how CUPS took it: a queue that refuses jobs makes no
// job, yet the print looks done. These questions let the program tell the user.
#pragma once

#include <QString>

#include <optional>

namespace nuvri::report {

struct QueueState {
    bool known = false;      // the print system answered for this queue
    bool accepting = false;  // it takes new jobs
    bool paused = false;     // it keeps its jobs until someone resumes it
};

// The state of the queue named as Qt names it ("queue" or "queue/instance").
QueueState queueState(const QString& queue);

// The highest number among the user's jobs on the queue (every state; 0 when there is
// none), or -1 when the print system does not answer.
int lastJobId(const QString& queue);

struct QueuedJob {
    int id = 0;
    bool failed = false;  // cancelled or aborted
};

// The newest of the user's jobs on the queue numbered above `after`, if any.
std::optional<QueuedJob> jobAfter(const QString& queue, int after);

// Cancels every one of the user's jobs on the queue numbered above `after` that is not done yet
// (a print the user stopped, which Qt's print support has handed over all the same); false when
// the print system refused or did not answer.
bool cancelJobsAfter(const QString& queue, int after);

}  // namespace nuvri::report
