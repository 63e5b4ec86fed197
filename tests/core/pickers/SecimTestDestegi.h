// Shared pieces of the picker tests: a working context on a temporary data root with a fresh
// year database and Kurum.mdb open, scripted dialogs, and a way to act inside a modal window.
#pragma once

#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QVariantList>
#include <QWidget>

#include <functional>

namespace nuvri::test {

class SecimTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // INSERT INTO the year database / Kurum.mdb with bound values.
    void yilaEkle(const QString& sql, const QVariantList& degerler);
    void kurumaEkle(const QString& sql, const QVariantList& degerler);

    TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_dialogKapsami;
};

// Runs `eylem` with the modal window of type T once the event loop shows it; a window of
// another type (or none) is left alone, so a window that never opens cannot leak the action
// into a later test.
template <typename T>
void ModalIcinde(std::function<void(T&)> eylem)
{
    QTimer::singleShot(0, [eylem] {
        if (auto* pencere = qobject_cast<T*>(QApplication::activeModalWidget()))
            eylem(*pencere);
    });
}

// The text pdftotext finds in a PDF file ("" when it cannot be run).
QString PdfMetni(const QString& dosya);

}  // namespace nuvri::test
