// Named text slots: the wording a layout leaves to the school (the articles of a contract, the
// statement of a permission), written by the school into its own file and put into the layout
// before the run. A label or rich text marks a slot with "{{slot:NAME}}"; the words, headings
// and fields around it stay the layout's own. The layout names the family of documents whose
// file holds its slots (Layout::textFamily) and carries their texts (Layout::slotTexts).
//
// A slot's text is plain text: paragraphs are separated by blank lines, the lines of one
// paragraph run on as one, and "**...**" marks bold words. In rich text the text is escaped
// and its paragraphs start on new lines with the bold kept; in a label the paragraphs are
// lines and the marks are dropped. Field tokens ("{{NAME}}") in a slot's text print as they
// stand. A slot without text prints as ruled blank space: lines of rules as wide as the
// control, as many as its designed height holds, one to three.
#pragma once

#include "platform/report/Layout.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace nuvri::report {

// The names of the slots a text holds, in order, each once ("{{slot: MADDE 5 }}" names
// "MADDE 5": blanks around the name do not count, inner runs of blanks count as one).
QStringList textSlotNames(const QString& text);
// The names of the slots of the layout's labels and rich texts, each once, in the order of
// the sections and their controls.
QStringList textSlotNames(const Layout& layout);

// A slot name as the slot file and the layout compare it: trimmed, inner blanks as one.
QString normalizedSlotName(const QString& name);

// The text a label or rich text shows with its slots filled from `texts` (by name); a slot
// whose text is missing or blank prints as ruled blank space sized to the control.
QString fillTextSlots(const QString& shown, const Control& control, const QHash<QString, QString>& texts);

// Empties this thread's memory of filled slots (part of clearTextCaches).
void clearFilledSlots();

}  // namespace nuvri::report
