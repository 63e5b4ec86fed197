// The .xlsx writer on libxlsxwriter.
#include "platform/office/XlsxWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <xlsxwriter.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace nuvri::office {

// Cells are keyed by row, then column, so setting the same position again replaces both the old
// value and the old format, and writeXlsx later visits the cells row by row.
void XlsxSheet::setText(int row, int col, const QString& text, const XlsxFormat& format)
{
    m_cells[{row, col}] = XlsxCell{text, format};
}

void XlsxSheet::setNumber(int row, int col, double value, const XlsxFormat& format)
{
    m_cells[{row, col}] = XlsxCell{value, format};
}

void XlsxSheet::setBlank(int row, int col, const XlsxFormat& format)
{
    m_cells[{row, col}] = XlsxCell{std::monostate{}, format};
}

// The pointer leads into the map and is null for a position that was not set. Setting that
// position again changes the cell it points to.
const XlsxCell* XlsxSheet::cell(int row, int col) const
{
    const auto it = m_cells.find({row, col});
    return it == m_cells.end() ? nullptr : &it->second;
}

void XlsxSheet::setColumn(int col, double widthChars, const XlsxFormat& format)
{
    m_columns[col] = Column{widthChars, format};
}

// Finds the longest content of each column that has cells, then adds two characters of room. A
// bold "Ankara" gives 6 * 1.1 + 2 = 8.6. Columns without cells keep their width.
void XlsxSheet::autofitColumns(double minChars)
{
    std::map<int, double> widths;
    for (const auto& [at, cell] : m_cells) {
        double chars = 0;
        // Length is counted in QString units, not measured in the font. Numbers count as
        // QString::number prints them, with six significant digits: 1234567 becomes "1.23457e+06",
        // 11 characters. A blank cell counts 0, so a column of blanks ends at minChars unless 2 is
        // more.
        if (const QString* text = std::get_if<QString>(&cell.value))
            chars = static_cast<double>(text->size());
        else if (const double* number = std::get_if<double>(&cell.value))
            chars = static_cast<double>(QString::number(*number).size());
        if (cell.format.bold)
            chars *= 1.1;
        double& width = widths[at.second];
        width = std::max(width, chars);
    }
    // Replaces a width given through setColumn but keeps that column's format; a column not seen
    // before is added with the default format.
    for (const auto& [col, chars] : widths)
        m_columns[col].widthChars = std::max(minChars, chars + 2);
}

namespace {

// The workbook's formats, one per distinct look, made on first use.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : m_book(book) {}

    // The workbook owns the returned formats, so they may be used until workbook_close and only in
    // this workbook. The search is linear, which suits the handful of looks a sheet has.
    lxw_format* of(const XlsxFormat& look)
    {
        // A null format is the library's own default look, so plain cells need no entry.
        if (look == XlsxFormat{})
            return nullptr;
        for (const auto& [known, format] : m_made)
            if (known == look)
                return format;
        lxw_format* f = workbook_add_format(m_book);
        if (look.bold)
            format_set_bold(f);
        if (look.fill.isValid()) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            // The mask drops the alpha byte that QColor puts on top: 0xFFFFCC00 becomes 0xFFCC00.
            format_set_bg_color(f, static_cast<lxw_color_t>(look.fill.rgb() & 0xFFFFFF));
        }
        if (look.text)
            format_set_num_format(f, "@");
        if (look.thinBorder)
            format_set_border(f, LXW_BORDER_THIN);
        if (look.leftTop) {
            // The library keeps horizontal and vertical alignment apart, so the second call does
            // not undo the first.
            format_set_align(f, LXW_ALIGN_LEFT);
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        }
        if (look.wrap)
            format_set_text_wrap(f);
        m_made.emplace_back(look, f);
        return f;
    }

private:
    lxw_workbook* m_book;
    std::vector<std::pair<XlsxFormat, lxw_format*>> m_made;
};

QString failure(const QString& path, const QString& reason)
{
    return QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(path), reason);
}

// A new, empty file beside the target that the workbook is written into and then renamed over
// it. It is created with the mode every other export gets (0666 less the process umask), and a
// file it replaces keeps its own mode. Empty on failure, with `reason`.
QByteArray temporaryBeside(const QFileInfo& target, QString* reason)
{
    // The same folder means the same file system, which rename needs to replace the target in one
    // step. The leading dot hides the file from ordinary listings.
    const QByteArray stem = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName());
    struct stat existing {};
    const bool replaces = ::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path = stem + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL makes the call fail on a name already taken, so nobody's file is opened by
        // accident; the loop then tries another random name.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            *reason = QString::fromLocal8Bit(std::strerror(errno));
            return QByteArray();
        }
        // Unlike the mode given to open, fchmod is not cut by the umask. The mask removes the file
        // type bits: 0100640 becomes 0640.
        if (replaces)
            ::fchmod(fd, existing.st_mode & 07777);
        ::close(fd);
        return path;
    }
    *reason = QStringLiteral("geçici dosya oluşturulamadı");
    return QByteArray();
}

} // namespace

bool writeXlsx(const XlsxSheet& sheet, const QString& path, QString* error)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = failure(path, reason);
        return false;
    };
    const QFileInfo target(path);
    QString reason;
    const QByteArray temporaryPath = temporaryBeside(target, &reason);
    if (temporaryPath.isEmpty())
        return fail(reason);
    // Whatever goes wrong from here on, no half-written temporary file stays behind.
    struct Remove {
        const QByteArray& path;
        bool keep = false;
        ~Remove()
        {
            // Runs on every return, so each failure below needs only to return. After the rename
            // the temporary name is gone, and keep turns the removal off.
            if (!keep)
                std::remove(path.constData());
        }
    } remove{temporaryPath};

    lxw_workbook* book = workbook_new(temporaryPath.constData());
    if (!book)
        return fail(QStringLiteral("çalışma kitabı oluşturulamadı"));
    lxw_worksheet* ws = workbook_add_worksheet(book, nullptr);
    Formats formats(book);
    // A width of 0 means that none was set, so a column with just a format gets the library's
    // default width.
    for (const auto& [col, column] : sheet.columns())
        worksheet_set_column(ws, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                             column.widthChars > 0 ? column.widthChars : LXW_DEF_COL_WIDTH,
                             formats.of(column.format));
    for (const auto& [at, cell] : sheet.cells()) {
        const auto row = static_cast<lxw_row_t>(at.first);
        const auto col = static_cast<lxw_col_t>(at.second);
        lxw_format* f = formats.of(cell.format);
        if (const QString* text = std::get_if<QString>(&cell.value)) {
            // An empty text goes out as a blank cell, which still carries its format.
            if (text->isEmpty())
                worksheet_write_blank(ws, row, col, f);
            else
                worksheet_write_string(ws, row, col, text->toUtf8().constData(), f);
        } else if (const double* number = std::get_if<double>(&cell.value)) {
            worksheet_write_number(ws, row, col, *number, f);
        } else {
            worksheet_write_blank(ws, row, col, f);
        }
    }
    if (sheet.frozenRows() > 0)
        worksheet_freeze_panes(ws, static_cast<lxw_row_t>(sheet.frozenRows()), 0);
    // This call writes the file and frees the workbook with its sheet and formats, even when it
    // fails, so book, ws and formats must not be used after it.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(closed)));
    // Must follow the close, when the content is complete. A failed rename leaves the target as it
    // was.
    if (std::rename(temporaryPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return fail(QStringLiteral("dosya yerine konulamadı"));
    remove.keep = true;
    return true;
}

}  // namespace nuvri::office
