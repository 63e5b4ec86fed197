// Reading the member list of an archive in the format of the arj archiver straight from its
// headers, so that a member can be judged before anything is unpacked.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace nuvri {

struct ArjUyesi {
    QString ad;          // the stored path, "/" between its parts
    int dosyaTuru = 0;   // 0 binary, 1 text, 2 comment, 3 folder, 4 volume label
    quint32 boyut = 0;   // original length
};

// The members of the archive in their stored order; nothing with the reason in `hata` when
// the file cannot be read or is no such archive.
std::optional<QList<ArjUyesi>> ArjUyeleri(const QString& arsiv, QString* hata = nullptr);

}  // namespace nuvri
