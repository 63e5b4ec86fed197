// Pieces the certificate and letter windows share: a tick grid over its select-all button,
// and a date picker showing dd.mm.yyyy that starts at today.
#pragma once

class QDateEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace nuvri {
namespace grid {
class SpreadGrid;
}

QVBoxLayout* IzgaraSutunu(grid::SpreadGrid* izgara, QPushButton* dugme);
QDateEdit* TarihSecici(QWidget* ust, const char* ad);

} // namespace nuvri
