// The real dialogs, offscreen: a timer finds the shown dialog, checks it and answers it.
#include "platform/ui/QtDialogs.h"

#include "platform/ui/Locale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

namespace nuvri::ui {
namespace {

// Runs `act` on the first visible top-level T once the event loop shows one; gives up after
// about two seconds and closes whatever is open so a broken dialog cannot hang the run.
template <typename T> void whenShown(std::function<void(T*)> act, int triesLeft = 200)
{
    // The timer has to be armed before the blocking dialog call, because it is that dialog's own
    // event loop that fires it. Each retry queues a new 10 ms shot with one try fewer, so 200
    // retries make the two seconds. `act` must close the dialog itself, or the call under test
    // never returns.
    QTimer::singleShot(10, [act, triesLeft] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                act(t);
                return;
            }
        }
        if (triesLeft > 0) {
            whenShown<T>(act, triesLeft - 1);
            return;
        }
        // ADD_FAILURE records the failure without leaving the function, so the modal window below
        // is still closed and the blocked caller gets control back.
        ADD_FAILURE() << "no dialog was shown";
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

// What the box showed, copied out while it is open, so the test can compare it after message() has
// returned.
struct Seen {
    QStringList buttons;
    QString defaultButton;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Shows `m` with QtDialogs and clicks the button captioned `click` (Escape when empty).
Answer showAndClick(const Message& m, const QString& click, Seen& seen)
{
    // `seen` can be captured by reference because message() blocks in this same function until the
    // box is answered.
    whenShown<QMessageBox>([&seen, click](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            seen.buttons.append(b->text());
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        // Clicking comes after everything is recorded, since it ends the box. The return keeps the
        // reject() below from following a successful click.
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == click) {
                b->click();
                return;
            }
        }
        // Reached when no caption equals `click`: for the empty string, which stands for Escape,
        // and also for a misspelt caption, which then shows up as an unexpected answer.
        box->reject();
    });
    QtDialogs d;
    return d.message(m);
}

TEST(QtDialogs, MessageBoxShowsTurkishButtonsAndTheDefaultAndReturnsTheClick)
{
    struct Case {
        Buttons buttons;
        // Counted from 1, as in Message, so it is reduced by one before it indexes `captions`.
        int defaultButton;
        QStringList captions;  // in the old order
        QString click;
        Answer expected;
    };
    const QString tamam = QStringLiteral("Tamam"), iptal = QStringLiteral("İptal"),
                  evet = QStringLiteral("Evet"), hayir = QStringLiteral("Hayır"),
                  yeniden = QStringLiteral("Yeniden Dene"), durdur = QStringLiteral("Durdur"),
                  yoksay = QStringLiteral("Yoksay");
    const Case cases[] = {
        {Buttons::Ok, 1, {tamam}, tamam, Answer::Ok},
        {Buttons::OkCancel, 2, {tamam, iptal}, iptal, Answer::Cancel},
        {Buttons::YesNo, 2, {evet, hayir}, evet, Answer::Yes},
        {Buttons::YesNoCancel, 3, {evet, hayir, iptal}, hayir, Answer::No},
        {Buttons::RetryCancel, 1, {yeniden, iptal}, yeniden, Answer::Retry},
        {Buttons::AbortRetryIgnore, 3, {durdur, yeniden, yoksay}, yoksay, Answer::Ignore},
        {Buttons::AbortRetryIgnore, 1, {durdur, yeniden, yoksay}, durdur, Answer::Abort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click.toStdString());
        Message m;
        // The line break and the markup characters must come back from the box's text unchanged.
        m.text = QStringLiteral("İşlem tamamlandı.\n<b>kalın değil</b>");
        m.title = QStringLiteral("Uyarı");
        m.buttons = c.buttons;
        m.icon = Icon::Warning;
        m.defaultButton = c.defaultButton;
        Seen seen;
        EXPECT_EQ(showAndClick(m, c.click, seen), c.expected);

        // Both lists are sorted, so the check covers which captions are present and not the order
        // in which the box lists its buttons.
        QStringList sortedSeen = seen.buttons, sortedWanted = c.captions;
        sortedSeen.sort();
        sortedWanted.sort();
        EXPECT_EQ(sortedSeen, sortedWanted);
        // For YesNoCancel with default 3 this reads captions.at(2), which is "İptal".
        EXPECT_EQ(seen.defaultButton, c.captions.at(c.defaultButton - 1));
        EXPECT_EQ(seen.title, QStringLiteral("Uyarı"));
        EXPECT_EQ(seen.text, m.text);
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
    }
}

TEST(QtDialogs, EscapeGivesTheHarmlessAnswer)
{
    // Yes/No has no Cancel button, so dismissing it has to come back as No; the other two have one
    // and give Cancel.
    const std::pair<Buttons, Answer> cases[] = {
        {Buttons::OkCancel, Answer::Cancel},
        {Buttons::YesNo, Answer::No},
        {Buttons::YesNoCancel, Answer::Cancel},
    };
    for (const auto& [buttons, expected] : cases) {
        Message m;
        m.text = QStringLiteral("Silinsin mi?");
        m.buttons = buttons;
        m.icon = Icon::Critical;
        Seen seen;
        // An empty caption matches no button, which sends showAndClick() to reject().
        EXPECT_EQ(showAndClick(m, QString(), seen), expected);
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
    }
}

TEST(QtDialogs, InputBoxReturnsTheTypedTextOrKeepsTheValueOnCancel)
{
    QtDialogs d;
    // Armed before d.input(), which blocks until this callback accepts or rejects the dialog.
    whenShown<QInputDialog>([](QInputDialog* dlg) {
        EXPECT_EQ(dlg->labelText(), QStringLiteral("Okul adı"));
        EXPECT_EQ(dlg->textValue(), QStringLiteral("eski"));
        EXPECT_EQ(dlg->okButtonText(), QStringLiteral("Tamam"));
        EXPECT_EQ(dlg->cancelButtonText(), QStringLiteral("İptal"));
        dlg->setTextValue(QStringLiteral("Çağlayan MTAL"));
        dlg->accept();
    });
    // `value` goes both ways: it fills the box at the start and receives the typed text on
    // acceptance.
    QString value = QStringLiteral("eski");
    EXPECT_TRUE(d.input(QStringLiteral("Okul adı"), QStringLiteral("Giriş"), value));
    EXPECT_EQ(value, QStringLiteral("Çağlayan MTAL"));

    // The text is changed before the reject, so the test proves that an edit is thrown away on
    // cancel and `value` keeps the result of the first call.
    whenShown<QInputDialog>([](QInputDialog* dlg) {
        dlg->setTextValue(QStringLiteral("başka"));
        dlg->reject();
    });
    EXPECT_FALSE(d.input(QStringLiteral("Okul adı"), QStringLiteral("Giriş"), value));
    EXPECT_EQ(value, QStringLiteral("Çağlayan MTAL"));
}

TEST(QtDialogs, HourglassNestsAndEndsCleanly)
{
    QtDialogs d;
    // The override cursor belongs to the whole application, so one left over from elsewhere would
    // make the later checks meaningless; the test stops here in that case.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    d.beginBusy();
    d.beginBusy();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Two begins and one end leave depth 1, so the wait cursor has to stay until the second end.
    d.endBusy();
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(d.busyDepth(), 1);
    d.endBusy();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    d.endBusy();  // one too many: nothing to restore, no harm
    EXPECT_EQ(d.busyDepth(), 0);

    d.beginBusy();
    d.beginBusy();
    d.beginBusy();
    // One reset undoes all three levels, both in the counter and in the application's cursor
    // stack.
    d.resetBusy();
    EXPECT_EQ(d.busyDepth(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtDialogs, PleaseWaitWindowShowsCaptionAndProgress)
{
    QtDialogs d;
    // This call does not block, so the window can be looked up directly afterwards without
    // whenShown().
    d.showProgress(QStringLiteral("Lütfen bekleyiniz..."), 20);
    QDialog* wait = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("frmBekle"))
            wait = qobject_cast<QDialog*>(w);
    }
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->isVisible());
    EXPECT_FALSE(wait->isModal());
    auto* caption = wait->findChild<QLabel*>();
    auto* bar = wait->findChild<QProgressBar*>();
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Lütfen bekleyiniz..."));
    EXPECT_EQ(bar->maximum(), 20);

    // Without a text argument only the bar moves and the caption stays as it was.
    d.setProgress(5);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(caption->text(), QStringLiteral("Lütfen bekleyiniz..."));
    // 25 lies beyond the maximum of 20, so the bar has to end at 20 and not ignore the step.
    d.setProgress(25, QStringLiteral("Öğrenciler aktarılıyor"));
    EXPECT_EQ(bar->value(), 20);
    EXPECT_EQ(caption->text(), QStringLiteral("Öğrenciler aktarılıyor"));

    d.showProgress(QStringLiteral("Sıkıştırılıyor"), 0);  // endless bar, same window
    EXPECT_EQ(bar->maximum(), 0);
    // `wait` and `bar` were found before the second showProgress() and are still used here, so the
    // window must be reused and then hidden, not deleted.
    d.hideProgress();
    EXPECT_FALSE(wait->isVisible());
}

TEST(QtDialogs, ALongRunShowsItsCountAfterAMomentAndStopsAtItsCancelButton)
{
    QtDialogs d;
    // LongRun is given no dialogs object and reports to the installed one, so `d` has to be
    // installed for the whole test.
    ScopedDialogs scope(d);
    const auto waitWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("frmBekle") && w->isVisible())
                return qobject_cast<QDialog*>(w);
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<QDialog*>(nullptr);
    };
    {
        // The inner block ends the run through the destructor; the checks after it depend on the
        // window being gone by then.
        LongRun run(QStringLiteral("Sayfalar hazırlanıyor..."), 10000);
        // A short run shows nothing.
        EXPECT_TRUE(run.progress(1));
        EXPECT_EQ(waitWindow(), nullptr);
        QElapsedTimer clock;
        clock.start();
        // Keeps reporting for 600 ms so that the window's delay runs out. The remainder keeps the
        // reported step below the total of 10000 however many times the loop turns.
        int done = 1;
        while (clock.elapsed() < 600)
            EXPECT_TRUE(run.progress(++done % 10000, QStringLiteral("Öğrenci 1042")));
        QDialog* wait = waitWindow();
        ASSERT_NE(wait, nullptr);
        EXPECT_EQ(wait->windowModality(), Qt::ApplicationModal);
        auto* count = wait->findChild<QLabel*>(QStringLiteral("LblSayi"));
        auto* stop = wait->findChild<QPushButton*>(QStringLiteral("cmdIptal"));
        ASSERT_NE(count, nullptr);
        ASSERT_NE(stop, nullptr);
        EXPECT_TRUE(stop->isVisible());
        EXPECT_EQ(stop->text(), QStringLiteral("İptal"));
        // The label need not follow every call. After a pause of 120 ms the repeated call has to
        // bring it up to date, with Turkish digit grouping: 1234 of 10000 reads "1.234 / 10.000".
        run.progress(1234);
        QThread::msleep(120);
        run.progress(1234);
        EXPECT_EQ(count->text(), QStringLiteral("1.234 / 10.000"));
        // Its button (or Escape, which closes it) stops the run.
        EXPECT_TRUE(run.progress(1235));
        // The click does not end the run by itself: the next progress() returns false, and it is
        // up to the working loop to act on that.
        stop->click();
        EXPECT_FALSE(run.progress(1236));
        EXPECT_TRUE(run.stopped());
    }
    EXPECT_EQ(waitWindow(), nullptr);
    // The stopped state outlives the run, so a caller can still ask after the LongRun is gone; the
    // next startRun() clears it.
    EXPECT_TRUE(d.runStopped());
    // The next run starts afresh; the plain please-wait window has no button.
    d.startRun(QStringLiteral("Yeniden"), 3);
    EXPECT_FALSE(d.runStopped());
    d.endRun();
    d.showProgress(QStringLiteral("Lütfen bekleyiniz..."), 20);
    ASSERT_NE(waitWindow(), nullptr);
    // The button remains a child of the window and is only hidden, which is why the lookup result
    // is used without a null check. The modality set by the run must be undone too.
    EXPECT_FALSE(waitWindow()->findChild<QPushButton*>(QStringLiteral("cmdIptal"))->isVisible());
    EXPECT_FALSE(waitWindow()->isModal());
    d.hideProgress();
}

TEST(QtDialogs, PrinterDialogOffersThePagesThereAreAndHandsBackTheChoice)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // PDF output lets the test run without a real printer being set up.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("yazici.pdf")));
    printer.setFromTo(1, 3);
    // Each starting value is the opposite of what is expected below, or outside it, so a callback
    // that never reads the dialog cannot pass the checks.
    int fromMax = 0, toMax = 0;
    bool currentOffered = false, selectionOffered = true;
    whenShown<QPrintDialog>([&](QPrintDialog* dlg) {
        // These are the object names of widgets inside Qt's own print dialog, so the lookups
        // depend on how Qt builds it.
        auto* from = dlg->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dlg->findChild<QSpinBox*>(QStringLiteral("to"));
        auto* range = dlg->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* current = dlg->findChild<QRadioButton*>(QStringLiteral("printCurrentPage"));
        auto* selection = dlg->findChild<QRadioButton*>(QStringLiteral("printSelection"));
        auto* copies = dlg->findChild<QSpinBox*>(QStringLiteral("copies"));
        // Rejecting makes choosePrinter() return, and the ASSERT_TRUE on its result then ends the
        // test instead of leaving it blocked.
        if (!from || !to || !range || !copies) {
            ADD_FAILURE() << "the print dialog's page boxes were not found";
            dlg->reject();
            return;
        }
        fromMax = from->maximum();
        toMax = to->maximum();
        // isHidden() looks at the button's own flag, whereas isVisible() would also be false when
        // a parent panel is folded away.
        currentOffered = current && !current->isHidden() && current->isEnabled();
        selectionOffered = selection && !selection->isHidden() && selection->isEnabled();
        // The range button decides that the printer gets PageRange; the two boxes then narrow
        // pages 1 to 3 down to page 2 alone.
        range->setChecked(true);
        from->setValue(2);
        to->setValue(2);
        copies->setValue(2);
        dlg->accept();
    });
    QtDialogs d;
    ASSERT_TRUE(d.choosePrinter(printer, QStringLiteral("Yazdır"), PrintPages{1, 3, true}));
    EXPECT_EQ(fromMax, 3);
    EXPECT_EQ(toMax, 3);
    EXPECT_TRUE(currentOffered);
    EXPECT_FALSE(selectionOffered);
    EXPECT_EQ(printer.printRange(), QPrinter::PageRange);
    EXPECT_EQ(printer.fromPage(), 2);
    EXPECT_EQ(printer.toPage(), 2);
    EXPECT_EQ(printer.copyCount(), 2);
}

TEST(Dialogs, WithNothingInstalledTheProgramShowsRealDialogs)
{
    setDialogs(nullptr);
    // A dynamic_cast on a pointer gives null for another type, so a wrong implementation fails the
    // check without an exception.
    EXPECT_NE(dynamic_cast<QtDialogs*>(&dialogs()), nullptr);
}

TEST(Locale, TurkishFormatsInProcess)
{
    // A default-constructed QLocale takes the current default, here kept for restoring. The
    // default is process-wide and would otherwise leak into other tests; the checks use EXPECT, so
    // a failed one still reaches the restore.
    const QLocale before;
    setTurkishLocale();
    // Has to be constructed after setTurkishLocale(), because a QLocale does not follow later
    // changes of the default.
    const QLocale tr;
    EXPECT_EQ(tr.language(), QLocale::Turkish);
    EXPECT_EQ(tr.toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(tr.toString(QDate(2024, 9, 2), QLocale::ShortFormat), QStringLiteral("2.09.2024"));
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace nuvri::ui
