// Parts the coordinator list windows share: the bold title label, the frame "Sıralama" of
// order options, and the frame of a list window around its own controls.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QDialog;
class QGroupBox;
class QLayout;
class QPushButton;
class QLabel;
class QRadioButton;
class QWidget;

namespace nuvri {

// The window's title label, bold and larger, centred.
QLabel* ListeBasligi(QWidget* ust, const QString& metin);

// The frame "Sıralama" with one option per caption, side by side; `adlar` are their object
// names (op1, op2, ...). The options are handed back in `secenekler`; none is chosen.
QGroupBox* SiralamaCercevesi(QWidget* ust, const QStringList& basliklar, const QStringList& adlar,
                             QList<QRadioButton*>& secenekler);

// Sets up a list window: its object name, the program's title as caption, Enter pressing the
// focused button, the title label over `govde`, and under it the order frame with "&Liste Al"
// (devam) and "Ç&ıkış (Esc)" (Command1_0, which rejects the window) on the right. Gives the
// "&Liste Al" button for the window to connect.
QPushButton* ListePenceresiKur(QDialog& pencere, const QString& ad, const QString& baslik, QLayout* govde,
                               QGroupBox* siralama);

}  // namespace nuvri
