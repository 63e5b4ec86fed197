// The dialogs the user sees: Qt message, input and file dialogs with Turkish button captions,
// the hourglass through the application's override cursor, and the please-wait window.
#pragma once

#include "platform/ui/Dialogs.h"

#include <QElapsedTimer>
#include <QPointer>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace nuvri::ui {

// Belongs to the thread that runs the user interface. It cannot be copied, as it owns the wait
// window and counts the cursors it has set.
class QtDialogs : public Dialogs {
public:
    QtDialogs() = default;
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;

    Answer message(const Message& m) override;
    bool input(const QString& prompt, const QString& title, QString& value) override;
    QString openFile(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFile(const QString& title, const QString& suggested,
                     const QString& filter) override;
    QString folder(const QString& title, const QString& dir) override;
    using Dialogs::choosePrinter;
    bool choosePrinter(QPrinter& printer, const QString& title, const PrintPages& pages) override;
    bool pageSetup(QPrinter& printer, const QString& title) override;
    bool hasPrinter() const override;

    void beginBusy() override;
    void endBusy() override;
    int busyDepth() const override { return m_busyDepth; }

    // Works at once and without nesting: a second call starts the same window afresh.
    void showProgress(const QString& caption, int maximum) override;
    void setProgress(int value, const QString& text = QString()) override;
    void hideProgress() override;

    void startRun(const QString& caption, int total, bool window = true) override;
    bool runProgress(int done, const QString& text = QString()) override;
    // Only raises the flag; the work ends when its loop sees false from runProgress and leaves.
    void stopRun() override { m_runStopped = true; }
    bool runStopped() const override { return m_runStopped; }
    void endRun() override;

private:
    static QWidget* owner();
    void buildWaitWindow();
    void showRunWindow();

    int m_busyDepth = 0;
    // Built on first use and kept for later ones; the pointer turns null if the window is
    // destroyed elsewhere, and the next show builds a new one.
    QPointer<QDialog> m_wait;  // frmBekle
    QLabel* m_waitCaption = nullptr;
    QProgressBar* m_waitBar = nullptr;
    QLabel* m_waitCount = nullptr;
    QLabel* m_waitText = nullptr;
    QPushButton* m_waitStop = nullptr;

    // Open startRun calls; progress is drawn only at depth 1.
    int m_runDepth = 0;
    bool m_runStopped = false;
    // Whether the run wants a window at all, whereas m_runShown tells whether it is on screen.
    bool m_runWindow = false;
    bool m_runShown = false;
    QString m_runCaption;
    // 0 means the total is unknown.
    int m_runTotal = 0;
    QElapsedTimer m_runClock;
    // Milliseconds on m_runClock at the last refresh.
    qint64 m_runLastShown = 0;
};

}  // namespace nuvri::ui
