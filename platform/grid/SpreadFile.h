// The grid's own save file: UTF-8 text, one line per grid row.
//
//   line 1:        NuvriGrid<TAB>1<TAB><MaxRows><TAB><MaxCols>
//   next line:     row 0 (the corner cell, then the column headers)
//   then:          rows 1..MaxRows (the row header, then the cells)
//
// Every line has MaxCols + 1 fields separated by TAB. In a field "\\" stands for a
// backslash, "\t" for a TAB, "\n" for a line feed and "\r" for a carriage return; a header
// field "\0" means the header shows its default label (the column letter, the row number).
// Cells hold their text as the grid shows it; types, colours and widths are not saved.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri::grid::gridfile {

QString escapeField(const QString& text);
// Nothing for a field with a broken escape.
std::optional<QString> unescapeField(const QString& field);

}  // namespace nuvri::grid::gridfile
