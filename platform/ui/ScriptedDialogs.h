// Dialogs for tests: every call is recorded, and the answers come from queues the test fills.
// A message with no queued answer gets its default button, and the record says so.
#pragma once

#include "platform/ui/Dialogs.h"

#include <QList>
#include <QPageLayout>
#include <QQueue>

#include <optional>

namespace nuvri::ui {

class ScriptedDialogs : public Dialogs {
public:
    struct RecordedMessage {
        Message message;
        Answer answer = Answer::Ok;
        bool scripted = false;     // false: the queue was empty and the default button answered
        bool answerOffered = true;  // false: the queued answer is not a button of the box
    };

    struct RecordedProgress {
        int value = 0;
        QString text;
    };

    // Scripting.
    void queueAnswer(Answer a) { m_answers.enqueue(a); }
    void queueInput(const QString& value) { m_inputs.enqueue(value); }
    void queueInputCancel() { m_inputs.enqueue(std::nullopt); }
    void queueOpenFile(const QString& path) { m_openFiles.enqueue(path); }
    void queueSaveFile(const QString& path) { m_saveFiles.enqueue(path); }
    void queueFolder(const QString& path) { m_folders.enqueue(path); }
    // What the user picks in the printer dialog: a printer of the machine (`printerName`) or
    // a PDF file (`pdfPath`), the pages (all when `fromPage` is 0; `currentPage` the page
    // the preview shows) and the copies.
    struct PrinterChoice {
        QString pdfPath;
        QString printerName;
        int fromPage = 0;
        int toPage = 0;
        bool currentPage = false;
        int copies = 1;
        bool collate = true;
    };
    void queuePrinter(const PrinterChoice& choice) { m_printers.enqueue(choice); }
    // The printer dialog answers "print" and sends the pages to a PDF file at `pdfPath`,
    // so a test can read what was printed.
    void queuePrinterPdf(const QString& pdfPath)
    {
        PrinterChoice choice;
        choice.pdfPath = pdfPath;
        queuePrinter(choice);
    }
    void queuePrinterCancel() { m_printers.enqueue(std::nullopt); }
    // The page set-up dialog answers with this layout (or is cancelled).
    void queuePageSetup(const QPageLayout& layout) { m_pageSetups.enqueue(layout); }
    void queuePageSetupCancel() { m_pageSetups.enqueue(std::nullopt); }
    // The next long run (startRun outside any run) is stopped by its user at its `step`-th
    // runProgress call (from 1), which gives false; queued for the runs one after another, a
    // negative step lets that run go to its end. A run with nothing queued goes to its end.
    void queueRunStop(int step) { m_runStops.enqueue(step); }
    // Whether the scripted machine has a printer (it has one unless told otherwise).
    void setHasPrinter(bool has) { m_hasPrinter = has; }
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }

    // What happened.
    const QList<RecordedMessage>& messages() const { return m_messages; }
    const RecordedMessage& lastMessage() const { return m_messages.last(); }
    // One line per call, in order: "message: <title>", "input: <prompt>", "beginBusy", ...
    const QStringList& calls() const { return m_calls; }
    int unscriptedAnswers() const;
    int maxBusyDepth() const { return m_maxBusyDepth; }
    // The page choices the last printer dialog offered, and the document name it was given.
    PrintPages offeredPages() const { return m_offeredPages; }
    QString printerDocName() const { return m_printerDocName; }
    bool progressVisible() const { return m_progressVisible; }
    QString progressCaption() const { return m_progressCaption; }
    int progressMaximum() const { return m_progressMaximum; }
    const QList<RecordedProgress>& progressSteps() const { return m_progressSteps; }
    // The long runs: whether one is on, the caption, total and face of the last one, its steps
    // (done, text) and whether it was stopped; how many runs started.
    bool runActive() const { return m_runDepth > 0; }
    QString runCaption() const { return m_runCaption; }
    int runTotal() const { return m_runTotal; }
    bool runWindow() const { return m_runWindow; }
    const QList<RecordedProgress>& runSteps() const { return m_runSteps; }
    int runsStarted() const { return m_runsStarted; }

    // Forgets the records and the queues.
    void clear();

    Answer message(const Message& m) override;
    bool input(const QString& prompt, const QString& title, QString& value) override;
    QString openFile(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFile(const QString& title, const QString& suggested,
                     const QString& filter) override;
    QString folder(const QString& title, const QString& dir) override;
    using Dialogs::choosePrinter;
    bool choosePrinter(QPrinter& printer, const QString& title, const PrintPages& pages) override;
    bool pageSetup(QPrinter& printer, const QString& title) override;
    bool hasPrinter() const override { return m_hasPrinter; }

    void beginBusy() override;
    void endBusy() override;
    int busyDepth() const override { return m_busyDepth; }
    void resetBusy() override;

    void showProgress(const QString& caption, int maximum) override;
    void setProgress(int value, const QString& text = QString()) override;
    void hideProgress() override;

    void startRun(const QString& caption, int total, bool window = true) override;
    bool runProgress(int done, const QString& text = QString()) override;
    void stopRun() override;
    bool runStopped() const override { return m_runStopped; }
    void endRun() override;

private:
    QQueue<Answer> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    QQueue<QString> m_openFiles;
    QQueue<QString> m_saveFiles;
    QQueue<QString> m_folders;
    QQueue<std::optional<PrinterChoice>> m_printers;
    PrintPages m_offeredPages;
    QString m_printerDocName;
    QQueue<std::optional<QPageLayout>> m_pageSetups;
    bool m_hasPrinter = true;

    QList<RecordedMessage> m_messages;
    QStringList m_calls;
    int m_busyDepth = 0;
    int m_maxBusyDepth = 0;
    bool m_progressVisible = false;
    QString m_progressCaption;
    int m_progressMaximum = 0;
    QList<RecordedProgress> m_progressSteps;
    QQueue<int> m_runStops;
    int m_runDepth = 0;
    int m_runStopAt = -1;
    int m_runCalls = 0;
    int m_runsStarted = 0;
    bool m_runStopped = false;
    bool m_runWindow = true;
    QString m_runCaption;
    int m_runTotal = 0;
    QList<RecordedProgress> m_runSteps;
};

}  // namespace nuvri::ui
