// The one writer of files that go to the authorities and the banks (the SGK and tax
// declarations, the job entry and exit notifications, the bank payment files): XML and
// fixed-layout text whose bytes are fixed by the receiving party. The caller composes each
// line exactly; the writer adds the indent, the line end, the file's encoding and byte-order
// mark, escapes XML values by the set the file's format names, and writes the file through a
// temporary file renamed into place, so a failed write never leaves half a file behind.
// Every text it writes has its letters composed first (BilesikHarfler), in every encoding: a
// name pasted as "S" and a combining cedilla is written as the "Ş" of the code page, not as
// "S?".
#pragma once

#include "core/lib/SingleByteCodec.h"

#include <QByteArray>
#include <QFlags>
#include <QString>
#include <QStringList>

#include <cstring>
#include <optional>
#include <string_view>

namespace nuvri {

enum class TextEncoding { Utf8, Iso88599, Cp1254 };
enum class LineEnd { CrLf, Lf };

// The characters a file replaces by XML entity references inside values. The receiving
// parties differ: some files escape all five, some leave the apostrophe as it is.
enum class XmlEscape {
    Ampersand = 0x01,   // &  → &amp;
    LessThan = 0x02,    // <  → &lt;
    GreaterThan = 0x04, // >  → &gt;
    Quote = 0x08,       // "  → &quot;
    Apostrophe = 0x10,  // '  → &apos;
};
Q_DECLARE_FLAGS(XmlEscapes, XmlEscape)
Q_DECLARE_OPERATORS_FOR_FLAGS(XmlEscapes)

inline constexpr XmlEscapes kXmlEscapeAll = XmlEscapes(0x1F);
inline constexpr XmlEscapes kXmlEscapeNoApostrophe = XmlEscapes(0x0F);

struct TextFileFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnd lineEnd = LineEnd::CrLf;
    bool byteOrderMark = false; // UTF-8 files only; single-byte files never carry one
    XmlEscapes xmlEscapes = kXmlEscapeAll;
    // The name the XML declaration gives; empty: the encoding's standard name ("UTF-8",
    // "ISO-8859-9", "windows-1254"). Files whose receiver expects another spelling set it.
    QString declaredEncoding;
};

// `value` with the given characters replaced by their entity references; nothing else changes.
QString xmlEscaped(const QString& value, XmlEscapes escapes);

// A fixed-width field of a single-byte file, `width` characters (bytes) wide: the text's
// letters composed, its first `width` characters cut by whole characters (IlkKarakterler: never
// half an emoji), filled up to `width` characters with `fill` after the text (left-aligned) or
// before it (right-aligned).
QString fixedLeft(const QString& text, int width, QChar fill = u' ');
QString fixedRight(const QString& text, int width, QChar fill = u' ');
// The left-aligned field appended to a record composed piece by piece.
void appendFixedLeft(QString& record, const QString& text, int width, QChar fill = u' ');
// What of `text` a field `width` characters wide writes: its letters composed (kept in
// `composed` when they change), its first `width` characters cut by whole characters. For a
// writer that checks the field before it writes it (TextFileWriter::writeFixedField).
QStringView fixedFieldText(const QString& text, int width, QString& composed);

class TextFileWriter {
public:
    explicit TextFileWriter(TextFileFormat format);

    const TextFileFormat& format() const { return m_format; }

    // Room for a file of about that many bytes, so a long file is not moved as it grows.
    void reserve(qsizetype bytes);

    // `tabs` TAB characters, the text as it stands (its letters composed), then the line end.
    // A fixed-width record has its fields composed before they are padded (fixedLeft), so that
    // the line keeps its width.
    void writeLine(const QString& text, int tabs = 0);
    // The text as it stands, without a line end.
    void write(const QString& text);

    // A line composed piece by piece straight into the file's bytes, so no text of the whole
    // line is made first: startLine, then the pieces (writeText as they stand, writeXml
    // escaped), then endLine. The bytes are those of writeLine over the pieces joined.
    void startLine(int tabs = 0);
    void writeText(QStringView text);
    // A field `width` characters wide, as appendFixedLeft makes it, written in place.
    void writeFixedLeft(const QString& text, int width);
    // The same for a text already made a field's (fixedFieldText): only filled.
    void writeFixedField(QStringView cut, int width);
    void writeXml(QStringView value);
    void endLine();
    // Markup of ASCII characters only (names of elements and attributes, brackets): its bytes
    // are the same in every encoding the writer knows, so they are copied as they stand.
    void writeAscii(std::string_view markup);
    // <name>value</name> on a line of its own after `tabs` TABs, the value escaped by the
    // format's set: the bytes of writeLine(xmlElement(name, value), tabs). The name is ASCII.
    void writeElement(std::string_view name, QStringView value, int tabs = 0);
    // The same with a whole number as the value: the bytes of
    // writeElement(name, QString::number(number), tabs).
    void writeElement(std::string_view name, qint64 number, int tabs = 0);
    // The fields joined by the separator as a line of their own: the bytes of
    // writeLine(fields.join(separator)).
    void writeSeparated(const QStringList& fields, QChar separator);
    // The same line composed field by field, so no list of its fields is made: startFields with
    // the separator (an ASCII character), each field as it stands (writeField), then endLine.
    void startFields(char separator);
    void writeField(QStringView text);
    // A whole number as a field: the bytes of writeField(QString::number(number)).
    void writeField(qint64 number);
    // The number's digits as they stand, without a line end: the bytes of
    // writeText(QString::number(number)).
    void writeNumber(qint64 number);

    // What another writer of the same format composed (its lines, without its byte-order mark)
    // as if written here, its unmappable characters counted again: lines that many entries of a
    // file write alike are composed once and copied into each.
    void append(const TextFileWriter& piece);

    // `<?xml version="1.0" encoding="..."?>` as a line of its own.
    void writeXmlDeclaration();
    // The value as the file writes it: its letters composed, escaped by the format's set.
    QString xml(const QString& value) const;
    // name="value", the value escaped by the format's set.
    QString xmlAttribute(const QString& name, const QString& value) const;
    // <name>value</name>, the value escaped by the format's set.
    QString xmlElement(const QString& name, const QString& value) const;

    // The file's bytes so far: byte-order mark, lines, line ends, in the file's encoding.
    QByteArray bytes() const;
    // The same bytes handed over without a copy; the writer is empty after it.
    QByteArray takeBytes();
    // How many characters the file's code page could not hold; each was written as "?".
    int unmappableCharacters() const { return m_unmappable; }

    // Writes the bytes to `path` through a temporary file beside it, renamed into place.
    // On failure an existing file stays as it was and `error` gets a Turkish message.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    // Room for `n` more bytes after the file's bytes; the caller moves m_used past what it wrote.
    char* room(qsizetype n)
    {
        if (m_used + n > m_bytes.size())
            grow(n);
        return m_bytes.data() + m_used;
    }
    void grow(qsizetype n);
    // The most bytes the text can take in the file's encoding.
    qsizetype roomFor(QStringView text) const;
    // Each writes at `out` (room made before) and returns the end of what it wrote.
    static char* putAscii(char* out, const char* text, qsizetype n)
    {
        std::memcpy(out, text, static_cast<std::size_t>(n));
        return out + n;
    }
    char* putText(char* out, QStringView text);
    void putField(QStringView cut, qsizetype fill);
    char* putXml(char* out, QStringView value);
    char* putLineEnd(char* out) const;
    // The ASCII units at the start of `text` as their own bytes, the format's set escaped when
    // `escape`; moves `text` past them.
    char* putAsciiStart(char* out, QStringView& text, bool escape) const;

    TextFileFormat m_format;
    // The characters of the format's set, all below '@', one bit each.
    quint64 m_entityBits = 0;
    // The bytes 0x00 to 0x7F are the ASCII characters in the file's encoding.
    bool m_asciiAsItIs = true;
    std::optional<SingleByteEncoder> m_encoder; // the single-byte files' code page
    int m_lineEnd = 2;                          // its length in bytes
    QByteArray m_bytes; // the file's bytes in its first m_used bytes, room after them
    qsizetype m_used = 0;
    int m_unmappable = 0;
    char m_separator = 0;        // between the fields of a line (startFields)
    bool m_fieldWritten = false; // the line has a field, the next one starts with the separator
};

} // namespace nuvri
