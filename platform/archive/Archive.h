// Expanding zip and rar archives in-process. The kind is recognised by the content, not by
// the file's name. An archive holding an entry that could write outside the destination (an
// absolute name, a ".." step) or that is a link or a device is refused whole, before anything
// is written; existing links inside the destination are never followed.
#pragma once

#include <QString>
#include <QStringList>

namespace nuvri::archive {

struct ExpandResult {
    bool ok = false;
    QString error;      // Turkish, when !ok
    QStringList files;  // the files written, relative to the destination, in archive order
};

// Expands every entry into `destination` (made when missing), overwriting files of the same
// name. A failure part-way leaves the files written before it.
ExpandResult expand(const QString& archivePath, const QString& destination);

// Expands into a folder made afresh: whatever the folder held before is removed first, so
// only what this archive brings lies in it afterwards. Fails when the old folder cannot be
// removed.
ExpandResult expandFresh(const QString& archivePath, const QString& folder);

}  // namespace nuvri::archive
