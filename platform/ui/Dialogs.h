// The one seam through which the program talks to the user: message boxes, input boxes,
// file and folder dialogs, the hourglass and the please-wait window. The Qt implementation
// shows real dialogs; the scripted one (tests) records every message and answers from a queue.
#pragma once

#include "platform/ui/Message.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;

namespace nuvri::ui {

// What the printer dialog offers besides "all pages": a range of pages (first to last; 0 to 0
// offers none) and the page the preview shows.
struct PrintPages {
    int first = 0;
    int last = 0;
    bool currentPage = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer message(const Message& m) = 0;

    // Returns false when the user cancelled; `value` then stays as it was.
    virtual bool input(const QString& prompt, const QString& title, QString& value) = 0;

    // File dialogs return the chosen path, or an empty string when cancelled.
    // `filter` uses Qt's form: "PDF (*.pdf);;Tüm Dosyalar (*)".
    virtual QString openFile(const QString& title, const QString& dir, const QString& filter) = 0;
    virtual QString saveFile(const QString& title, const QString& suggested, const QString& filter) = 0;
    virtual QString folder(const QString& title, const QString& dir) = 0;

    // The printer dialog: the user picks the printer, the pages and the copies into `printer`.
    // Returns false when the user cancelled; `printer` is then left as it was given.
    // `pages` says which page choices the dialog offers; the chosen one is the printer's
    // printRange (with fromPage and toPage for a range).
    virtual bool choosePrinter(QPrinter& printer, const QString& title, const PrintPages& pages) = 0;
    bool choosePrinter(QPrinter& printer, const QString& title) { return choosePrinter(printer, title, PrintPages()); }
    // The page set-up dialog (paper, orientation, margins) for `printer`. False when cancelled.
    virtual bool pageSetup(QPrinter& printer, const QString& title) = 0;
    // Whether the machine has any printer at all.
    virtual bool hasPrinter() const = 0;

    // The hourglass pointer; calls nest.
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;

    // The please-wait window with a progress bar. `maximum` 0 shows an endless bar.
    virtual void showProgress(const QString& caption, int maximum) = 0;
    virtual void setProgress(int value, const QString& text = QString()) = 0;
    virtual void hideProgress() = 0;

    // A long run the user may stop ("İptal"). startRun begins it: with `window` the please-wait
    // window shows the caption, the count of `total` (0: the count alone) and the "İptal" button,
    // a moment after the start so that a short run shows nothing, and holds the rest of the
    // program while it shows; without `window` the run shows its progress in a frame of the
    // window's own, whose "İptal" button calls stopRun(). A run started inside a run is part of it.
    virtual void startRun(const QString& caption, int total, bool window = true) = 0;
    // Shows `done` of the total and what is being done (`text`, may be empty), lets the waiting
    // events run (so the button is heard) and tells whether to go on: false once the user
    // pressed "İptal".
    virtual bool runProgress(int done, const QString& text = QString()) = 0;
    // The user's "İptal".
    virtual void stopRun() = 0;
    // Whether the run was asked to stop (true after the run too, until the next one starts).
    virtual bool runStopped() const = 0;
    virtual void endRun() = 0;

    // How many beginBusy calls are still open, and closing all of them at once (the old
    // "normal pointer" did not count: one call restored the arrow whatever came before).
    virtual int busyDepth() const { return 0; }
    virtual void resetBusy()
    {
        while (busyDepth() > 0)
            endBusy();
    }
};

// The program's dialogs; a test installs a scripted one. Never null once the program runs.
Dialogs& dialogs();
void setDialogs(Dialogs* d);

// Shorthands for the common boxes.
Answer messageBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                  const QString& title = QString(), int defaultButton = 1);
// Shows a message a piece of logic returned; an empty one shows nothing (answer Ok).
Answer messageBox(const Message& m);

// The answers of a button set in the order of its buttons (first, second, third).
QList<Answer> buttonAnswers(Buttons buttons);
// The answer of the message's default button; the first button when the index is out of range.
Answer defaultAnswer(const Message& m);
// The Turkish caption of an answer's button ("Tamam", "İptal", "Evet", ...).
QString buttonText(Answer answer);

// Installs a dialogs implementation for a scope and puts the previous one back afterwards.
class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& d) : m_previous(&dialogs()) { setDialogs(&d); }
    ~ScopedDialogs() { setDialogs(m_previous); }
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* m_previous;
};

// A run of startRun, ended however the scope is left.
class LongRun {
public:
    LongRun(const QString& caption, int total, bool window = true)
    {
        dialogs().startRun(caption, total, window);
    }
    ~LongRun() { dialogs().endRun(); }
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;
    bool progress(int done, const QString& text = QString())
    {
        return dialogs().runProgress(done, text);
    }
    bool stopped() const { return dialogs().runStopped(); }
};

// RAII hourglass.
class BusyCursor {
public:
    BusyCursor() { dialogs().beginBusy(); }
    ~BusyCursor() { dialogs().endBusy(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace nuvri::ui
