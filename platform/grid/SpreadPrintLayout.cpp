// The header language and the page arithmetic of the grid's print.
#include "platform/grid/SpreadPrint.h"

#include <QMap>

#include <optional>

namespace nuvri::grid::printing {

namespace {

// Reads header text into lines of runs, and divides row heights into pages. read() walks the text
// with m_at, while code() either consumes a whole code or declines it. Plain text gathers in
// m_buffer until flush() turns it into a run, which has to happen before the part or the font
// changes. parseHeader makes a fresh reader for each call, so neither the font nor a kept font
// passes from one page to the next.
class HeaderReader {
public:
    HeaderReader(const QString& text, int page) : m_text(text), m_page(page) {}

    std::vector<HeaderLine> read()
    {
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            // A declined code leaves m_at on the slash, which is then taken as text, so the loop
            // still moves on: "/x" prints as "/x".
            if (c != u'/' || !code())
                m_buffer += c, ++m_at;
        }
        flush();
        if (!m_line.empty())
            m_lines.push_back(m_line);
        return m_lines;
    }

private:
    // Past the end this gives a null character, which matches no code, so a text ending in "/" or
    // "/f" keeps those characters.
    QChar peek(qsizetype offset) const
    {
        return m_at + offset < m_text.size() ? m_text[m_at + offset] : QChar();
    }

    void flush()
    {
        if (!m_buffer.isEmpty())
            m_line.push_back(Run{m_part, m_buffer, m_font});
        m_buffer.clear();
    }

    // A quoted value after a two-letter code, as in /fn"Arial"; empty optional when unclosed.
    std::optional<QString> quoted()
    {
        if (peek(3) != u'"')
            return std::nullopt;
        const qsizetype end = m_text.indexOf(u'"', m_at + 4);
        if (end < 0)
            return std::nullopt;
        const QString value = m_text.mid(m_at + 4, end - m_at - 4);
        m_at = end + 1;
        return value;
    }

    // Reads the code at m_at ("/" seen); false when it is no code (the slash is then text).
    bool code()
    {
        const QChar k = peek(1);
        switch (k.unicode()) {
        case u'/': m_buffer += u'/'; m_at += 2; return true;
        case u'l': flush(); m_part = Part::Left; m_at += 2; return true;
        case u'c': flush(); m_part = Part::Centre; m_at += 2; return true;
        case u'r': flush(); m_part = Part::Right; m_at += 2; return true;
        case u'p': m_buffer += QString::number(m_page); m_at += 2; return true;
        case u'n':
            flush();
            // An empty line gets an empty run that carries the font: "A/n/nB" gives three lines,
            // the middle one holding just that run.
            if (m_line.empty())
                m_line.push_back(Run{Part::Centre, QString(), m_font});
            m_lines.push_back(m_line);
            m_line.clear();
            m_part = Part::Centre;
            m_at += 2;
            return true;
        case u'f': return fontCode();
        default: return false;
        }
    }

    bool fontCode()
    {
        const QChar k = peek(2);
        const QChar d = peek(3);
        FontState next = m_font;
        if (k == u'n' || k == u'z') {
            const qsizetype at = m_at;
            const std::optional<QString> value = quoted();
            if (!value)
                return false;
            if (k == u'n') {
                next.face = value->trimmed();
            } else {
                bool ok = false;
                const double points = value->trimmed().toDouble(&ok);
                if (!ok || points <= 0) {
                    // quoted() has already moved past the closing quote, so m_at goes back to let
                    // /fz"0" print as text.
                    m_at = at;
                    return false;
                }
                next.points = points;
            }
        } else if ((k == u'b' || k == u'i' || k == u'u') && (d == u'0' || d == u'1')) {
            (k == u'b' ? next.bold : k == u'i' ? next.italic : next.underline) = d == u'1';
            m_at += 4;
        } else if (k == u's' && d.isDigit()) {
            m_saved[d.digitValue()] = m_font;
            m_at += 4;
            return true;
        } else if (k.isDigit()) {
            next = m_saved.value(k.digitValue(), m_font);
            m_at += 3;
        } else {
            return false;
        }
        // Text in m_buffer belongs to the old font, so it is flushed before the switch. A code
        // that changes nothing, such as /fb0 in plain text, cuts no run.
        if (!(next == m_font)) {
            flush();
            m_font = next;
        }
        return true;
    }

    const QString& m_text;
    const int m_page;
    qsizetype m_at = 0;
    QString m_buffer;
    Part m_part = Part::Centre;
    FontState m_font;
    QMap<int, FontState> m_saved;
    HeaderLine m_line;
    std::vector<HeaderLine> m_lines;
};

}  // namespace

std::vector<HeaderLine> parseHeader(const QString& text, int page)
{
    return HeaderReader(text, page).read();
}

std::vector<int> pageStarts(const std::vector<double>& rowHeights, double firstPageHeight,
                            double otherPageHeight)
{
    std::vector<int> starts{0};
    double left = firstPageHeight;
    bool pageHasRow = false;
    for (size_t i = 0; i < rowHeights.size(); ++i) {
        // The first row stays on page one even when too tall, which keeps index 0 from being
        // listed twice. Heights 10, 10, 10, 30, 5 with 20 and then 25 to fill start pages at 0, 2,
        // 3 and 4.
        if (pageHasRow && rowHeights[i] > left) {
            starts.push_back(static_cast<int>(i));
            left = otherPageHeight;
        }
        left -= rowHeights[i];
        pageHasRow = true;
    }
    return starts;
}

}  // namespace nuvri::grid::printing
