// Windows-1254, the single-byte code page of Turkish Windows systems, for files and byte
// streams that older installations and outside parties still exchange in it.
#pragma once

#include <QByteArray>
#include <QString>

namespace nuvri {

// Characters that have no place in Windows-1254 become "?".
QByteArray toCp1254(const QString& text);
// Bytes the code page leaves undefined become U+FFFD.
QString fromCp1254(const QByteArray& bytes);

}  // namespace nuvri
