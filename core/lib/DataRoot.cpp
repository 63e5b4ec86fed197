/*
 * Settles the data folder from the first source that is not empty and makes it absolute against
 * the working directory.
 */
#include "core/lib/DataRoot.h"

#include <QDir>
#include <QStandardPaths>

namespace nuvri {

QString resolveDataRoot(const QStringList& arguments)
{
    QString root;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // A final "--root" without a value is passed over; an empty value ends the search and
        // falls through to the environment.
        if (a == u"--root" && i + 1 < arguments.size()) {
            root = arguments.at(i + 1);
            break;
        }
        if (a.startsWith(u"--root=")) {
            root = a.mid(7);
            break;
        }
    }
    if (root.isEmpty())
        root = qEnvironmentVariable("NUVRI_ROOT");
    if (root.isEmpty())
        root = QDir::homePath() + QStringLiteral("/.local/share/nuvri");
    return QDir::cleanPath(QDir(root).absolutePath());
}

}  // namespace nuvri
