// Pieces the attendance list windows share: a plain list grid, appending rows to it, a pair of
// option buttons in a frame, and the "Sıralama" frame of sort options.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// A list grid without a tick column: headed columns (widths in characters), no rows, column 1
// sorting numbers by value, the program's colours.
grid::SpreadGrid* ListeIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar,
                                const QList<double>& genislikler);

// Appends the rows, their cells from column 1 on.
void SatirlariEkle(grid::SpreadGrid& izgara, const QList<QStringList>& satirlar);

struct Secenek {
    QString ad;
    QString baslik;
};
// A frame (caption and name may be empty) with two option buttons, the second selected.
QGroupBox* SecenekCifti(QWidget* ust, const QString& baslik, const QString& ad, const Secenek& ilk,
                        const Secenek& ikinci, QRadioButton*& ilkDugme, QRadioButton*& ikinciDugme);

// The frame "Sıralama" (Frame2) with the options op1, op2 ... (the first selected); a click on
// option i calls `secildi(i)` with i from 1.
QGroupBox* SiralamaCercevesi(QWidget* ust, const QStringList& basliklar, const std::function<void(int)>& secildi);

}  // namespace nuvri
