// Writing a whole file so that readers see either the old file or the complete new one:
// the bytes go to a temporary file beside the target, which is then renamed into place.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace nuvri::office {

// On failure returns false, leaves any existing file as it was and, when `error` is given,
// sets a Turkish message naming the file.
bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* error);

} // namespace nuvri::office
