// The dialogs accessor and the helpers shared by every implementation of the seam.
#include "platform/ui/Dialogs.h"

#include "platform/ui/QtDialogs.h"

namespace nuvri::ui {

namespace {

// Not owned: whoever installs an object must keep it alive until another is installed. Null means
// the Qt dialogs.
Dialogs* g_installed = nullptr;

Dialogs& defaultDialogs()
{
    // Never destroyed: it may own widgets, and static destructors run after QApplication is gone.
    static QtDialogs* const instance = new QtDialogs;
    return *instance;
}

}  // namespace

Dialogs& dialogs()
{
    // Looked up on each call, so a change made by setDialogs takes effect at once. The Qt dialogs
    // are created only when first needed.
    return g_installed ? *g_installed : defaultDialogs();
}

void setDialogs(Dialogs* d)
{
    g_installed = d;
}

Answer messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                  int defaultButton)
{
    // This form passes the message on even when the text is empty; only the overload taking a
    // Message skips an empty one.
    Message m;
    m.text = text;
    m.title = title;
    m.buttons = buttons;
    m.icon = icon;
    m.defaultButton = defaultButton;
    return dialogs().message(m);
}

Answer messageBox(const Message& m)
{
    return m.isEmpty() ? Answer::Ok : dialogs().message(m);
}

// Every path returns at least one answer, which defaultAnswer relies on when it takes the first.
QList<Answer> buttonAnswers(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::Ok};
}

Answer defaultAnswer(const Message& m)
{
    const QList<Answer> answers = buttonAnswers(m.buttons);
    // defaultButton counts from 1: with YesNoCancel, 2 gives index 1 and so No, while 0 or 4 falls
    // outside and gives Yes.
    const int index = m.defaultButton - 1;
    if (index < 0 || index >= answers.size())
        return answers.first();
    return answers.at(index);
}

QString buttonText(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QStringLiteral("Tamam");
    case Answer::Cancel:
        return QStringLiteral("İptal");
    case Answer::Yes:
        return QStringLiteral("Evet");
    case Answer::No:
        return QStringLiteral("Hayır");
    case Answer::Retry:
        return QStringLiteral("Yeniden Dene");
    case Answer::Abort:
        return QStringLiteral("Durdur");
    case Answer::Ignore:
        return QStringLiteral("Yoksay");
    }
    return QString();
}

}  // namespace nuvri::ui
