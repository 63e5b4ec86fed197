// The progress bar drawn into a picture box during long loops, and a few keyboard and list
// helpers of the windows.
#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;

namespace nuvri {

// The whole percentage of the fraction, rounded half up; a running loop never shows 0
// unless `sifirOlabilir` is set.
int IlerlemeYuzdesi(double oran, bool sifirOlabilir = false);
// The caption: "37%" in mode 0, "Kayıt Sayısı = <count>" in any other mode (the count is
// passed as the fraction).
QString IlerlemeMetni(double oran, bool sifirOlabilir = false, int mod = 0);

// Draws the bar and its caption into the label's picture and lets queued events run.
// Mode 0 is the bar; other modes show only the caption.
void IlerlemeGoster(QLabel* kutu, double oran, bool sifirOlabilir = false, int mod = 0);

// The delivered program always runs as a built program.
inline bool DerlenmisMi()
{
    return true;
}

// Enter (Qt::Key_Return, Qt::Key_Enter, or the old code 13) moves the focus to the next
// control of the active window, after queued events ran. Other keys do nothing.
void EnterToTab(int tusKodu);

// Selects the box's whole text.
void TumunuSec(QLineEdit* kutu);

// Index of the first item from index 1 on whose first 50 characters, trimmed, equal those
// of the text; 0 when none. Item 0 is never compared, so 0 also stands for item 0.
int ListedeBul(const QStringList& ogeler, const QString& metin);
int ListedeBul(const QListWidget* liste, const QString& metin);

}  // namespace nuvri
