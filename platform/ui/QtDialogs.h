// The dialogs the user sees: Qt message, input and file dialogs with Turkish button captions,
// the hourglass through the application's override cursor, and the please-wait window.
#pragma once

#include "platform/ui/Dialogs.h"

#include <QPointer>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

namespace nuvri::ui {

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

    void showProgress(const QString& caption, int maximum) override;
    void setProgress(int value, const QString& text = QString()) override;
    void hideProgress() override;

private:
    static QWidget* owner();
    void buildWaitWindow();

    int m_busyDepth = 0;
    QPointer<QDialog> m_wait;  // frmBekle
    QLabel* m_waitCaption = nullptr;
    QProgressBar* m_waitBar = nullptr;
};

}  // namespace nuvri::ui
