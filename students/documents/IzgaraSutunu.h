// A tick grid over its select-all button, as the certificate and letter windows lay them out.
#pragma once

class QPushButton;
class QVBoxLayout;

namespace nuvri {
namespace grid {
class SpreadGrid;
}

QVBoxLayout* IzgaraSutunu(grid::SpreadGrid* izgara, QPushButton* dugme);

} // namespace nuvri
