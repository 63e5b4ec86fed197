// What many windows build alike.
#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace nuvri {

// A named push button that Enter presses when it has the focus.
QPushButton* PencereDugmesi(QWidget* ust, const QString& ad, const QString& metin);

} // namespace nuvri
