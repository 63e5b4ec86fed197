// Atomic whole-file writes through QSaveFile (temporary file + rename).
#include "platform/office/FileWrite.h"

#include <QDir>
#include <QSaveFile>

namespace nuvri::office {

bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* error)
{
    QSaveFile file(path);
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("%1 dosyası yazılamadı: %2")
                         .arg(QDir::toNativeSeparators(path), reason);
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        return fail(file.errorString());
    // A disk that fills up part-way takes only some of the bytes, and the write may report them
    // all; the flush tells, and the temporary file is then dropped instead of renamed into place.
    if (!file.flush())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace nuvri::office
