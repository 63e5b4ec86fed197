/*
 * Turns the program's questions into modal Qt dialogs and keeps one please-wait window for long
 * work. That window has two users: showProgress, setProgress and hideProgress drive it directly,
 * while startRun, runProgress and endRun show it only when a run lasts long enough. Both run on
 * the caller's thread, so the window paints and hears clicks only when setProgress or runProgress
 * lets Qt process events. Stopping is cooperative: a click sets a flag, and the working loop
 * learns of it from the result of runProgress. Busy calls and runs nest through depth counters, so
 * each begin needs its end.
 */
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace nuvri::ui {

namespace {

QMessageBox::StandardButton standardButton(Answer a)
{
    switch (a) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Abort:
        return QMessageBox::Abort;
    case Answer::Ignore:
        return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Closing the box with Escape or the title bar gives the answer that does nothing further.
Answer escapeAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::AbortRetryIgnore:
        return Answer::Abort;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel:
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

}  // namespace

QtDialogs::~QtDialogs()
{
    // The wait window has no parent, so it is deleted here; widgets must not outlive the
    // application object, hence the check. If the window is already gone the pointer is null and
    // the delete does nothing.
    if (QCoreApplication::instance())
        delete m_wait.data();
}

QWidget* QtDialogs::owner()
{
    // A modal dialog comes first, so a box opened from inside one lies above it and not behind it.
    // With no active window the result is null and the dialog has no parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

Answer QtDialogs::message(const Message& m)
{
    QMessageBox box(owner());
    box.setIcon(messageIcon(m.icon));
    box.setWindowTitle(m.title.isEmpty() ? QCoreApplication::applicationName() : m.title);
    // Messages carry file names and typed text: never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(m.text);

    const QList<Answer> answers = buttonAnswers(m.buttons);
    QList<QAbstractButton*> buttons;
    for (Answer a : answers) {
        // The standard button brings its role and the platform's button order; only the caption is
        // replaced. The buttons list keeps the same order as answers, so an index in one is valid
        // in the other.
        QPushButton* b = box.addButton(standardButton(a));
        b->setText(buttonText(a));
        buttons.append(b);
    }
    const Answer byDefault = defaultAnswer(m);
    // The default and escape answers must both be among the answers of this button set, because
    // their index is used unchecked.
    box.setDefaultButton(static_cast<QPushButton*>(buttons.at(answers.indexOf(byDefault))));
    const Answer onEscape = escapeAnswer(m.buttons);
    box.setEscapeButton(buttons.at(answers.indexOf(onEscape)));

    box.exec();
    const int clicked = buttons.indexOf(box.clickedButton());
    // Without a clicked button the index is -1, and the escape answer is returned.
    return clicked >= 0 ? answers.at(clicked) : onEscape;
}

bool QtDialogs::input(const QString& prompt, const QString& title, QString& value)
{
    QInputDialog dlg(owner());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(value);
    dlg.setOkButtonText(buttonText(Answer::Ok));
    dlg.setCancelButtonText(buttonText(Answer::Cancel));
    // On cancel the caller's value stays as it was.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    value = dlg.textValue();
    return true;
}

QString QtDialogs::openFile(const QString& title, const QString& dir, const QString& filter)
{
    // A cancelled file or folder dialog gives an empty string.
    return QFileDialog::getOpenFileName(owner(), title, dir, filter);
}

QString QtDialogs::saveFile(const QString& title, const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(owner(), title, suggested, filter);
}

QString QtDialogs::folder(const QString& title, const QString& dir)
{
    return QFileDialog::getExistingDirectory(owner(), title, dir);
}

bool QtDialogs::choosePrinter(QPrinter& printer, const QString& title, const PrintPages& pages)
{
    QPrintDialog dlg(&printer, owner());
    if (!title.isEmpty())
        dlg.setWindowTitle(title);
    // Without a range of its own the dialog keeps Qt's page choices.
    if (pages.first > 0 && pages.last >= pages.first) {
        // Pages 1 to 5 limit the range fields to 1..5; a first page of 0, or a last page before
        // the first, skips this.
        dlg.setMinMax(pages.first, pages.last);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    if (pages.currentPage)
        dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    return dlg.exec() == QDialog::Accepted;
}

bool QtDialogs::pageSetup(QPrinter& printer, const QString& title)
{
    QPageSetupDialog dlg(&printer, owner());
    if (!title.isEmpty())
        dlg.setWindowTitle(title);
    return dlg.exec() == QDialog::Accepted;
}

bool QtDialogs::hasPrinter() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void QtDialogs::beginBusy()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors: after two begins the first endBusy still leaves the hourglass,
    // and the second brings the pointer back.
    ++m_busyDepth;
}

void QtDialogs::endBusy()
{
    // The old pointer calls did not pair up; an extra "normal" is harmless.
    if (m_busyDepth == 0)
        return;
    QApplication::restoreOverrideCursor();
    --m_busyDepth;
}

namespace {

// The please-wait window: closing it (Escape) is the run's "İptal" and hides nothing.
class WaitWindow : public QDialog {
public:
    explicit WaitWindow(std::function<void()> stop)
        : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          m_stop(std::move(stop))
    {
    }
    // Escape in a QDialog ends up here. The base reject is not called, since it would hide the
    // window while the loop is still working.
    void reject() override
    {
        if (m_stop)
            m_stop();
    }

private:
    std::function<void()> m_stop;
};

} // namespace

void QtDialogs::buildWaitWindow()
{
    auto* wait = new WaitWindow([this] {
        // The same window serves showProgress, where no run is open and there is nothing to stop;
        // closing it then has no effect.
        if (m_runDepth > 0)
            stopRun();
    });
    wait->setObjectName(QStringLiteral("frmBekle"));
    wait->setModal(false);
    wait->setWindowTitle(QCoreApplication::applicationName());
    auto* layout = new QVBoxLayout(wait);
    // The labels, bar and button are children of the window and die with it, so their plain
    // pointers may be used only while m_wait is not null.
    m_waitCaption = new QLabel(wait);
    m_waitCaption->setObjectName(QStringLiteral("Label1"));
    m_waitCaption->setTextFormat(Qt::PlainText);
    m_waitCaption->setAlignment(Qt::AlignCenter);
    m_waitCaption->setMinimumWidth(320);
    m_waitBar = new QProgressBar(wait);
    m_waitBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_waitBar->setTextVisible(false);
    m_waitCount = new QLabel(wait);
    m_waitCount->setObjectName(QStringLiteral("LblSayi"));
    m_waitCount->setAlignment(Qt::AlignCenter);
    m_waitText = new QLabel(wait);
    m_waitText->setObjectName(QStringLiteral("LblIslem"));
    m_waitText->setTextFormat(Qt::PlainText);
    m_waitText->setAlignment(Qt::AlignCenter);
    m_waitStop = new QPushButton(QStringLiteral("İptal"), wait);
    m_waitStop->setObjectName(QStringLiteral("cmdIptal"));
    m_waitStop->setAutoDefault(false);
    QObject::connect(m_waitStop, &QPushButton::clicked, wait, [this] { stopRun(); });
    layout->addWidget(m_waitCaption);
    layout->addWidget(m_waitBar);
    layout->addWidget(m_waitCount);
    layout->addWidget(m_waitText);
    layout->addWidget(m_waitStop, 0, Qt::AlignCenter);
    // These three belong to runs; showRunWindow shows them.
    m_waitCount->hide();
    m_waitText->hide();
    m_waitStop->hide();
    m_wait = wait;
}

void QtDialogs::showProgress(const QString& caption, int maximum)
{
    if (!m_wait)
        buildWaitWindow();
    // The window may last have served a run, so its count, text and stop button are put away
    // again.
    m_waitCount->hide();
    m_waitText->hide();
    m_waitStop->hide();
    m_wait->setWindowModality(Qt::NonModal);
    m_waitCaption->setText(caption);
    // A range of 0 to 0 makes Qt draw a moving bar without a percentage, which is how an unknown
    // maximum (0 or negative) appears.
    m_waitBar->setRange(0, maximum > 0 ? maximum : 0);
    m_waitBar->setValue(0);
    m_wait->show();
    m_wait->raise();
    // The caller is about to run a long loop on this thread: paint the window now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtDialogs::setProgress(int value, const QString& text)
{
    if (!m_wait)
        return;
    // Null, the default argument, keeps the caption; an empty but non-null text clears it.
    if (!text.isNull())
        m_waitCaption->setText(text);
    // With a maximum of 50, a value of 60 shows as 50 and -3 as 0. A bar without a maximum is left
    // moving.
    if (m_waitBar->maximum() > 0)
        m_waitBar->setValue(qBound(0, value, m_waitBar->maximum()));
    // User input is held back, so a click cannot start another action in the middle of the
    // caller's loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtDialogs::hideProgress()
{
    if (m_wait)
        m_wait->hide();
}

void QtDialogs::startRun(const QString& caption, int total, bool window)
{
    // An inner run only raises the depth; the caption, total, clock and stop flag of the outer run
    // stay in force.
    if (m_runDepth++ > 0)
        return;
    m_runStopped = false;
    m_runWindow = window;
    m_runShown = false;
    m_runCaption = caption;
    m_runTotal = std::max(0, total);
    m_runClock.start();
    // Far enough in the past that the first runProgress passes the 100 ms test even when it comes
    // at 0 ms (0 + 1000 >= 100).
    m_runLastShown = -1000;
}

void QtDialogs::showRunWindow()
{
    if (!m_wait)
        buildWaitWindow();
    m_waitCaption->setText(m_runCaption);
    m_waitBar->setRange(0, m_runTotal);
    m_waitBar->setValue(0);
    m_waitCount->show();
    m_waitText->show();
    m_waitStop->show();
    m_waitStop->setFocus();
    // The rest of the program waits while the run shows: only "İptal" is heard.
    m_wait->setWindowModality(Qt::ApplicationModal);
    m_wait->show();
    m_wait->raise();
    m_runShown = true;
}

bool QtDialogs::runProgress(int done, const QString& text)
{
    // Outside a run there is nothing to stop, so the caller is told to go on.
    if (m_runDepth == 0)
        return true;
    const qint64 now = m_runClock.elapsed();
    // A run inside a run only asks; and the window is drawn a few times a second, not at every
    // step of ten thousand.
    if (m_runDepth == 1 && now - m_runLastShown >= 100) {
        m_runLastShown = now;
        // Short runs show no window. The test is made only when the 100 ms limit lets a call
        // through: after a pass at 380 ms, a call at 410 is skipped and one at 485 opens the
        // window.
        if (m_runWindow && !m_runShown && now >= 400)
            showRunWindow();
        if (m_runShown) {
            const QLocale locale;
            // Only the bar is clamped: 12 of 10 fills it, while the count still reads "12 / 10".
            if (m_runTotal > 0)
                m_waitBar->setValue(std::clamp(done, 0, m_runTotal));
            m_waitCount->setText(m_runTotal > 0 ? locale.toString(done) + QStringLiteral(" / ") +
                                                      locale.toString(m_runTotal)
                                                : locale.toString(done));
            m_waitText->setText(text);
        }
    }
    // Input is let in once the modal window blocks the other windows, or throughout a run that has
    // no window. Until a wanted window appears, input waits, because nothing yet keeps the user
    // from other actions.
    if (!m_runWindow || m_runShown)
        QCoreApplication::processEvents();
    else
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Read after the events, so a click on the stop button handled just above already gives false
    // in this call.
    return !m_runStopped;
}

void QtDialogs::endRun()
{
    // Extra calls are ignored, and only the outermost end closes the window. The stop flag is
    // kept, so runStopped still answers after the run, until the next outermost startRun.
    if (m_runDepth == 0 || --m_runDepth > 0)
        return;
    if (m_runShown && m_wait) {
        // Hidden first, because Qt applies a change of modality only to a hidden window.
        m_wait->hide();
        m_wait->setWindowModality(Qt::NonModal);
    }
    m_runShown = false;
}

}  // namespace nuvri::ui
