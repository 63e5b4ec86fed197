/*
 * Runs a short Python script that loads a workbook with openpyxl and prints its first sheet as one
 * JSON object, then turns that JSON into an XlsxReadBook. readXlsx fills the sheet's own fields
 * and keeps the cells as raw JSON; XlsxReadBook::cell decodes one of them when it is asked for.
 * The keys, such as "nf" and "vt", are spelled out on both sides, so a change in the script needs
 * the same change in the C++.
 */
#include "tests/platform/office/XlsxReadBack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace nuvri::test {
namespace {

const char* const kScript = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
out = {"sheet": ws.title, "freeze": ws.freeze_panes or "", "maxRow": ws.max_row,
       "maxCol": ws.max_column, "cells": {}}
for row in ws.iter_rows():
    for c in row:
        if c.value is None and not c.has_style:
            continue
        b = c.border
        out["cells"][c.coordinate] = {
            "v": c.value, "t": c.data_type, "nf": c.number_format, "b": bool(c.font.b),
            "fill": c.fill.fgColor.rgb if c.fill.fill_type == "solid" else "",
            "borders": [s or "" for s in (b.left.style, b.right.style, b.top.style, b.bottom.style)],
            "h": c.alignment.horizontal or "", "vt": c.alignment.vertical or ""}
print(json.dumps(out))
)";

} // namespace

XlsxReadCell XlsxReadBook::cell(const QString& address) const
{
    // An address the script left out gives an empty object, and so an invalid value, empty strings
    // and no borders; has() tells such a cell from a styled blank.
    const QJsonObject o = cells.value(address).toObject();
    XlsxReadCell c;
    c.value = o.value(QStringLiteral("v")).toVariant();
    c.type = o.value(QStringLiteral("t")).toString();
    c.numberFormat = o.value(QStringLiteral("nf")).toString();
    c.bold = o.value(QStringLiteral("b")).toBool();
    c.fill = o.value(QStringLiteral("fill")).toString();
    for (const QJsonValue& s : o.value(QStringLiteral("borders")).toArray())
        c.borders << s.toString();
    c.horizontal = o.value(QStringLiteral("h")).toString();
    c.vertical = o.value(QStringLiteral("vt")).toString();
    return c;
}

XlsxReadBook readXlsx(const QString& path)
{
    XlsxReadBook book;
    QProcess p;
    // Debian's own interpreter, which has python3-openpyxl, whatever else is on the PATH.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kScript), path});
    // waitForFinished also returns false when the interpreter could not be started, so that case,
    // a run past 60 seconds and a Python exception all end here.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        book.error = QString::fromUtf8(p.readAllStandardError());
        // The error must not stay empty, since an empty one means the file was read.
        if (book.error.isEmpty())
            book.error = QStringLiteral("openpyxl did not run");
        return book;
    }
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    book.sheetName = o.value(QStringLiteral("sheet")).toString();
    book.freezePanes = o.value(QStringLiteral("freeze")).toString();
    book.maxRow = o.value(QStringLiteral("maxRow")).toInt();
    book.maxCol = o.value(QStringLiteral("maxCol")).toInt();
    book.cells = o.value(QStringLiteral("cells")).toObject();
    return book;
}

}  // namespace nuvri::test
