/*
 * Ties Return and Enter, or Escape, to a button for as long as the focus is inside a given scope.
 * The action belongs to the button but its shortcuts belong to the scope, so either side may go
 * first; guarded pointers and the destructor cover both orders.
 */
#include "gui/onboarding/NVKeyAction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcut>

namespace nv {

NVKeyAction::NVKeyAction(Kind kind, QAbstractButton* button, QWidget* scope, bool on)
    : QObject(button), m_button(button), m_on(on)
{
    // Return and the keypad's Enter are different keys in Qt, so the default action needs a
    // shortcut for each.
    const QList<QKeySequence> keys = kind == Kind::defaultAction
        ? QList<QKeySequence>{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}
        : QList<QKeySequence>{QKeySequence(Qt::Key_Escape)};
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, scope);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        shortcut->setEnabled(on);
        connect(shortcut, &QShortcut::activated, this, [this, kind, scope = QPointer<QWidget>(scope)] {
            if (!m_on || !m_button)
                return;
            // Return on another focused button presses that one, as a keyboard user expects.
            auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            // Applies to Return and Enter only, and only to an enabled button inside the scope;
            // Escape goes to its own button wherever the focus is.
            if (kind == Kind::defaultAction && focused && focused != m_button && scope && scope->isAncestorOf(focused)
                && focused->isEnabled()) {
                focused->click();
                return;
            }
            // The visibility test is needed because click() also works on a hidden button.
            if (m_button->isEnabled() && m_button->isVisible())
                m_button->click();
        });
        m_shortcuts << shortcut;
    }
}

NVKeyAction::~NVKeyAction()
{
    // Shortcuts already deleted with the scope read as null here, and deleting null does nothing.
    for (const QPointer<QShortcut>& s : std::as_const(m_shortcuts))
        delete s.data();
}

void NVKeyAction::setOn(bool on)
{
    m_on = on;
    for (const QPointer<QShortcut>& s : std::as_const(m_shortcuts))
        if (s)
            s->setEnabled(on);
}

NVKeyAction* nvDefaultActionIf(QAbstractButton* button, QWidget* scope, bool on)
{
    return new NVKeyAction(NVKeyAction::Kind::defaultAction, button, scope, on);
}

NVKeyAction* nvCancelActionIf(QAbstractButton* button, QWidget* scope, bool on)
{
    return new NVKeyAction(NVKeyAction::Kind::cancelAction, button, scope, on);
}

} // namespace nv
