// Reads a .xlsx file back with an independent reader (openpyxl under Debian's own python3), so
// tests compare what a spreadsheet program would see with what was written.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace nuvri::test {

struct XlsxReadCell {
    QVariant value;        // QString or double; invalid for an empty cell
    QString type;          // openpyxl's data type: "s" text, "n" number
    QString numberFormat;  // "General", "@" ...
    bool bold = false;
    QString fill;          // "FFC0C0C0" for a solid fill, empty for none
    QStringList borders;   // left, right, top, bottom styles ("thin"), empty when none
    QString horizontal;
    QString vertical;
};

struct XlsxReadBook {
    QString error;  // empty when the file was read
    QString sheetName;
    QString freezePanes;  // "A2", empty when nothing is frozen
    int maxRow = 0;
    int maxCol = 0;
    QJsonObject cells;  // by address ("B2")

    bool has(const QString& address) const { return cells.contains(address); }
    XlsxReadCell cell(const QString& address) const;
};

XlsxReadBook readXlsx(const QString& path);

}  // namespace nuvri::test
