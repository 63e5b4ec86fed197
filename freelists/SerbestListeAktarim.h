// Handing a free list's result grid to a spreadsheet: the student window writes a CSV file
// (Windows-1254, every cell quoted and followed by ";", CRLF lines), the teacher and workplace
// windows a workbook in a temporary file; both open the file with its program.
#pragma once

#include <QByteArray>
#include <QString>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::freelists {

// The CSV bytes of the grid: the heading row, then rows 1..n, columns 1..m.
QByteArray SerbestListeCsv(const grid::SpreadGrid& sonuc);

// Whether a spreadsheet program holds the file open: its lock file ".~lock.<name>#" stands
// beside it.
bool DosyaKilitliMi(const QString& yol);

// The student export: asks for the file, refuses a held one, writes it through a temporary
// file renamed into place, opens it and reports. False when nothing was written.
bool CsvAktar(const grid::SpreadGrid& sonuc);

// The workbook export: sheet row r + 1 holds grid row r as texts, written to a temporary file
// and opened. Returns the file written (empty, with the failure reported, when it failed).
QString CalismaKitabinaAktar(const grid::SpreadGrid& sonuc);

}  // namespace nuvri::freelists
