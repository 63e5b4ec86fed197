// The catalogue as the helper writes it and the program reads it: one line per table ("T",
// name, rows), per column ("A", name, type code, size) and per column that is not copied ("X",
// name), tab separated, UTF-8.
#pragma once

#include "platform/jet/JetTablosu.h"

#include <QByteArray>

#include <vector>

namespace nuvri::jet::detail {

QByteArray katalogMetni(const std::vector<JetTablosu>& tablolar);
std::vector<JetTablosu> katalogOku(const QByteArray& metin);

} // namespace nuvri::jet::detail
