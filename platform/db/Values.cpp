// Conversions between QVariant, the engine's values and stored field values.
#include "platform/db/Internal.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringEncoder>

#include <cmath>
#include <cstring>
#include <limits>

namespace nuvri::db::detail {

// --- statements ------------------------------------------------------------------------------

StatementUse::StatementUse(StatementRef st) : m_st(std::move(st))
{
    // Marks the statement as taken for the lifetime of this object; the destructor gives it back.
    m_st->busy = true;
}

StatementUse::~StatementUse()
{
    // Reset comes before the bindings are cleared, and busy is dropped last, so the next user
    // finds a statement that is neither running nor holding old parameters. Memory bound with
    // SQLITE_STATIC must live until this point.
    sqlite3_reset(m_st->get());
    sqlite3_clear_bindings(m_st->get());
    m_st->busy = false;
}

// --- values ----------------------------------------------------------------------------------

// `width` digits of `value` at `out`, zeros in front.
void putDigits(char16_t* out, int value, int width)
{
    // Filled from the right: 7 in width 2 writes '7', then '0'. Digits beyond the width are
    // dropped, so callers keep the value within it.
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = char16_t(u'0' + value % 10);
}

// Written digit by digit where QDate::toString's format would do (every bound date goes through
// here): the same text for the years 1 to 9999, the format itself for any other.
QString isoText(const QDate& date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    // The fixed template below has room for four year digits and no sign.
    if (!date.isValid() || year < 1 || year > 9999)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    char16_t text[10] = {0, 0, 0, 0, u'-', 0, 0, u'-', 0, 0};
    putDigits(text, year, 4);
    putDigits(text + 5, month, 2);
    putDigits(text + 8, day, 2);
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

QString isoText(const QDateTime& dateTime)
{
    const QTime t = dateTime.time();
    // Midnight is written as the date alone, so a QDateTime at 00:00 and a QDate of the same day
    // give the same text and compare equal in SQL. Milliseconds count in the test but are not
    // written: 00:00:00.500 becomes "00:00:00" after the date.
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0 && t.msec() == 0)
        return isoText(dateTime.date());
    if (!t.isValid())
        return dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QString text = isoText(dateTime.date());
    // A date text of another length means a year outside 1 to 9999, which is left to Qt's format
    // as a whole.
    if (text.size() != 10)
        return dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    char16_t time[9] = {u' ', 0, 0, u':', 0, 0, u':', 0, 0};
    putDigits(time + 1, t.hour(), 2);
    putDigits(time + 4, t.minute(), 2);
    putDigits(time + 7, t.second(), 2);
    return text.append(reinterpret_cast<const QChar*>(time), 9);
}

// Keeps four decimals, halves away from zero: 1.23456 scales to 12345.6, rounds to 12346 and gives
// 1.2346. Beyond 9.0e15 the scaled value nears the point where doubles have no fraction left, so
// the value goes back as it is, as do infinities and NaN.
double roundCurrency(double value)
{
    const double scaled = value * 10000.0;
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.0e15)
        return value;
    return std::round(scaled) / 10000.0;
}

bool isNullValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    // A variant can hold an invalid date without being null itself. Counting it as Null keeps an
    // empty date text out of the database.
    switch (v.typeId()) {
    case QMetaType::QDate:
        return !v.toDate().isValid();
    case QMetaType::QDateTime:
        return !v.toDateTime().isValid();
    default:
        return false;
    }
}

namespace {

// Bool is not listed; callers that treat it as 0 or 1 test for it themselves.
bool isIntegral(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(int typeId)
{
    return typeId == QMetaType::Double || typeId == QMetaType::Float;
}

// Digits at s[pos..pos+count), or -1.
int digitsAt(const char16_t* s, int pos, int count)
{
    int v = 0;
    for (int i = pos; i < pos + count; ++i) {
        // One character that is not a digit rejects the whole group; -1 cannot come from digits.
        if (s[i] < u'0' || s[i] > u'9')
            return -1;
        v = v * 10 + (s[i] - u'0');
    }
    return v;
}

QDate dayAt(QStringView text)
{
    const auto* s = text.utf16();
    // The length is tested first, so the fixed positions exist. Just the first ten characters
    // count, and a date with a time after it gives its day.
    if (text.size() < 10 || s[4] != u'-' || s[7] != u'-')
        return {};
    return QDate(digitsAt(s, 0, 4), digitsAt(s, 5, 2), digitsAt(s, 8, 2));
}

// "yyyy-MM-dd", "yyyy-MM-dd hh:mm[:ss]" (or with 'T'); an invalid QDateTime otherwise.
QDateTime parseIso(QStringView text)
{
    const auto* s = text.utf16();
    const int n = int(text.size());
    const QDate date = dayAt(text);
    if (!date.isValid())
        return {};
    if (n == 10)
        return QDateTime(date, QTime(0, 0));
    // 16 characters is the shortest form with a time, "2024-03-05 14:30". Lengths 11 to 15 are
    // refused.
    if (n < 16 || (s[10] != u' ' && s[10] != u'T') || s[13] != u':')
        return {};
    int second = 0;
    // Seconds are optional, and what follows them is not read: "2024-03-05 14:30:15.250" gives
    // 14:30:15.
    if (n >= 19 && s[16] == u':')
        second = digitsAt(s, 17, 2);
    const QTime time(digitsAt(s, 11, 2), digitsAt(s, 14, 2), second);
    if (!time.isValid())
        return {};
    return QDateTime(date, time);
}

// ISO is tried first, as it is the form isoText writes, then the day-first forms. "5.3.2024" is
// taken by the last one as 5 March 2024.
QDateTime parseDateText(const QString& text)
{
    const QString t = text.trimmed();
    QDateTime dt = parseIso(t);
    if (dt.isValid())
        return dt;
    for (const QString& f :
         {QStringLiteral("dd.MM.yyyy hh:mm:ss"), QStringLiteral("dd.MM.yyyy hh:mm"),
          QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy")}) {
        dt = QDateTime::fromString(t, f);
        if (dt.isValid())
            return dt;
    }
    return {};
}

bool parseNumber(const QString& text, double& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    // The plain form with a decimal point wins, and Turkish notation is tried when it fails:
    // "1.234" is a little over one, "12,5" is 12.5 and "1.234,5" is 1234.5. Infinity and NaN are
    // refused. On failure out may have been overwritten.
    out = t.toDouble(&ok);
    if (!ok)
        out = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(t, &ok);
    return ok && std::isfinite(out);
}

[[noreturn]] void conversionError(const QString& field, const QVariant& value)
{
    raise(ErrorKind::Other, QStringLiteral("'%1' alanına yazılan değer (%2) alanın türüne uymuyor. "
                                           "Değişiklik yapılmadı.")
                                .arg(field, value.toString()));
}

// Brings a value to qint64 and checks it against the field's range. Bool, whole, floating and
// numeric text values are taken; any other kind raises.
QVariant wholeNumber(const QVariant& v, FieldType type, const QString& field)
{
    double d = 0;
    qint64 whole = 0;
    if (v.typeId() == QMetaType::Bool) {
        whole = v.toBool() ? 1 : 0;
    } else if (isIntegral(v.typeId())) {
        whole = v.toLongLong();
    } else if (isFloating(v.typeId()) ||
               (v.typeId() == QMetaType::QString && parseNumber(v.toString(), d))) {
        // For a text, d was already filled by parseNumber in the condition above.
        if (isFloating(v.typeId()))
            d = v.toDouble();
        // Tested before the cast, since converting a double outside qint64 is undefined; 9.0e18
        // lies just under 2^63. In the default rounding mode 2.5 then becomes 2 and 3.5 becomes 4.
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18)
            conversionError(field, v);
        whole = qint64(std::nearbyint(d)); // the engine rounded half to even
    } else {
        conversionError(field, v);
    }
    // The 32-bit limits stand for Long; Byte and Integer narrow them below. The result is still a
    // qint64, the one whole type toStored hands out.
    qint64 low = std::numeric_limits<qint32>::min();
    qint64 high = std::numeric_limits<qint32>::max();
    if (type == FieldType::Byte) {
        low = 0;
        high = 255;
    } else if (type == FieldType::Integer) {
        low = -32768;
        high = 32767;
    }
    if (whole < low || whole > high)
        raise(ErrorKind::Other,
              QStringLiteral("'%1' alanına yazılan değer (%2) izin verilen aralığın "
                             "dışında (%3 ile %4 arası). Değişiklik yapılmadı.")
                  .arg(field)
                  .arg(whole)
                  .arg(low)
                  .arg(high));
    return QVariant(whole);
}

// A Utf8Text parameter as the text its bytes are (the empty text for no bytes, never Null).
void bindUtf8(sqlite3_stmt* st, int index, const QVariant& v, sqlite3_destructor_type kept)
{
    const QByteArray& b = static_cast<const Utf8Text*>(v.constData())->bytes;
    // SQLite binds Null for a null pointer, whatever the length, hence the "" for a null array.
    // With SQLITE_STATIC as kept, the variant's bytes must stay until the statement is done with
    // them.
    sqlite3_bind_text64(st, index, b.isNull() ? "" : b.constData(), sqlite3_uint64(b.size()), kept,
                        SQLITE_UTF8);
}

} // namespace

// Binds one value, with index counted from 1. Texts and blobs are bound as SQLITE_TRANSIENT, so
// SQLite copies them and the caller may drop v at once.
void bindValue(sqlite3_stmt* st, int index, const QVariant& v)
{
    // Comes first so that an invalid date is bound as Null instead of falling into the text
    // branch.
    if (isNullValue(v)) {
        sqlite3_bind_null(st, index);
        return;
    }
    const int id = v.typeId();
    // The kinds most parameters are, read in place: toLongLong() and toDouble() take the
    // general conversion for every value.
    switch (id) {
    // Each cast is valid because typeId names exactly the type it reads; a new case needs the
    // matching C++ type.
    case QMetaType::Int:
        sqlite3_bind_int64(st, index, *static_cast<const int*>(v.constData()));
        return;
    case QMetaType::LongLong:
        sqlite3_bind_int64(st, index, *static_cast<const qlonglong*>(v.constData()));
        return;
    case QMetaType::UInt:
        sqlite3_bind_int64(st, index, *static_cast<const uint*>(v.constData()));
        return;
    case QMetaType::Double:
        sqlite3_bind_double(st, index, *static_cast<const double*>(v.constData()));
        return;
    default:
        break;
    }
    if (id == QMetaType::Bool) {
        sqlite3_bind_int64(st, index, v.toBool() ? 1 : 0);
    } else if (isIntegral(id)) {
        sqlite3_bind_int64(st, index, v.toLongLong());
    } else if (isFloating(id)) {
        sqlite3_bind_double(st, index, v.toDouble());
    } else if (id == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    } else if (v.metaType() == QMetaType::fromType<Utf8Text>()) {
        bindUtf8(st, index, v, SQLITE_TRANSIENT);
    } else {
        // Dates go out through isoText, the form toStored writes, so a bound date compares
        // correctly as text with a stored one.
        QString text;
        if (id == QMetaType::QDate)
            text = isoText(v.toDate());
        else if (id == QMetaType::QDateTime)
            text = isoText(v.toDateTime());
        else if (id == QMetaType::QTime)
            text = v.toTime().toString(QStringLiteral("hh:mm:ss"));
        else
            text = v.toString();
        const QByteArray u = text.toUtf8();
        sqlite3_bind_text64(st, index, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    }
}

void bindValue(sqlite3_stmt* st, int index, const QVariant& v, QByteArray& scratch)
{
    if (v.typeId() != QMetaType::QString) {
        bindValue(st, index, v);
        return;
    }
    // Encodes into the caller's buffer instead of allocating for each text. The bind is
    // SQLITE_STATIC: scratch must stay unchanged until the parameter is bound again or cleared, so
    // one buffer serves one parameter at a time.
    const QString* text = static_cast<const QString*>(v.constData());
    QStringEncoder encoder(QStringEncoder::Utf8);
    // requiredSpace is an upper bound; the true length is taken from the end pointer below.
    scratch.resize(encoder.requiredSpace(text->size()));
    const char* end = encoder.appendToBuffer(scratch.data(), *text);
    sqlite3_bind_text64(st, index, scratch.constData(), sqlite3_uint64(end - scratch.constData()),
                        SQLITE_STATIC, SQLITE_UTF8);
}

namespace {

// Shared by both bindAll functions. Too few and too many values both raise, before anything is
// bound.
int expectedParams(sqlite3_stmt* st, const QVariantList& params)
{
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != params.size())
        raise(ErrorKind::Misuse,
              QStringLiteral("SQL cümlesi %1 parametre bekliyor, %2 değer verildi.")
                  .arg(expected)
                  .arg(params.size()));
    return expected;
}

} // namespace

void bindAll(sqlite3* db, sqlite3_stmt* st, const QVariantList& params)
{
    const int expected = expectedParams(st, params);
    // List positions start at 0, SQLite's parameters at 1.
    for (int i = 0; i < expected; ++i)
        bindValue(st, i + 1, params[i]);
    (void)db;
}

void ParamText::bindAll(sqlite3_stmt* st, const QVariantList& params)
{
    const int expected = expectedParams(st, params);
    // The buffer is sized in a first pass because its bytes are bound where they lie; growing it
    // halfway would move texts already bound. Three bytes per UTF-16 unit is enough: a surrogate
    // pair is two units and takes four bytes. "ali" and "şu" reserve 9 + 6 = 15.
    qsizetype room = 0;
    for (const QVariant& v : params)
        if (v.typeId() == QMetaType::QString)
            room += static_cast<const QString*>(v.constData())->size() * 3;
    m_bytes.resize(room);
    char* next = m_bytes.data();
    for (int i = 0; i < expected; ++i) {
        const QVariant& v = params[i];
        if (v.metaType() == QMetaType::fromType<Utf8Text>()) {
            // The list outlives the statement's run: its bytes are bound where they lie.
            bindUtf8(st, i + 1, v, SQLITE_STATIC);
            continue;
        }
        // Numbers, dates, blobs and Nulls take the general path and use no room in the buffer.
        if (v.typeId() != QMetaType::QString || isNullValue(v)) {
            bindValue(st, i + 1, v);
            continue;
        }
        // Each text on its own, as toUtf8() encodes it; a text of ASCII alone (numbers, dates,
        // codes) is its own UTF-8.
        const QString& value = *static_cast<const QString*>(v.constData());
        char* text = next;
        const auto* u = reinterpret_cast<const char16_t*>(value.constData());
        const qsizetype n = value.size();
        qsizetype ascii = 0;
        // Copies while it checks. At the first character outside ASCII it stops, and the encoder
        // below starts again at text, over what was already written.
        while (ascii < n && u[ascii] < 0x80) {
            text[ascii] = char(u[ascii]);
            ++ascii;
        }
        if (ascii == n) {
            next = text + n;
            sqlite3_bind_text64(st, i + 1, text, sqlite3_uint64(n), SQLITE_STATIC, SQLITE_UTF8);
            continue;
        }
        // Stateless makes a high surrogate at the very end count as an error at once, instead of
        // being held back for a next piece of text.
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        next = encoder.appendToBuffer(text, value);
        if (encoder.hasError()) {
            // An unpaired surrogate: toUtf8() writes '?' where the encoder writes U+FFFD.
            const QByteArray bytes = value.toUtf8();
            // The replacement fits, since '?' is one byte where U+FFFD took three. next is set
            // again so the following text starts right behind this one.
            std::memcpy(text, bytes.constData(), std::size_t(bytes.size()));
            next = text + bytes.size();
        }
        sqlite3_bind_text64(st, i + 1, text, sqlite3_uint64(next - text), SQLITE_STATIC,
                            SQLITE_UTF8);
    }
}

// Brings a value to the form the database keeps: Boolean and whole types as qint64, decimals as
// double, dates and texts as QString, Null as an invalid variant. A value that does not fit raises
// with the field's name. defaultLiteral picks its literal by these result types.
QVariant toStored(const QVariant& v, FieldType type, const QString& field)
{
    if (isNullValue(v))
        return {};
    const int id = v.typeId();
    switch (type) {
    case FieldType::Boolean: {
        // Any number other than zero is true, so -1 is stored as 1.
        if (id == QMetaType::Bool || isIntegral(id) || isFloating(id))
            return QVariant(qint64(v.toDouble() != 0.0 ? 1 : 0));
        const QString t = v.toString().trimmed().toLower();
        double d = 0;
        // Numbers are tried before the words, so the text "0" is false and "-1" is true. A text
        // that is neither a number nor in the lists raises.
        if (parseNumber(t, d))
            return QVariant(qint64(d != 0.0 ? 1 : 0));
        static const QStringList yes = {QStringLiteral("true"), QStringLiteral("yes"),
                                        QStringLiteral("evet"), QStringLiteral("doğru"),
                                        QStringLiteral("on")};
        static const QStringList no = {QStringLiteral("false"), QStringLiteral("no"),
                                       QStringLiteral("hayır"), QStringLiteral("yanlış"),
                                       QStringLiteral("off")};
        if (yes.contains(t))
            return QVariant(qint64(1));
        if (no.contains(t))
            return QVariant(qint64(0));
        conversionError(field, v);
    }
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        return wholeNumber(v, type, field);
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double: {
        double d = 0;
        if (id == QMetaType::Bool)
            d = v.toBool() ? 1 : 0;
        else if (isIntegral(id) || isFloating(id))
            d = v.toDouble();
        else if (!parseNumber(v.toString(), d))
            conversionError(field, v);
        // Currency is rounded on the way in as well as on the way out; Single and Double keep the
        // value they were given.
        return QVariant(type == FieldType::Currency ? roundCurrency(d) : d);
    }
    case FieldType::Date: {
        if (id == QMetaType::QDate)
            return QVariant(isoText(v.toDate()));
        if (id == QMetaType::QDateTime)
            return QVariant(isoText(v.toDateTime()));
        // A text is parsed and written again as ISO: "5.3.2024" is stored as "2024-03-05". Stored
        // dates in that form sort as plain text.
        const QDateTime dt = parseDateText(v.toString());
        if (!dt.isValid())
            conversionError(field, v);
        return QVariant(isoText(dt));
    }
    case FieldType::Text:
    case FieldType::Memo:
        if (id == QMetaType::QString)
            return v;
        // Dates in a text field get the ISO form too, instead of the format toString would choose.
        if (id == QMetaType::QDate)
            return QVariant(isoText(v.toDate()));
        if (id == QMetaType::QDateTime)
            return QVariant(isoText(v.toDateTime()));
        if (id == QMetaType::QByteArray)
            return QVariant(QString::fromUtf8(v.toByteArray()));
        return QVariant(v.toString());
    }
    return v;
}

// The way back from toStored. It does not raise: an unreadable date is handed over as it was
// stored.
QVariant toPresented(const QVariant& stored, FieldType type)
{
    if (isNullValue(stored))
        return {};
    switch (type) {
    case FieldType::Boolean:
        return QVariant(stored.toDouble() != 0.0);
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        const qint64 v = isFloating(stored.typeId()) ? qint64(std::nearbyint(stored.toDouble()))
                                                     : stored.toLongLong();
        // A value that fits is given as int; a larger one stays qint64 instead of being cut.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return QVariant(int(v));
        return QVariant(v);
    }
    case FieldType::Currency:
        return QVariant(roundCurrency(stored.toDouble()));
    case FieldType::Single:
    case FieldType::Double:
        return QVariant(stored.toDouble());
    case FieldType::Date: {
        const QDateTime dt = parseDateText(stored.toString());
        return dt.isValid() ? QVariant(dt) : stored;
    }
    case FieldType::Text:
    case FieldType::Memo:
        return stored.typeId() == QMetaType::QString ? stored : QVariant(stored.toString());
    }
    return stored;
}

namespace {

// A column of the statement's current row, for readValue: one call into the statement for the
// column, whose value's own readers take no lock (the statement's readers take the
// connection's for each call).
struct StatementColumn {
    // The value belongs to the statement and is good until the next step, reset or finalize, so
    // this object is for use within one read of the current row.
    StatementColumn(sqlite3_stmt* st, int column) : v(sqlite3_column_value(st, column)) {}
    sqlite3_value* v;
    int storage() const { return sqlite3_value_type(v); }
    qint64 integer() const { return sqlite3_value_int64(v); }
    double real() const { return sqlite3_value_double(v); }
    QByteArray blob() const
    {
        const char* p = static_cast<const char*>(sqlite3_value_blob(v));
        return QByteArray(p, sqlite3_value_bytes(v));
    }
    QString text() const
    {
        // Text first, then the byte count, as sqlite3_value_text may convert the value and so
        // change its length.
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return QString::fromUtf8(p, sqlite3_value_bytes(v));
    }
};

// The value a stored column presents in a field of that type, from any source of the column's
// storage class and contents (the statement itself, or a row copied out of it).
template <typename Source> QVariant readValue(const Source& source, TypeCode type)
{
    // The storage class is read once, before text() or any other reader can convert the value. It
    // leads the choice and the declared type refines it, since SQLite lets a column hold values of
    // another class than declared.
    const int storage = source.storage();
    if (storage == SQLITE_NULL)
        return {};
    if (storage == SQLITE_BLOB)
        return QVariant(source.blob());
    switch (type) {
    case int(FieldType::Boolean):
        // A text in a Boolean column leaves the switch for the common text handling at the end, as
        // in the numeric cases below.
        if (storage != SQLITE_TEXT)
            return QVariant(source.real() != 0.0);
        break;
    case int(FieldType::Byte):
    case int(FieldType::Integer):
    case int(FieldType::Long):
        if (storage == SQLITE_INTEGER) {
            const qint64 v = source.integer();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return QVariant(int(v));
            return QVariant(v);
        }
        if (storage == SQLITE_FLOAT)
            return toPresented(QVariant(source.real()), FieldType(type));
        break;
    case int(FieldType::Currency):
        if (storage != SQLITE_TEXT)
            return QVariant(roundCurrency(source.real()));
        break;
    case int(FieldType::Single):
    case int(FieldType::Double):
        if (storage != SQLITE_TEXT)
            return QVariant(source.real());
        break;
    default:
        break;
    }
    if (storage == SQLITE_INTEGER) {
        // Reached by whole numbers in Text, Memo, Date and undeclared columns; the other types
        // have returned above. Text and Memo get the digits, the rest keep the number.
        const qint64 v = source.integer();
        return type == int(FieldType::Text) || type == int(FieldType::Memo)
                   ? QVariant(QString::number(v))
                   : QVariant(v);
    }
    if (storage == SQLITE_FLOAT) {
        const double v = source.real();
        return type == int(FieldType::Text) || type == int(FieldType::Memo)
                   ? QVariant(QString::number(v))
                   : QVariant(v);
    }
    QString text = source.text();
    if (type == int(FieldType::Date))
        return dateColumnValue(text);
    // Type 0 is what typeFromDeclaration gives for a declaration it does not know or that is
    // absent, so the text goes out as stored.
    if (type == 0 || type == int(FieldType::Text) || type == int(FieldType::Memo))
        return QVariant(text);
    // A number kept as text in a numeric column: present it in the column's type if it parses.
    double d = 0;
    // "12,5" in a Double column comes out as 12.5; a text that is no number is returned unchanged.
    if (parseNumber(text, d))
        return toPresented(QVariant(d), FieldType(type));
    return QVariant(text);
}

} // namespace

QVariant readColumn(sqlite3_stmt* st, int column, TypeCode type)
{
    return readValue(StatementColumn(st, column), type);
}

// Copies count columns of the current row, from first on, so they can still be read after the
// statement has moved on. Each call replaces the row held before.
void RawRow::capture(sqlite3_stmt* st, int first, int count)
{
    m_columns.resize(static_cast<size_t>(count));
    m_bytes.resize(0);
    for (int i = 0; i < count; ++i) {
        Column& c = m_columns[static_cast<size_t>(i)];
        // One call into the statement per column; the value's own readers take no lock.
        sqlite3_value* v = sqlite3_column_value(st, first + i);
        // For Null nothing else is set and numbers of an earlier row may remain in the column;
        // storage alone says what is valid, and readValue returns on Null before it reads more.
        c.storage = sqlite3_value_type(v);
        switch (c.storage) {
        case SQLITE_INTEGER:
            c.integer = sqlite3_value_int64(v);
            // As the engine turns a whole number into a real one.
            c.real = static_cast<double>(c.integer);
            break;
        case SQLITE_FLOAT:
            c.real = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const char* p = c.storage == SQLITE_TEXT
                                ? reinterpret_cast<const char*>(sqlite3_value_text(v))
                                : static_cast<const char*>(sqlite3_value_blob(v));
            c.length = sqlite3_value_bytes(v);
            // An offset and not a pointer, because append may move the buffer while later columns
            // are added.
            c.offset = m_bytes.size();
            m_bytes.append(p, c.length);
            break;
        }
        default:
            break;
        }
    }
}

// column counts from the first captured column, not from the statement's: after capture(st, 3, 2),
// column 0 is the statement's column 3. Copied offers the same readers as StatementColumn, so both
// go through readValue and present a value alike.
QVariant RawRow::value(int column, TypeCode type) const
{
    struct Copied {
        const Column& c;
        const QByteArray& bytes;
        int storage() const { return c.storage; }
        qint64 integer() const { return c.integer; }
        double real() const { return c.real; }
        QByteArray blob() const { return bytes.mid(c.offset, c.length); }
        QString text() const { return QString::fromUtf8(bytes.constData() + c.offset, c.length); }
    };
    return readValue(Copied{m_columns[static_cast<size_t>(column)], m_bytes}, type);
}

// Reads declaredType's names back, along with common names from other databases. size, if given,
// is set for Text and is 0 for the rest; the result is 0 for an unknown name.
TypeCode typeFromDeclaration(const QString& declared, int* size)
{
    const QString d = declared.trimmed().toUpper();
    // Splits a name from an optional length; a second number is allowed but dropped. "DECIMAL(10,
    // 2)" gives DECIMAL and 10. A declaration of another shape is compared whole.
    static const QRegularExpression re(
        QStringLiteral("^([A-Z ]*?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?$"));
    const auto m = re.match(d);
    const QString base = m.hasMatch() ? m.captured(1).simplified() : d;
    const int n = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : 0;
    if (size)
        *size = 0;
    auto is = [&base](std::initializer_list<const char16_t*> names) {
        for (const char16_t* name : names)
            if (base == QStringView(name))
                return true;
        return false;
    };
    if (is({u"BOOLEAN", u"BIT", u"BOOL", u"YESNO", u"LOGICAL"}))
        return int(FieldType::Boolean);
    if (is({u"TINYINT", u"BYTE"}))
        return int(FieldType::Byte);
    if (is({u"SMALLINT", u"SHORT"}))
        return int(FieldType::Integer);
    if (is({u"INTEGER", u"INT", u"LONG", u"BIGINT", u"COUNTER", u"MEDIUMINT"}))
        return int(FieldType::Long);
    if (is({u"CURRENCY", u"MONEY", u"DECIMAL", u"NUMERIC"}))
        return int(FieldType::Currency);
    if (is({u"FLOAT", u"SINGLE", u"REAL"}))
        return int(FieldType::Single);
    if (is({u"DOUBLE", u"DOUBLE PRECISION"}))
        return int(FieldType::Double);
    if (is({u"DATETIME", u"DATE", u"TIMESTAMP", u"TIME"}))
        return int(FieldType::Date);
    if (is({u"VARCHAR", u"CHAR", u"NVARCHAR", u"NCHAR", u"CHARACTER", u"TEXT", u"STRING"})) {
        // TEXT without a length is a Memo, but "TEXT(80)" is a Text of size 80. The other names
        // are Text even without a length and then get 255.
        if (n > 0 || base != QStringView(u"TEXT")) {
            if (size)
                *size = n > 0 ? n : 255;
            return int(FieldType::Text);
        }
        return int(FieldType::Memo);
    }
    if (is({u"MEMO", u"LONGTEXT", u"CLOB", u"NTEXT", u"LONGCHAR"}))
        return int(FieldType::Memo);
    return 0;
}

TypeCode typeFromDeclaration(const char* declared)
{
    // SQLite gives no declared type for a result column that is an expression, such as count(*).
    if (!declared || !*declared)
        return 0;
    // Every opening of a recordset asks for the type of each of its columns, and a database
    // declares few distinct types: each declaration is read once per thread.
    thread_local QHash<QByteArray, TypeCode> read;
    const QByteArray key(declared);
    if (const auto it = read.constFind(key); it != read.cend())
        return *it;
    const TypeCode code = typeFromDeclaration(QString::fromUtf8(key));
    // Keeps the cache bounded when declarations vary without end; dropping it costs no more than
    // reading them again.
    if (read.size() >= 1000)
        read.clear();
    read.insert(key, code);
    return code;
}

void ensureColumnTypes(Statement& st)
{
    // Worked out once per statement, on first need. typesKnown is set last, after columnTypes has
    // an entry for each result column.
    if (st.typesKnown)
        return;
    const int n = sqlite3_column_count(st.get());
    st.columnTypes.resize(n);
    for (int i = 0; i < n; ++i)
        st.columnTypes[i] = typeFromDeclaration(sqlite3_column_decltype(st.get(), i));
    st.typesKnown = true;
}

} // namespace nuvri::db::detail

namespace nuvri::db {

QDate isoDay(QStringView text)
{
    // Any time after the tenth character is ignored; a text of another shape gives an invalid
    // QDate.
    return detail::dayAt(text);
}

QVariant dateColumnValue(const QString& text)
{
    // Takes ISO forms alone, unlike toPresented: "05.03.2024" in a date column comes back as the
    // text itself.
    const QDateTime dt = detail::parseIso(text);
    return dt.isValid() ? QVariant(dt) : QVariant(text);
}

} // namespace nuvri::db
