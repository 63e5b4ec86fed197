/*
 * Composes a text file in memory, already encoded, as lines, fixed-width fields, separated fields
 * or XML. The public write methods compose the letters where needed, ask for room for the worst
 * case, let the put functions write through a raw pointer, and set m_used from the pointer that
 * comes back. The put functions do not check for space, so the size asked for beforehand must
 * cover everything they write. The byte array is usually longer than the file; only its first
 * m_used bytes count. Characters a code page lacks are counted in m_unmappable along the way, and
 * the finished bytes are copied out, taken or saved.
 */
#include "core/lib/TextFileWriter.h"

#include "core/lib/SingleByteCodec.h"
#include "core/lib/TextHelpers.h"
#include "platform/office/FileWrite.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace nuvri {

namespace {

// The name for the XML declaration when the format does not give one of its own.
QString standardName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Iso88599:
        return QStringLiteral("ISO-8859-9");
    case TextEncoding::Cp1254:
        return QStringLiteral("windows-1254");
    case TextEncoding::Utf8:
        break;
    }
    return QStringLiteral("UTF-8");
}

} // namespace

namespace {

// The entity reference the set writes for the character; empty when it stays as it is.
std::string_view entityOf(char16_t c, XmlEscapes escapes)
{
    switch (c) {
    case u'&':
        return escapes.testFlag(XmlEscape::Ampersand) ? "&amp;" : "";
    case u'<':
        return escapes.testFlag(XmlEscape::LessThan) ? "&lt;" : "";
    case u'>':
        return escapes.testFlag(XmlEscape::GreaterThan) ? "&gt;" : "";
    case u'"':
        return escapes.testFlag(XmlEscape::Quote) ? "&quot;" : "";
    case u'\'':
        return escapes.testFlag(XmlEscape::Apostrophe) ? "&apos;" : "";
    default:
        return {};
    }
}

} // namespace

QString xmlEscaped(const QString& value, XmlEscapes escapes)
{
    // Most values hold none of the five characters: they stay the same string.
    const bool plain = std::none_of(value.cbegin(), value.cend(), [escapes](QChar c) {
        return !entityOf(c.unicode(), escapes).empty();
    });
    if (plain)
        return value;
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        // Going unit by unit is enough, since none of the five characters can be half of a
        // surrogate pair.
        const std::string_view entity = entityOf(c.unicode(), escapes);
        if (entity.empty())
            out += c;
        else
            out += QLatin1String(entity.data(), static_cast<qsizetype>(entity.size()));
    }
    return out;
}

namespace {

// The text of a field `width` characters wide (its letters composed, kept in `composed` when
// they change), and how many characters of fill it leaves.
std::pair<QStringView, qsizetype> fixedField(const QString& text, int width, QString& composed)
{
    const QStringView cut = fixedFieldText(text, width, composed);
    return {cut, std::max<qsizetype>(width - KarakterSayisi(cut), 0)};
}

} // namespace

// The result is a view into `text` or, when composing changed the letters, into `composed`; both
// must outlive it. Composing comes before cutting, so that a letter and its combining mark take
// one place of the width, not two.
QStringView fixedFieldText(const QString& text, int width, QString& composed)
{
    return IlkKarakterGorunumu(BilesikHarfler(QStringView(text), composed), width);
}

QString fixedLeft(const QString& text, int width, QChar fill)
{
    QString field;
    appendFixedLeft(field, text, width, fill);
    return field;
}

// The fill goes in front: "42" in width 5 with fill "0" gives "00042". A text that already takes
// the whole width gets no fill.
QString fixedRight(const QString& text, int width, QChar fill)
{
    QString composed;
    const auto [cut, rest] = fixedField(text, width, composed);
    QString field(rest, fill);
    field += cut;
    return field;
}

void appendFixedLeft(QString& record, const QString& text, int width, QChar fill)
{
    QString composed;
    const auto [cut, rest] = fixedField(text, width, composed);
    record += cut;
    record.resize(record.size() + rest, fill);
}

// Sets up what the put functions would otherwise work out for each piece: the encoder (none means
// UTF-8), the length of the line end, whether ASCII bytes can be copied, and which characters need
// an entity. A byte order mark is written at once and is part of m_used.
TextFileWriter::TextFileWriter(TextFileFormat format) : m_format(std::move(format))
{
    switch (m_format.encoding) {
    case TextEncoding::Iso88599:
        m_encoder.emplace(SingleByteCodePage::Iso88599);
        break;
    case TextEncoding::Cp1254:
        m_encoder.emplace(SingleByteCodePage::Cp1254);
        break;
    case TextEncoding::Utf8:
        if (m_format.byteOrderMark)
            m_used = putAscii(room(3), "\xEF\xBB\xBF", 3) - m_bytes.data();
        break;
    }
    m_lineEnd = m_format.lineEnd == LineEnd::CrLf ? 2 : 1;
    m_asciiAsItIs = !m_encoder || m_encoder->asciiAsItIs();
    // One bit per character to be replaced, at the position of its code. All five codes lie below
    // 64 (the highest is ">", 62), so they fit in one 64-bit word.
    for (const char16_t c : {u'&', u'<', u'>', u'"', u'\''})
        if (!entityOf(c, m_format.xmlEscapes).empty())
            m_entityBits |= quint64(1) << c;
}

// `bytes` is the expected total, not an addition to what is there. It never shrinks the array and
// does not move m_used, so the file's content stays as it was.
void TextFileWriter::reserve(qsizetype bytes)
{
    if (bytes > m_bytes.size())
        m_bytes.resize(bytes);
}

// Doubling keeps the number of reallocations small over many short pieces: an empty array grows to
// 256 bytes, then to 768. A piece too big for that decides the size itself: with 250 bytes used of
// 256, asking for 1000 gives 1250.
void TextFileWriter::grow(qsizetype n)
{
    // The array's size runs ahead of the file's bytes, so a piece costs no resize of its own.
    m_bytes.resize(std::max(m_used + n, 2 * m_bytes.size() + 256));
}

// Copies the leading ASCII run and moves `text` past it, so the caller knows by an empty view that
// nothing is left. With `escape`, the characters marked in m_entityBits go out as their entities.
// Valid only where ASCII characters are their own bytes.
char* TextFileWriter::putAsciiStart(char* out, QStringView& text, bool escape) const
{
    const char16_t* u = text.utf16();
    const qsizetype n = text.size();
    const quint64 entities = escape ? m_entityBits : 0;
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = u[i];
        if (c >= 0x80)
            break;
        // The test against 64 must come first: shifting a 64-bit value by 64 or more is undefined.
        if (c < 64 && (entities >> c & 1)) {
            const std::string_view entity = entityOf(c, m_format.xmlEscapes);
            out = putAscii(out, entity.data(), static_cast<qsizetype>(entity.size()));
        } else {
            *out++ = static_cast<char>(c);
        }
    }
    text = text.sliced(i);
    return out;
}

// Encodes text as it stands, without composing it or writing entities. The caller must have made
// the room that roomFor gives for it.
char* TextFileWriter::putText(char* out, QStringView text)
{
    // A code page's encoder copies the ASCII runs itself, several units at a time.
    if (m_encoder)
        return out + m_encoder->encode(text, out, m_unmappable);
    // Most values are short and ASCII: their characters are their own bytes, in one pass.
    out = putAsciiStart(out, text, false);
    if (text.isEmpty())
        return out;
    // UTF-8: the letters of the Basic Multilingual Plane by hand; from a surrogate on, Qt's
    // encoder says what a pair and a lone one become.
    const char16_t* u = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        // For example "ş" (U+015F) becomes the two bytes C5 9F, and "€" (U+20AC) the three bytes
        // E2 82 AC.
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | c >> 6);
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *out++ = static_cast<char>(0xE0 | c >> 12);
            *out++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Takes all the remaining text, not just the pair, which is why the loop ends here.
            // The room still suffices: a pair is four bytes for two units, where six were counted.
            const QByteArray utf8 = text.sliced(i).toUtf8();
            return putAscii(out, utf8.constData(), utf8.size());
        }
    }
    return out;
}

// Needs up to six bytes of room per unit. The leading ASCII part is finished by the first pass;
// from the first other character on, the loop below looks for entities and sends the runs between
// them to putText. "A&B" becomes "A&amp;B" in the first pass alone when the ampersand is in the
// set.
char* TextFileWriter::putXml(char* out, QStringView value)
{
    // ASCII, most of any value, goes in one pass with its entities.
    if (m_asciiAsItIs) {
        out = putAsciiStart(out, value, true);
        if (value.isEmpty())
            return out;
    }
    // The entities are ASCII, the same bytes in every encoding the writer knows; the runs
    // between them are encoded as they stand.
    const XmlEscapes escapes = m_format.xmlEscapes;
    qsizetype run = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        // The five characters all have codes up to that of ">", so letters are passed over with
        // one comparison.
        if (c > u'>')
            continue;
        const std::string_view entity = entityOf(c, escapes);
        if (entity.empty())
            continue;
        out = putText(out, value.sliced(run, i - run));
        out = putAscii(out, entity.data(), static_cast<qsizetype>(entity.size()));
        run = i + 1;
    }
    // The run after the last entity, or the whole value when there was none.
    return putText(out, value.sliced(run));
}

char* TextFileWriter::putLineEnd(char* out) const
{
    if (m_lineEnd == 2)
        return putAscii(out, "\r\n", 2);
    *out = '\n';
    return out + 1;
}

qsizetype TextFileWriter::roomFor(QStringView text) const
{
    // One byte per UTF-16 unit in a single-byte page, at most three in UTF-8.
    return m_encoder ? text.size() : 3 * text.size();
}

// Adds no line end and replaces nothing by entities; markup already composed can go through here.
void TextFileWriter::write(const QString& text)
{
    writeText(text);
}

void TextFileWriter::writeLine(const QString& text, int tabs)
{
    QString composed;
    const QStringView line = BilesikHarfler(QStringView(text), composed);
    // Room for the tabs, the longest encoding of the line and a line end of up to two bytes.
    char* p = room(tabs + roomFor(line) + 2);
    std::memset(p, '\t', static_cast<std::size_t>(std::max(tabs, 0)));
    p = putLineEnd(putText(p + std::max(tabs, 0), line));
    m_used = p - m_bytes.constData();
}

void TextFileWriter::startLine(int tabs)
{
    if (tabs > 0) {
        std::memset(room(tabs), '\t', static_cast<std::size_t>(tabs));
        m_used += tabs;
    }
}

void TextFileWriter::writeText(QStringView text)
{
    // `composed` holds the changed letters that the view may point to, so it has to live until
    // putText is done.
    QString composed;
    text = BilesikHarfler(text, composed);
    m_used = putText(room(roomFor(text)), text) - m_bytes.constData();
}

void TextFileWriter::writeFixedLeft(const QString& text, int width)
{
    QString composed;
    const auto [cut, rest] = fixedField(text, width, composed);
    putField(cut, rest);
}

// Expects text already composed and cut, as fixedFieldText returns it. It only pads with blanks: a
// text wider than `width` is written whole and would shift the fields after it.
void TextFileWriter::writeFixedField(QStringView cut, int width)
{
    putField(cut, std::max<qsizetype>(width - KarakterSayisi(cut), 0));
}

void TextFileWriter::putField(QStringView cut, qsizetype fill)
{
    // The fill is counted in bytes, one per blank, while the text needs its worst case; with
    // "Işık" in width 6, two blanks follow whatever the encoding.
    char* out = putText(room(roomFor(cut) + fill), cut);
    std::memset(out, ' ', static_cast<std::size_t>(fill));
    m_used = out + fill - m_bytes.constData();
}

void TextFileWriter::writeXml(QStringView value)
{
    QString composed;
    value = BilesikHarfler(value, composed);
    // An entity is at most six bytes for one unit.
    m_used = putXml(room(std::max(roomFor(value), 6 * value.size())), value) - m_bytes.constData();
}

// Also closes a row of fields, so that the next writeField begins without a separator.
void TextFileWriter::endLine()
{
    m_used = putLineEnd(room(2)) - m_bytes.constData();
    m_fieldWritten = false;
}

// Call before the first writeField of a file, or to change the separator; it writes nothing
// itself.
void TextFileWriter::startFields(char separator)
{
    m_separator = separator;
    m_fieldWritten = false;
}

// The separator goes before every field but the first of a line. An empty field counts as written
// too: "a", "" and "b" with ";" give "a;;b".
void TextFileWriter::writeField(QStringView text)
{
    QString composed;
    text = BilesikHarfler(text, composed);
    char* p = room(1 + roomFor(text));
    if (m_fieldWritten)
        *p++ = m_separator;
    m_fieldWritten = true;
    m_used = putText(p, text) - m_bytes.constData();
}

void TextFileWriter::writeField(qint64 number)
{
    if (m_fieldWritten) {
        *room(1) = m_separator;
        ++m_used;
    }
    m_fieldWritten = true;
    writeNumber(number);
}

void TextFileWriter::writeNumber(qint64 number)
{
    // The digits from the last one back, then the sign: ASCII, their own bytes in every encoding.
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    // The sign is removed in unsigned arithmetic, because the smallest qint64 has no positive
    // counterpart and negating it would overflow. Its 19 digits and the sign fit well within the
    // buffer.
    quint64 rest = number < 0 ? 0 - static_cast<quint64>(number) : static_cast<quint64>(number);
    do {
        *--p = static_cast<char>('0' + rest % 10);
        // Dividing after the digit is stored, in a loop that runs at least once, lets 0 come out
        // as "0".
        rest /= 10;
    } while (rest != 0);
    if (number < 0)
        *--p = '-';
    m_used = putAscii(room(end - p), p, end - p) - m_bytes.constData();
}

void TextFileWriter::writeAscii(std::string_view markup)
{
    const auto n = static_cast<qsizetype>(markup.size());
    m_used = putAscii(room(n), markup.data(), n) - m_bytes.constData();
}

void TextFileWriter::writeElement(std::string_view name, QStringView value, int tabs)
{
    // The value composed on its own: a mark at its start never joins the markup before it.
    QString composed;
    value = BilesikHarfler(value, composed);
    const qsizetype t = std::max(tabs, 0);
    const auto n = static_cast<qsizetype>(name.size());
    // The 7 covers the five markup characters around the two names and a line end of two bytes.
    // For name "Ad", value "A&B" and one tab, 1 + 4 + 18 + 7 = 30 bytes are asked for, and 19 are
    // written with CRLF and the ampersand escaped.
    char* p = room(t + 2 * n + std::max(roomFor(value), 6 * value.size()) + 7);
    std::memset(p, '\t', static_cast<std::size_t>(t));
    p += t;
    *p++ = '<';
    p = putAscii(p, name.data(), n);
    *p++ = '>';
    p = putXml(p, value);
    *p++ = '<';
    *p++ = '/';
    p = putAscii(p, name.data(), n);
    *p++ = '>';
    m_used = putLineEnd(p) - m_bytes.constData();
}

// No escaping or composing is needed for digits and a sign, so the element is put together from
// the simple pieces.
void TextFileWriter::writeElement(std::string_view name, qint64 number, int tabs)
{
    startLine(tabs);
    writeAscii("<");
    writeAscii(name);
    writeAscii(">");
    writeNumber(number);
    writeAscii("</");
    writeAscii(name);
    writeAscii(">");
    endLine();
}

// Writes a whole line at once, independent of startFields. The separator is encoded like text
// here, so it may lie outside ASCII. Each field is composed on its own, and the composed texts are
// kept because the room is measured on them. An empty list gives just a line end.
void TextFileWriter::writeSeparated(const QStringList& fields, QChar separator)
{
    const char16_t sep[1] = {separator.unicode()};
    QStringList composed;
    composed.reserve(fields.size());
    for (const QString& f : fields)
        composed << BilesikHarfler(f);
    qsizetype n = fields.size() * roomFor(QStringView(sep, 1)) + 2;
    for (const QString& f : composed)
        n += roomFor(f);
    char* p = room(n);
    for (qsizetype i = 0; i < composed.size(); ++i) {
        if (i > 0)
            p = putText(p, QStringView(sep, 1));
        p = putText(p, composed.at(i));
    }
    m_used = putLineEnd(p) - m_bytes.constData();
}

// Copies the other writer's bytes unconverted, so both must share the encoding, line ends and
// entity set. The piece's byte order mark is left out, as it belongs only at the start of a file,
// and its count of unmappable characters is added to this one.
void TextFileWriter::append(const TextFileWriter& piece)
{
    const TextFileFormat& f = piece.m_format;
    const qsizetype start = f.encoding == TextEncoding::Utf8 && f.byteOrderMark ? 3 : 0;
    const qsizetype n = piece.m_used - start;
    std::memcpy(room(n), piece.m_bytes.constData() + start, static_cast<std::size_t>(n));
    m_used += n;
    m_unmappable += piece.m_unmappable;
}

void TextFileWriter::writeXmlDeclaration()
{
    // A declared name changes only what the declaration says; the bytes are still written in the
    // format's own encoding.
    const QString name = m_format.declaredEncoding.isEmpty() ? standardName(m_format.encoding)
                                                             : m_format.declaredEncoding;
    writeLine(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(name));
}

// The result is already escaped: pass it on with write or writeLine. With the ampersand in the
// set, writeXml would turn its "&amp;" into "&amp;amp;".
QString TextFileWriter::xml(const QString& value) const
{
    return xmlEscaped(BilesikHarfler(value), m_format.xmlEscapes);
}

// The value stands between double quotes, so the entity set must include the quote if values can
// contain one.
QString TextFileWriter::xmlAttribute(const QString& name, const QString& value) const
{
    return name + QStringLiteral("=\"") + xml(value) + u'"';
}

QString TextFileWriter::xmlElement(const QString& name, const QString& value) const
{
    return u'<' + name + u'>' + xml(value) + QStringLiteral("</") + name + u'>';
}

QByteArray TextFileWriter::bytes() const
{
    return m_bytes.first(m_used);
}

QByteArray TextFileWriter::takeBytes()
{
    // Drops the spare bytes behind the content before the array is handed over.
    m_bytes.truncate(m_used);
    m_used = 0;
    m_unmappable = 0;
    return std::exchange(m_bytes, QByteArray());
}

bool TextFileWriter::save(const QString& path, QString* error) const
{
    // Hands over just the used part, without a copy. The result and the error text come from
    // writeFileAtomically, and the writer keeps its content.
    return office::writeFileAtomically(path, QByteArrayView(m_bytes.constData(), m_used), error);
}

} // namespace nuvri
