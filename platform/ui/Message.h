// A message for the user as a value: its text, title, buttons, icon and default button. Code
// that must not talk to the user itself (a writer run in a batch or a test) returns one, and
// the window shows it through the dialogs seam (Dialogs.h).
#pragma once

#include <QString>

namespace nuvri::ui {

// Button sets of the old message boxes.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 1;  // 1 = first button, 2 = second, 3 = third

    // A box with an OK button only.
    static Message ok(const QString& text, Icon icon = Icon::None, const QString& title = QString())
    {
        return {text, title, Buttons::Ok, icon, 1};
    }
    bool isEmpty() const { return text.isEmpty(); }
};

}  // namespace nuvri::ui
