// Reads a .xls file back with an independent reader (FreeXL), so tests compare what a
// spreadsheet program would see with what was written.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <utility>

namespace nuvri::test {

struct ReadSheet {
    QString name;
    unsigned rows = 0;
    unsigned cols = 0;
    // (row, col) from 0 → QString for texts, double for numbers; empty cells are absent.
    std::map<std::pair<unsigned, unsigned>, QVariant> cells;

    QVariant at(unsigned row, unsigned col) const
    {
        auto it = cells.find({row, col});
        return it == cells.end() ? QVariant() : it->second;
    }
};

struct ReadBook {
    QString error;  // empty when the file was read
    unsigned biffVersion = 0;
    unsigned codepage = 0;
    QList<ReadSheet> sheets;
};

ReadBook readXls(const QString& path);

// The records of the file's workbook stream, read with the container's own rules, for what
// FreeXL does not show: FreeXL misreads a shared string that runs over more than one record
// boundary, and it counts only date formats.
struct RawRecord {
    quint16 type = 0;
    QByteArray data;
};
QList<RawRecord> xlsRecords(const QString& path);
// The shared string table, joined across its continuation records.
QStringList xlsSharedStrings(const QList<RawRecord>& records);

// The colours of a cell's format, as palette indexes (8 black, 9 white, 12 blue, ... in the
// standard palette; a PALETTE record, when the file has one, says what an index stands for):
// the fill's foreground and the font's colour. -1 where the cell or its format is not found.
struct XlsCellColours {
    int fill = -1;
    int font = -1;
};
XlsCellColours xlsCellColours(const QList<RawRecord>& records, unsigned row, unsigned col);

}  // namespace nuvri::test
