// Sheet cells shared by the reader and its .xls helper, and the texts of numbers and dates.
#include "platform/office/SheetCells.h"

#include <QBuffer>
#include <QDataStream>
#include <QDate>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace nuvri::office {

QString SheetData::cell(int row, int col) const
{
    if (row < 1 || col < 1 || row > int(rows.size()))
        return QString();
    return rows[size_t(row - 1)].value(col - 1);
}

SheetCellKind SheetData::kind(int row, int col) const
{
    if (row < 1 || col < 1 || row > int(kinds.size()) || col > int(kinds[size_t(row - 1)].size()))
        return SheetCellKind::Empty;
    return kinds[size_t(row - 1)][size_t(col - 1)];
}

int SheetData::lastUsedRow() const
{
    for (int r = int(rows.size()); r >= 1; --r)
        if (lastUsedColumn(r) > 0)
            return r;
    return 0;
}

int SheetData::lastUsedColumn(int row) const
{
    if (row < 1 || row > int(rows.size()))
        return 0;
    const QStringList& s = rows[size_t(row - 1)];
    for (int c = int(s.size()); c >= 1; --c)
        if (!s[c - 1].isEmpty())
            return c;
    return 0;
}

QString sheetNumberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QString t;
    // Up to 15 significant digits, as the spreadsheet itself shows a value.
    const double mag = value == 0 ? 0 : std::floor(std::log10(std::fabs(value)));
    const int decimals = std::clamp(14 - int(mag), 0, 15);
    t = QString::number(value, 'f', decimals);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString sheetDateText(double serial)
{
    // Day 60 is the spreadsheet's 29 February 1900; later days count one too many.
    qint64 days = qint64(std::floor(serial));
    const QDate d = days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

namespace detail {

namespace {

constexpr quint32 kSheetMark = 0x4e565853;  // "NVXS"

// The helper's output is read as outside input: every count and length it holds is checked
// against the bytes that are left before anything of that size is made. (QDataStream itself
// reserves a list of whatever count it reads: a few bytes could ask for gigabytes.)

// A count of items that take at least `leastBytes` each.
bool readCount(QDataStream& in, qint64 leastBytes, quint32& count)
{
    in >> count;
    return in.status() == QDataStream::Ok &&
           qint64(count) <= in.device()->bytesAvailable() / leastBytes;
}

// Whether the length that comes next (a string's or a byte array's, counted in bytes, all ones
// for a null one) fits in what is left, in units of `unitBytes`.
bool lengthFits(QDataStream& in, qint64 unitBytes)
{
    const QByteArray head = in.device()->peek(4);
    if (head.size() != 4)
        return false;
    const quint32 length = qFromBigEndian<quint32>(head.constData());
    return length == 0xffffffff ||
           (qint64(length) % unitBytes == 0 && qint64(length) <= in.device()->bytesAvailable() - 4);
}

bool readStrings(QDataStream& in, QStringList& list)
{
    quint32 count = 0;
    if (!readCount(in, 4, count))
        return false;
    list.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        QString s;
        if (!lengthFits(in, 2))
            return false;
        in >> s;
        if (in.status() != QDataStream::Ok)
            return false;
        list.append(s);
    }
    return true;
}

}  // namespace

void putCell(SheetData& s, int row, int col, const QString& text, SheetCellKind kind)
{
    if (text.isEmpty() || row < 0 || col < 0)
        return;
    if (int(s.rows.size()) <= row) {
        s.rows.resize(size_t(row + 1));
        s.kinds.resize(size_t(row + 1));
    }
    QStringList& r = s.rows[size_t(row)];
    while (r.size() <= col)
        r.append(QString());
    r[col] = text;
    std::vector<SheetCellKind>& k = s.kinds[size_t(row)];
    if (int(k.size()) <= col)
        k.resize(size_t(col + 1), SheetCellKind::Empty);
    k[size_t(col)] = kind;
}

QByteArray encodeSheet(const SheetData& sheet)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kSheetMark << quint32(sheet.rows.size());
    for (size_t i = 0; i < sheet.rows.size(); ++i) {
        out << sheet.rows[i];
        // Each cell's kind as one byte, as many as the row has cells.
        QByteArray kinds(sheet.rows[i].size(), char(SheetCellKind::Empty));
        if (i < sheet.kinds.size())
            for (size_t c = 0; c < sheet.kinds[i].size() && qsizetype(c) < kinds.size(); ++c)
                kinds[qsizetype(c)] = char(sheet.kinds[i][c]);
        out << kinds;
    }
    out << kSheetMark;
    return bytes;
}

bool decodeSheet(const QByteArray& bytes, SheetData& sheet)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 mark = 0;
    in >> mark;
    // Each row takes at least its list's and its kinds' four-byte lengths.
    quint32 count = 0;
    if (in.status() != QDataStream::Ok || mark != kSheetMark || !readCount(in, 8, count))
        return false;
    std::vector<QStringList> rows(count);
    std::vector<std::vector<SheetCellKind>> kinds(count);
    for (quint32 i = 0; i < count; ++i) {
        QByteArray k;
        if (!readStrings(in, rows[i]) || !lengthFits(in, 1))
            return false;
        in >> k;
        if (in.status() != QDataStream::Ok || k.size() != rows[i].size())
            return false;
        for (const char c : std::as_const(k)) {
            if (c < char(SheetCellKind::Empty) || c > char(SheetCellKind::Date))
                return false;
            kinds[i].push_back(SheetCellKind(c));
        }
    }
    in >> mark;
    if (in.status() != QDataStream::Ok || mark != kSheetMark || !in.atEnd())
        return false;
    sheet.rows = std::move(rows);
    sheet.kinds = std::move(kinds);
    return true;
}

}  // namespace detail

}  // namespace nuvri::office
