/*
 * Answers in the user's place without opening a window. A question adds its line to the shared
 * call list and takes the next entry of the queue for its kind, so the order of the queued entries
 * must match the order in which the code asks. An empty queue counts as a cancel, except for
 * messages, which fall back to the default button. Busy calls and runs keep depth counters, and a
 * queued stop must be in place before the startRun that takes it.
 */
#include "platform/ui/ScriptedDialogs.h"

#include <QPrinter>

#include <algorithm>

namespace nuvri::ui {

int ScriptedDialogs::unscriptedAnswers() const
{
    int n = 0;
    for (const RecordedMessage& r : m_messages) {
        if (!r.scripted)
            ++n;
    }
    return n;
}

// Assigning a fresh object also resets the depths, and the scripted machine has a printer again.
void ScriptedDialogs::clear()
{
    *this = ScriptedDialogs();
}

Answer ScriptedDialogs::message(const Message& m)
{
    RecordedMessage r;
    r.message = m;
    if (m_answers.isEmpty()) {
        r.answer = defaultAnswer(m);
        r.scripted = false;
    } else {
        r.answer = m_answers.dequeue();
        r.scripted = true;
        // An answer the box does not offer is still returned: Yes queued for an OK/Cancel box
        // comes back as Yes, and only this flag tells.
        r.answerOffered = buttonAnswers(m.buttons).contains(r.answer);
    }
    m_messages.append(r);
    m_calls.append(QStringLiteral("message: ") + m.title);
    return r.answer;
}

bool ScriptedDialogs::input(const QString& prompt, const QString& title, QString& value)
{
    m_calls.append(QStringLiteral("input: ") + prompt);
    if (m_inputs.isEmpty())
        return false;
    // A queued empty text is an answer and replaces value; a queued nullopt is a cancel and leaves
    // it alone.
    const std::optional<QString> answer = m_inputs.dequeue();
    if (!answer)
        return false;
    value = *answer;
    return true;
}

QString ScriptedDialogs::openFile(const QString& title, const QString& dir, const QString& filter)
{
    m_calls.append(QStringLiteral("openFile: ") + title);
    return m_openFiles.isEmpty() ? QString() : m_openFiles.dequeue();
}

QString ScriptedDialogs::saveFile(const QString& title, const QString& suggested,
                                  const QString& filter)
{
    m_calls.append(QStringLiteral("saveFile: ") + title);
    return m_saveFiles.isEmpty() ? QString() : m_saveFiles.dequeue();
}

QString ScriptedDialogs::folder(const QString& title, const QString& dir)
{
    m_calls.append(QStringLiteral("folder: ") + title);
    return m_folders.isEmpty() ? QString() : m_folders.dequeue();
}

void ScriptedDialogs::beginBusy()
{
    m_calls.append(QStringLiteral("beginBusy"));
    ++m_busyDepth;
    // The peak outlasts endBusy and resetBusy, so a test can see afterwards that the hourglass was
    // on.
    m_maxBusyDepth = qMax(m_maxBusyDepth, m_busyDepth);
}

void ScriptedDialogs::endBusy()
{
    m_calls.append(QStringLiteral("endBusy"));
    if (m_busyDepth > 0)
        --m_busyDepth;
}

void ScriptedDialogs::resetBusy()
{
    m_calls.append(QStringLiteral("resetBusy"));
    m_busyDepth = 0;
}

void ScriptedDialogs::showProgress(const QString& caption, int maximum)
{
    m_calls.append(QStringLiteral("showProgress: ") + caption);
    m_progressVisible = true;
    m_progressCaption = caption;
    m_progressMaximum = maximum;
    m_progressSteps.clear();
}

void ScriptedDialogs::setProgress(int value, const QString& text)
{
    m_calls.append(QStringLiteral("setProgress: ") + QString::number(value));
    // Values are kept as given, without clamping to the maximum.
    m_progressSteps.append({value, text});
}

void ScriptedDialogs::hideProgress()
{
    m_calls.append(QStringLiteral("hideProgress"));
    m_progressVisible = false;
}

void ScriptedDialogs::startRun(const QString& caption, int total, bool window)
{
    m_calls.append(QStringLiteral("startRun: ") + caption);
    // Inner runs are listed in the calls but take no queued stop and leave the outer run's record
    // alone.
    if (m_runDepth++ > 0)
        return;
    ++m_runsStarted;
    m_runCaption = caption;
    m_runTotal = total;
    m_runWindow = window;
    m_runSteps.clear();
    m_runCalls = 0;
    m_runStopped = false;
    // Calls are counted from 1, so -1 is never reached and the run goes to its end.
    m_runStopAt = m_runStops.isEmpty() ? -1 : m_runStops.dequeue();
}

bool ScriptedDialogs::runProgress(int done, const QString& text)
{
    if (m_runDepth == 0)
        return true;
    if (m_runDepth == 1)
        m_runSteps.append({done, text});
    // Calls of inner runs count too, though their steps are not recorded: with a stop at 3, one
    // outer call and two inner ones make the second inner call return false. The flag stays set,
    // so later calls of the run give false as well.
    if (++m_runCalls == m_runStopAt) {
        m_calls.append(QStringLiteral("stopRun"));
        m_runStopped = true;
    }
    return !m_runStopped;
}

void ScriptedDialogs::stopRun()
{
    m_calls.append(QStringLiteral("stopRun"));
    m_runStopped = true;
}

void ScriptedDialogs::endRun()
{
    // An unmatched end leaves no line in the calls, unlike endBusy, which is listed even at depth
    // 0.
    if (m_runDepth == 0)
        return;
    m_calls.append(QStringLiteral("endRun"));
    --m_runDepth;
}

bool ScriptedDialogs::choosePrinter(QPrinter& printer, const QString& title, const PrintPages& pages)
{
    m_calls.append(QStringLiteral("choosePrinter: ") + title);
    // Noted before the queue is read, so a cancelled dialog leaves its offered pages and document
    // name too.
    m_offeredPages = pages;
    m_printerDocName = printer.docName();
    if (m_printers.isEmpty())
        return false;
    const std::optional<PrinterChoice> choice = m_printers.dequeue();
    if (!choice)
        return false;
    // A printer name wins over a PDF path when both are given.
    if (!choice->printerName.isEmpty()) {
        printer.setPrinterName(choice->printerName);
        printer.setOutputFormat(QPrinter::NativeFormat);
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice->pdfPath);
    }
    // The current page wins over a range.
    if (choice->currentPage) {
        printer.setPrintRange(QPrinter::CurrentPage);
    } else if (choice->fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        // A last page before the first is raised to it: from 3 to 0 prints page 3 only.
        printer.setFromTo(choice->fromPage, std::max(choice->fromPage, choice->toPage));
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    printer.setCopyCount(choice->copies);
    printer.setCollateCopies(choice->collate);
    return true;
}

bool ScriptedDialogs::pageSetup(QPrinter& printer, const QString& title)
{
    m_calls.append(QStringLiteral("pageSetup: ") + title);
    if (m_pageSetups.isEmpty())
        return false;
    const std::optional<QPageLayout> layout = m_pageSetups.dequeue();
    // On cancel the printer keeps its layout.
    if (!layout)
        return false;
    printer.setPageLayout(*layout);
    return true;
}

}  // namespace nuvri::ui
