// Sizes that let a control show what it holds, measured in the control's own font.
#pragma once

class QComboBox;
class QLineEdit;

namespace nuvri::ui {

// The box never gets narrower than `chars` average characters (or its maximum length, when
// that is shorter) plus its frame.
void setMinimumChars(QLineEdit* box, int chars = 10);
// The list's text area never gets narrower than `chars` average characters.
void setMinimumChars(QComboBox* list, int chars = 10);

}  // namespace nuvri::ui
