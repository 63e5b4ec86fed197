#include "core/lib/TextFileWriter.h"

#include "core/lib/SingleByteCodec.h"
#include "platform/office/FileWrite.h"

#include <algorithm>


namespace nuvri {

namespace {

QString standardName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Iso88599: return QStringLiteral("ISO-8859-9");
    case TextEncoding::Cp1254: return QStringLiteral("windows-1254");
    case TextEncoding::Utf8: break;
    }
    return QStringLiteral("UTF-8");
}

}  // namespace

QString xmlEscaped(const QString& value, XmlEscapes escapes)
{
    // Most values hold none of the five characters: they stay the same string.
    const bool plain = std::none_of(value.cbegin(), value.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\'';
    });
    if (plain)
        return value;
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'&':
            out += escapes.testFlag(XmlEscape::Ampersand) ? QStringLiteral("&amp;") : QString(c);
            break;
        case u'<':
            out += escapes.testFlag(XmlEscape::LessThan) ? QStringLiteral("&lt;") : QString(c);
            break;
        case u'>':
            out += escapes.testFlag(XmlEscape::GreaterThan) ? QStringLiteral("&gt;") : QString(c);
            break;
        case u'"':
            out += escapes.testFlag(XmlEscape::Quote) ? QStringLiteral("&quot;") : QString(c);
            break;
        case u'\'':
            out += escapes.testFlag(XmlEscape::Apostrophe) ? QStringLiteral("&apos;") : QString(c);
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString fixedLeft(const QString& text, int width, QChar fill)
{
    return text.left(width).leftJustified(width, fill);
}

QString fixedRight(const QString& text, int width, QChar fill)
{
    return text.left(width).rightJustified(width, fill);
}

TextFileWriter::TextFileWriter(TextFileFormat format) : m_format(std::move(format))
{
    if (m_format.byteOrderMark && m_format.encoding == TextEncoding::Utf8)
        m_bytes = QByteArrayLiteral("\xEF\xBB\xBF");
}

void TextFileWriter::append(const QString& text)
{
    switch (m_format.encoding) {
    case TextEncoding::Utf8:
        m_bytes += text.toUtf8();
        break;
    case TextEncoding::Iso88599:
        m_unmappable += appendSingleByte(SingleByteCodePage::Iso88599, text, m_bytes);
        break;
    case TextEncoding::Cp1254:
        m_unmappable += appendSingleByte(SingleByteCodePage::Cp1254, text, m_bytes);
        break;
    }
}

void TextFileWriter::write(const QString& text)
{
    append(text);
}

void TextFileWriter::writeLine(const QString& text, int tabs)
{
    if (tabs > 0)
        m_bytes.append(tabs, '\t');
    append(text);
    m_bytes += m_format.lineEnd == LineEnd::CrLf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

void TextFileWriter::writeXmlDeclaration()
{
    const QString name =
        m_format.declaredEncoding.isEmpty() ? standardName(m_format.encoding) : m_format.declaredEncoding;
    writeLine(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(name));
}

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
    return m_bytes;
}

bool TextFileWriter::save(const QString& path, QString* error) const
{
    return office::writeFileAtomically(path, m_bytes, error);
}

}  // namespace nuvri
