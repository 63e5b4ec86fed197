// The short form of a path that the old archiver's command lines were written with.
#pragma once

#include <QString>

namespace nuvri {

// The path with its first "Program Files" (letter case ignored) written "Progra~1"; any
// other path unchanged.
QString ProgramFilesKisalt(const QString& yol);

}  // namespace nuvri
