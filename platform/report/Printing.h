// Printing pages through the printer dialog, as the report preview and the grid print do:
// the dialog offers the pages there are, the job carries the name the user knows, only
// the chosen pages go out, and a job that the print system did not take is reported.
#pragma once

#include "platform/report/PageModel.h"

#include <QString>

#include <functional>

class QPrinter;

namespace nuvri::report {

struct PrintRequest {
    // The job's name in the print queue: the report's caption, as the user knows it.
    QString jobName;
    // The printer dialog's title.
    QString dialogTitle;
    // The page the preview shows (1-based), which the dialog offers as "current page";
    // 0 offers none.
    int currentPage = 0;
    // The pages, laid out for the printer's paper and orientation as they stand.
    std::function<Document(const QPrinter&)> pages;
};

// Shows the printer dialog for `printer` (set up already: paper, resolution, printer) and
// prints what the user chose. Without any printer the user is told so and no dialog opens.
// A queue that refuses jobs, or a print the print system made no job of, is reported
// ("Yazdırma işi yazıcı tarafından kabul edilmedi: <queue>"); a job that waits in a paused
// queue gets a notice. True when the pages went out and, where the print system can tell,
// it holds the job.
bool printWithDialog(QPrinter& printer, const PrintRequest& request);

// "Bilgisayarınızda tanımlı bir YAZICI bulunamadı." (error icon, title "Uyarı").
void showNoPrinterMessage();

}  // namespace nuvri::report
