// Saving and loading the grid's cells (format described in SpreadFile.h).
#include "platform/grid/SpreadFile.h"

#include "platform/grid/SpreadGrid.h"
#include "platform/grid/SpreadRoles.h"
#include "platform/office/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>

#include <vector>

namespace nuvri::grid {

namespace gridfile {

namespace {
// Writes the whole grid, headers included, as tab-separated text and reads it back. saveToFile
// escapes each field, so that a raw TAB or line feed can only be a separator, and loadFromFile
// relies on this when it splits the content. Loading first parses the file into memory and then
// changes the grid, so a damaged file leaves the grid as it was. Headers showing their default
// label travel as a marker instead of text, and are made anew on loading.
const QString Magic = QStringLiteral("NuvriGrid");
// A backslash and the digit 0. escapeField doubles backslashes, so a header whose real text is \0
// is saved as \\0 and cannot be taken for this marker.
const QString DefaultLabel = QStringLiteral("\\0");
}  // namespace

// Works in a single pass, so the backslashes it adds are not escaped again: the three characters
// a, TAB, b become the four characters a\tb.
QString escapeField(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

std::optional<QString> unescapeField(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != u'\\') {
            out += field[i];
            continue;
        }
        // Steps to the character after the backslash. A backslash that ends the field has none and
        // makes the field broken, as an unknown letter does below.
        if (++i >= field.size())
            return std::nullopt;
        switch (field[i].unicode()) {
        case '\\': out += u'\\'; break;
        case 't': out += u'\t'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

}  // namespace gridfile

bool SpreadGrid::saveToFile(const QString& path, QString* error) const
{
    QString out = QStringLiteral("%1\t1\t%2\t%3\n").arg(gridfile::Magic).arg(maxRows()).arg(maxCols());
    // Starts at 0 for the header line, so a grid of 2 rows gives 3 lines after the first.
    for (int r = 0; r <= maxRows(); ++r) {
        QStringList fields;
        for (int c = 0; c <= maxCols(); ++c) {
            bool defaultLabel = false;
            if (r == 0 && c > 0) {
                const QTableWidgetItem* h = m_table->horizontalHeaderItem(c - 1);
                // Default when there is no item or ensureColumnHeaders marked it. A heading set
                // through setText has no mark, so it is saved as text even if it equals the column
                // letter.
                defaultLabel = !h || h->data(roles::DefaultHeader).toBool();
            } else if (c == 0 && r > 0) {
                // Row headers get no default items, so a missing item is enough to tell.
                defaultLabel = !m_table->verticalHeaderItem(r - 1);
            }
            fields.append(defaultLabel ? gridfile::DefaultLabel : gridfile::escapeField(text(r, c)));
        }
        out += fields.join(u'\t');
        out += u'\n';
    }
    return office::writeFileAtomically(path, out.toUtf8(), error);
}

bool SpreadGrid::loadFromFile(const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("%1 dosyası okunamadı: %2").arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    QString content = QString::fromUtf8(file.readAll());
    // Drops the line feed that ends the last row; otherwise split would yield an extra empty line
    // and the row count would not match.
    if (content.endsWith(u'\n'))
        content.chop(1);
    QStringList lines = content.split(u'\n');
    // A carriage return inside a field is saved as an escape, so a raw one at the end of a line
    // comes from changed line endings and can go.
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);

    // value() gives an empty string for a missing entry, so a short or empty first line fails the
    // checks below instead of reading past the list.
    const QStringList head = lines.value(0).split(u'\t');
    bool rowsOk = false, colsOk = false;
    const int rows = head.value(2).toInt(&rowsOk);
    const int cols = head.value(3).toInt(&colsOk);
    if (head.size() != 4 || head[0] != gridfile::Magic || head[1] != QLatin1String("1") || !rowsOk
        || !colsOk || rows < 0 || cols < 0)
        return fail(QStringLiteral("kayıtlı bir tablo dosyası değil."));
    // Counted in qsizetype: the header may hold any int, up to the largest.
    if (lines.size() - 2 != qsizetype(rows))
        return fail(QStringLiteral("satır sayısı başlıktaki %1 ile uyuşmuyor.").arg(rows));

    // Everything is read and checked before the grid changes. A header left at its default
    // label is held as nothing.
    std::vector<std::vector<std::optional<QString>>> cells(size_t(rows) + 1);
    // Row r stands on lines[r + 1]; the count check above ensures rows + 2 lines. Messages say r +
    // 2 because readers count lines from 1.
    for (int r = 0; r <= rows; ++r) {
        const QStringList fields = lines[r + 1].split(u'\t');
        if (fields.size() - 1 != qsizetype(cols))
            return fail(QStringLiteral("%1. satırda %2 alan olmalı.").arg(r + 2).arg(qsizetype(cols) + 1));
        for (int c = 0; c <= cols; ++c) {
            // True for a column or row header, false for the corner and for ordinary cells. There
            // the marker goes on to unescapeField, which refuses it.
            if ((r == 0) != (c == 0) && fields[c] == gridfile::DefaultLabel) {
                cells[size_t(r)].push_back(std::nullopt);
                continue;
            }
            const auto value = gridfile::unescapeField(fields[c]);
            if (!value)
                return fail(QStringLiteral("%1. satırın %2. alanı bozuk.").arg(r + 2).arg(c + 1));
            cells[size_t(r)].push_back(*value);
        }
    }

    // The new size must be set before the fill, since setText refuses places outside the grid.
    // Column types survive clearing, so each loaded text is brought into the form of its column's
    // type.
    clearCells();
    setMaxCols(cols);
    setMaxRows(rows);
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            // Only headers can be empty here. A heading left from before is taken out, and since
            // taking passes ownership to the caller, it is deleted.
            const std::optional<QString>& value = cells[size_t(r)][size_t(c)];
            if (value)
                setText(r, c, *value);
            else if (r == 0)
                delete m_table->takeHorizontalHeaderItem(c - 1);
            else
                delete m_table->takeVerticalHeaderItem(r - 1);
        }
    }
    // The column headers just removed need their marked letter items again.
    ensureColumnHeaders();
    return true;
}

}  // namespace nuvri::grid
