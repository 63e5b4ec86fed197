// Fonts and text measurement in twips. Fonts are sized in twips as pixels, so that text
// measured here and text drawn on a twip-scaled painter (screen, printer, PDF) agree.
#pragma once

#include "platform/report/Layout.h"

#include <QFont>
#include <QMarginsF>
#include <QString>

#include <memory>

class QTextDocument;

namespace nuvri::report {

QFont toQFont(const FontSpec& spec);

// The room text keeps from the rules of its frame: half the line's width and a little
// more on every side that has a line (40 twips beside it, 20 above and below it), so that
// the dot of an "İ" clears a top rule and a right-aligned number stays apart from the name in
// the next frame. Sides without a line keep none.
QMarginsF textInset(const Border& border);

// Qt text flags for a control's alignment and wrapping.
int textFlags(HAlign h, VAlign v, bool wordWrap);

// Height in twips that the text takes in a box of the given width.
double textHeight(const QString& text, const FontSpec& font, double widthTwips, bool wordWrap);

// Empties this thread's caches of measured and laid-out texts, so that the next run measures
// and lays out every text anew (as a program's first print does).
void clearTextCaches();

// Rich text (HTML) laid out for a box of the given width, in twips: the document's fonts are
// resolved at 1440 dots per inch, so that "font-size:7pt" in the HTML and the control's own
// size both come out exact, and the painter draws it on its twip-scaled page as it is. The
// alignment applies to every paragraph that does not set its own; justified paragraphs
// keep their last line flush left.
std::unique_ptr<QTextDocument> richTextDocument(const QString& html, const FontSpec& font, double widthTwips,
                                                HAlign align = HAlign::Left);

// Height in twips of rich text (HTML) laid out in the given width.
double richTextHeight(const QString& html, const FontSpec& font, double widthTwips, HAlign align = HAlign::Left);

// The font made smaller, in half points down to 4 points, until the text fits the box.
FontSpec shrinkFontToFit(const QString& text, const FontSpec& font, const QSizeF& boxTwips, bool wordWrap);

}  // namespace nuvri::report
