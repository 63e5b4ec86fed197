/*
 * Shortens a path by plain text replacement, without asking the file system what the folder's
 * short name is.
 */
#include "core/lib/KisaYol.h"

namespace nuvri {

QString ProgramFilesKisalt(const QString& yol)
{
    const QString uzun = QStringLiteral("Program Files");
    const qsizetype yer = yol.indexOf(uzun, 0, Qt::CaseInsensitive);
    if (yer < 0)
        return yol;
    return yol.left(yer) + QStringLiteral("Progra~1") + yol.mid(yer + uzun.size());
}

}  // namespace nuvri
