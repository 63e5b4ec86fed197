// The what's-new text of the program's versions ("Nuvri_YAPILANLAR.RTF"), shipped inside the
// program and kept in the data root, where the menu item "Versiyonda Yapılanlar" opens it.
#pragma once

#include <QByteArray>
#include <QString>

namespace nuvri {

// The shipped text, as a word processor opens it.
QByteArray YapilanlarMetni();

// Puts the shipped text into the data root when the file there is missing or differs, and
// returns its path. When it cannot be written, a warning says so; an older copy is still
// returned, else an empty text.
QString YapilanlarDosyasiHazirla();

}  // namespace nuvri
