// What the sheet reader and its .xls helper program share: a cell put into a sheet, and a sheet
// carried from the helper to the reader in a form the reader checks before it trusts it.
#pragma once

#include "platform/office/SheetReader.h"

#include <QByteArray>

namespace nuvri::office::detail {

// Puts a non-empty text at the 0-based row and column, growing the sheet as needed.
void putCell(SheetData& sheet, int row, int col, const QString& text, SheetCellKind kind = SheetCellKind::Text);

// The rows of a read sheet as bytes, and back; false for bytes that are not a whole sheet.
QByteArray encodeSheet(const SheetData& sheet);
bool decodeSheet(const QByteArray& bytes, SheetData& sheet);

// The .xls reading itself, in the process that calls it (only the helper program does).
SheetData readXlsInProcess(const QString& path, int sheet);

}  // namespace nuvri::office::detail
