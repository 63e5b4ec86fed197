// Named text slots of labels and rich texts.
#include "platform/report/TextSlots.h"

#include "platform/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace nuvri::report {

namespace {

// The slots of a control as they were filled last, by the control's measure and texts.
QHash<QString, QString>& filledSlots()
{
    thread_local QHash<QString, QString> filled;
    return filled;
}

}  // namespace

void clearFilledSlots()
{
    filledSlots().clear();
}

namespace {

const QLatin1String kSlotStart("{{slot:");

const QRegularExpression& slotToken()
{
    static const QRegularExpression token(QStringLiteral("\\{\\{slot:([^{}\\n]*)\\}\\}"));
    return token;
}

// The paragraphs of a slot's text: blank lines part them, the lines of one run on.
QStringList paragraphs(const QString& text)
{
    QStringList out;
    QStringList lines;
    const auto close = [&] {
        if (!lines.isEmpty())
            out << lines.join(u' ');
        lines.clear();
    };
    for (const QString& line : text.split(u'\n')) {
        const QString t = line.trimmed();
        if (t.isEmpty())
            close();
        else
            lines << t;
    }
    close();
    return out;
}

QString richParagraph(const QString& paragraph)
{
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    QString html = paragraph.toHtmlEscaped();
    html.replace(bold, QStringLiteral("<b>\\1</b>"));
    return html;
}

QString filledText(const QString& text, bool html)
{
    QStringList parts = paragraphs(text);
    if (html) {
        for (QString& p : parts)
            p = richParagraph(p);
        return parts.join(QStringLiteral("<br/>"));
    }
    for (QString& p : parts)
        p.remove(QStringLiteral("**"));
    return parts.join(u'\n');
}

// One line of rules across the room the control's text has.
QString ruleLine(const Control& c, double width)
{
    const double underscore = QFontMetricsF(toQFont(c.font())).horizontalAdvance(u'_');
    // A little short of the width, so that a rule never wraps onto a line of its own.
    const int n = underscore > 0 ? static_cast<int>(std::floor(width * 0.97 / underscore)) : 0;
    return QString(std::max(n, 8), u'_');
}

struct Piece {
    QString text;
    bool empty = false;  // a slot without text: ruled space
};

// Whether the text before ruled space ends a line, and the text after it starts one. Rules that
// began or ended mid-line would wrap, and a justified line before them would be spread out.
bool endsLine(const QString& before, bool html)
{
    static const QRegularExpression rich(QStringLiteral("(^|<br\\s*/?>|<p\\b[^>]*>|<div\\b[^>]*>|</p>|</div>)\\s*$"));
    static const QRegularExpression plain(QStringLiteral("(^|\\n)[ \\t]*$"));
    return (html ? rich : plain).match(before).hasMatch();
}

bool startsLine(const QString& after, bool html)
{
    static const QRegularExpression rich(QStringLiteral("^\\s*($|<br\\b|</p>|</div>|<p\\b|<div\\b)"));
    static const QRegularExpression plain(QStringLiteral("^[ \\t]*($|\\n)"));
    return (html ? rich : plain).match(after).hasMatch();
}

}  // namespace

QString normalizedSlotName(const QString& name)
{
    return name.simplified();
}

QStringList textSlotNames(const QString& text)
{
    QStringList names;
    if (!text.contains(kSlotStart))
        return names;
    for (auto it = slotToken().globalMatch(text); it.hasNext();) {
        const QString name = normalizedSlotName(it.next().captured(1));
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

QStringList textSlotNames(const Layout& layout)
{
    QStringList names;
    for (const Section* s : layout.sections()) {
        for (const auto& c : s->controls()) {
            if (c->kind() != ControlKind::Label && c->kind() != ControlKind::RichText)
                continue;
            for (const QString& name : textSlotNames(c->text())) {
                if (!names.contains(name))
                    names << name;
            }
        }
    }
    return names;
}

QString fillTextSlots(const QString& shown, const Control& c, const QHash<QString, QString>& texts)
{
    if (!shown.contains(kSlotStart))
        return shown;
    const bool html = c.kind() == ControlKind::RichText;

    // The text cut at its slots: the layout's own pieces, the filled slots, the empty ones.
    std::vector<Piece> pieces;
    int emptySlots = 0;
    qsizetype from = 0;
    for (auto it = slotToken().globalMatch(shown); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pieces.push_back({shown.mid(from, m.capturedStart() - from)});
        const QString text = texts.value(normalizedSlotName(m.captured(1)));
        if (text.trimmed().isEmpty()) {
            pieces.push_back({QString(), true});
            ++emptySlots;
        } else {
            pieces.push_back({filledText(text, html)});
        }
        from = m.capturedEnd();
    }
    pieces.push_back({shown.mid(from)});

    const QMarginsF inset = html ? QMarginsF() : textInset(c.border());
    const double width = c.rect().width() - inset.left() - inset.right();
    const double room = c.rect().height() - inset.top() - inset.bottom();
    const QString rule = ruleLine(c, width);
    const QString lineBreak = html ? QStringLiteral("<br/>") : QStringLiteral("\n");
    const auto build = [&](int lines) {
        const QString space = QStringList(lines, rule).join(lineBreak);
        QString out;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].empty) {
                out += pieces[i].text;
                continue;
            }
            // Ruled space stands on lines of its own.
            if (!endsLine(out, html))
                out += lineBreak;
            out += space;
            if (i + 1 < pieces.size() && !startsLine(pieces[i + 1].text, html))
                out += lineBreak;
        }
        return out;
    };
    if (emptySlots == 0)
        return build(0);

    // The same control with the same texts comes back for every student of a print: the
    // measured result is kept.
    QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                      .arg(int(html))
                      .arg(c.rect().width())
                      .arg(c.rect().height())
                      .arg(c.font().family)
                      .arg(c.font().size)
                      .arg(int(c.font().bold) * 2 + int(c.font().italic))
                      .arg(int(c.hAlign()))
                      .arg(int(c.wordWrap()))
                      .arg(inset.top() + inset.left() * 1000);
    for (const Piece& p : pieces)
        key += (p.empty ? QStringLiteral("\x1f\x1e") : QStringLiteral("\x1f")) + p.text;
    QHash<QString, QString>& measured = filledSlots();
    if (const auto it = measured.constFind(key); it != measured.cend())
        return *it;

    const auto height = [&](int lines) {
        const QString text = build(lines);
        return html ? richTextHeight(text, c.font(), width, c.hAlign())
                    : textHeight(text, c.font(), width, c.wordWrap());
    };
    // As many lines of rules in every empty slot as the control's height holds, three at most:
    // room to write in, without pages of rules to draw.
    const double one = height(1);
    int lines = 1;
    if (one < room) {
        const double step = height(2) - one;
        if (step > 0) {
            lines = 1 + static_cast<int>(std::floor((room - one) / step));
            lines = std::clamp(lines, 1, 3);
            while (lines > 1 && height(lines) > room + 0.5)
                --lines;
        }
    }
    const QString out = build(lines);
    if (measured.size() >= 256)
        measured.clear();
    measured.insert(key, out);
    return out;
}

}  // namespace nuvri::report
