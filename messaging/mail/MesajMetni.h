// The message text of the mail class: lines longer than 998 characters are broken, as mail
// allows no longer lines.
#pragma once

#include <QString>

namespace nuvri {

// The line separator is CR LF when the text has one, else CR when it has one, else CR LF.
// A line longer than 998 characters is broken after the last blank at or before character
// 998 (the blank stays at the end of the piece), or after exactly 998 characters when there
// is none, until the rest fits. An empty text stays empty.
QString MesajMetniHazirla(const QString& metin);

} // namespace nuvri
