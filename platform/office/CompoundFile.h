// The container of legacy office files: a compound document (version 3, 512-byte sectors)
// holding one stream under the root storage, as a .xls file holds its "Workbook" stream.
#pragma once

#include <QByteArray>
#include <QString>

namespace nuvri::office {

// Builds the whole file. Streams shorter than 4096 bytes are padded with zeros to that size
// so that they live in ordinary sectors and the file needs no mini stream; readers of
// record-structured streams stop at the last end record and ignore the padding.
QByteArray buildCompoundFile(const QString& streamName, const QByteArray& stream);

}  // namespace nuvri::office
