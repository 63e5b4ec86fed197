// What a clerk sees of a window at its normal size, checked control by control: every label,
// button, check box, group title and grid heading as wide as its text (a wrapping label as tall
// as its lines), every line box at least ten average characters wide (or its maximum length),
// every list wide enough for its items, every grid showing at least three rows (or all of
// them), nothing cut off at the window's edge, a title that names the window, and the window
// itself, unless maximized, no larger than a 1366×768 screen less its task bar (1366×728).
// The pages of tab widgets are each checked.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace nuvri::test {

// The faults of the window as it is shown now, one line each: "<window>: <control>: <fault>".
QStringList PencereKusurlari(QWidget* pencere);

// Every page of the window's tab widgets in turn, each checked as shown; the window is left on
// the pages it had.
QStringList TumSayfalarinKusurlari(QWidget* pencere);

// A control's name for a fault line: its object name, else its class, with its text.
QString KontrolAdi(const QWidget* kontrol);

// The window as drawn, saved as "<folder>/<name>.png"; false when it could not be written.
bool EkranGoruntusuKaydet(QWidget* pencere, const QString& klasor, const QString& ad);

}  // namespace nuvri::test
