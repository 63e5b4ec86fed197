// Small pieces the pickers share: the LIKE pattern of a typed beginning, and the first grid
// row whose cell begins with a typed text.
#pragma once

#include <QString>

#include <functional>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The LIKE pattern (with ESCAPE '\') of the texts that begin with `bas`: the wildcards a
// user or a caller may hand in ("%", "_") stand for themselves.
QString BaslayanDeseni(const QString& bas);

// The first row from 1 to MaxRows whose cell in `kolon`, passed through `donustur`, begins
// with `metin` passed through the same; 0 when no row does. Rows after the first match are
// not looked at.
int IlkBaslayanSatir(const grid::SpreadGrid& izgara, int kolon, const QString& metin,
                     const std::function<QString(const QString&)>& donustur = {});

}  // namespace nuvri
