#include "platform/ui/Keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QToolButton>

namespace nuvri::ui {

namespace {

// The windows' buttons are not dialog default buttons (Enter in a text box must not press
// one), so a focused button would otherwise pass Enter on to its window, which ignores it.
bool enterOnButton(QAbstractButton* button, const QKeyEvent* key)
{
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (button->isCheckable() || !button->hasFocus() || !button->isEnabled())
        return false;
    if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
        return false;
    if (!key->isAutoRepeat())
        button->click();
    return true;
}

class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(receiver);
        if (!button)
            return false;
        if (event->type() == QEvent::KeyPress)
            return enterOnButton(button, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::Shortcut) {
            // An ambiguous shortcut moves the focus between its buttons, as Qt does it.
            if (static_cast<QShortcutEvent*>(event)->isAmbiguous() || !button->isEnabled())
                return false;
            button->click();
            return true;
        }
        return false;
    }
};

}  // namespace

void installButtonKeys()
{
    static const QString name = QStringLiteral("nuvri_button_keys");
    auto* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* keys = new ButtonKeys(app);
    keys->setObjectName(name);
    app->installEventFilter(keys);
}

}  // namespace nuvri::ui
