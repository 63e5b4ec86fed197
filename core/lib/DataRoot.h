// Where the program keeps its data: the data root that stands for the old program folder.
#pragma once

#include <QString>
#include <QStringList>

namespace nuvri {

// `--root DIR` (or `--root=DIR`) among the arguments, else $NUVRI_ROOT, else
// ~/.local/share/nuvri. The result is an absolute path without a trailing slash.
QString resolveDataRoot(const QStringList& arguments);

}  // namespace nuvri
