// What many windows build alike.
#pragma once

#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

namespace nuvri {

// A named push button that Enter presses when it has the focus.
QPushButton* PencereDugmesi(QWidget* ust, const QString& ad, const QString& metin);

// The largest inside of a window that fits the free area of its screen (the primary one
// before the window is shown) with the title bar and borders the window manager adds.
QSize PencereAlani(const QWidget* pencere);

// Gives the window the size asked for, but no larger than PencereAlani. When the window's
// content needs more room than that, the content goes into a scrolled area filling the
// window; frames placed over the content by hand stay above it. `sabitAlt` (a widget of the
// window's layout, such as its row of buttons) then stays outside the scrolled area, at the
// bottom, so it is always in view. Call it once the window's layout is complete.
void PencereBoyutu(QWidget* pencere, int genislik, int yukseklik, QWidget* sabitAlt = nullptr);

} // namespace nuvri
