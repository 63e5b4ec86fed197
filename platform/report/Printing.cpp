// The printer dialog and the print, with the print system's answer checked.
#include "platform/report/Printing.h"

#include "platform/report/PagePainter.h"
#include "platform/report/PrintQueue.h"
#include "platform/ui/Dialogs.h"

#include <QPrinter>

namespace nuvri::report {

namespace {

void showRefused(const QString& queue)
{
    ui::messageBox(QStringLiteral("Yazdırma işi yazıcı tarafından kabul edilmedi: ") + queue, ui::Buttons::Ok,
                   ui::Icon::Critical, QStringLiteral("Uyarı"));
}

}  // namespace

void showNoPrinterMessage()
{
    ui::messageBox(QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."), ui::Buttons::Ok,
                   ui::Icon::Critical, QStringLiteral("Uyarı"));
}

bool printWithDialog(QPrinter& printer, const PrintRequest& request)
{
    if (!ui::dialogs().hasPrinter()) {
        showNoPrinterMessage();
        return false;
    }
    const int pageCount = request.pages(printer).pageCount();
    if (pageCount == 0)
        return false;
    printer.setDocName(request.jobName);
    printer.setFromTo(1, pageCount);
    if (!ui::dialogs().choosePrinter(printer, request.dialogTitle, ui::PrintPages{1, pageCount, request.currentPage > 0}))
        return false;

    // A print system's queue is asked before and after; a file is written here and needs no asking.
    const QString queue = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    int lastJob = -1;
    if (!queue.isEmpty()) {
        const QueueState state = queueState(queue);
        if (state.known && !state.accepting) {
            showRefused(queue);
            return false;
        }
        if (state.known)
            lastJob = lastJobId(queue);
    }

    QString error;
    WriteOutcome outcome = WriteOutcome::Failed;
    {
        // A long print shows its pages and may be stopped.
        const Document pages = request.pages(printer);
        ui::LongRun run(QStringLiteral("Yazıcıya gönderiliyor..."), pages.pageCount());
        outcome = printDocument(
            pages, printer, [&run](int done, int) { return run.progress(done); }, &error,
            request.currentPage);
    }
    if (outcome == WriteOutcome::Stopped) {
        // Qt's print support hands the pages it drew to the queue all the same: that job goes.
        if (lastJob >= 0)
            cancelJobsAfter(queue, lastJob);
        return false;
    }
    if (outcome != WriteOutcome::Written) {
        ui::messageBox(QStringLiteral("Yazdırılamadı: ") + error, ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
        return false;
    }
    if (lastJob < 0)
        return true;
    const std::optional<QueuedJob> job = jobAfter(queue, lastJob);
    if (!job || job->failed) {
        showRefused(queue);
        return false;
    }
    if (queueState(queue).paused)
        ui::messageBox(QStringLiteral("Yazıcı duraklatılmış; yazdırma işi kuyrukta bekliyor: ") + queue,
                       ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Uyarı"));
    return true;
}

}  // namespace nuvri::report
