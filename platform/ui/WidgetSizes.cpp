#include "platform/ui/WidgetSizes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace nuvri::ui {

// Turns a character count into a minimum pixel width, based on the average character width of the
// control's current font. The width is calculated once, so a later change of font or style needs
// another call.
void setMinimumChars(QLineEdit* box, int chars)
{
    const int shown = std::min(chars, box->maxLength());
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins m = box->textMargins();
    // Qt keeps two pixels of room on each side of the text inside the frame.
    box->setMinimumWidth(shown * box->fontMetrics().averageCharWidth() + 2 * frame + 4 + m.left() + m.right() + 2);
}

void setMinimumChars(QComboBox* list, int chars)
{
    // The style adds frame and arrow to the text size, and reads the editable and frame state from
    // this option.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QSize content(chars * list->fontMetrics().averageCharWidth() + 2, list->fontMetrics().height());
    list->setMinimumWidth(list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, list).width());
}

}  // namespace nuvri::ui
