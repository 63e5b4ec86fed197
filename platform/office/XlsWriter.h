// Legacy spreadsheet files (.xls): the workbook stream of records (BIFF8, Unicode strings
// in a shared string table) inside a compound document, written without outside libraries
// so that files named "... .xls" open in every spreadsheet program.
#pragma once

#include "platform/office/Workbook.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvri::office {

// Writes through a temporary file renamed into place. On failure returns false, leaves any
// existing file untouched and sets `error` (Turkish) when given. Refused: a workbook without
// sheets, a sheet name a spreadsheet cannot hold, a cell outside 65536 rows x 256 columns,
// a text longer than 32767 characters, a number that is not finite.
bool writeXls(const Workbook& book, const QString& path, QString* error = nullptr);

// The file's bytes, or nothing (with `error` set) when the workbook is refused.
std::optional<QByteArray> xlsBytes(const Workbook& book, QString* error = nullptr);

}  // namespace nuvri::office
