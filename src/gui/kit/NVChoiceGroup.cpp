/*
 * Keeps one selected value in step with a row of buttons and turns clicks and keys into choices.
 * Clicks, arrows and Return end in pick(), which stores the value through setSelection() and then
 * reports it as the user's choice. A caller's setSelection() reports only a change. After a new
 * selection or a new set of buttons, follow() refreshes the chosen look and the tab stop.
 */
#include "gui/kit/NVChoiceGroup.h"

#include "gui/kit/NVChoiceButton.h"

#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace nv {

NVChoiceGroup::NVChoiceGroup(QObject* parent)
    : QObject(parent)
{
}

void NVChoiceGroup::setButtons(const QList<NVChoiceButton*>& buttons, const QList<QVariant>& values)
{
    // The buttons handed over before are let go, and must still exist.
    for (NVChoiceButton* b : std::as_const(m_buttons)) {
        // Without this, a button handed over again would be connected twice and report each click
        // twice.
        b->removeEventFilter(this);
        disconnect(b, nullptr, this, nullptr);
    }
    m_buttons = buttons;
    m_values = values;
    // Values pair with buttons by index, so there must be at least one value per button.
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        NVChoiceButton* b = m_buttons.at(i);
        b->installEventFilter(this);
        connect(b, &QAbstractButton::clicked, this, [this, b] { pick(m_buttons.indexOf(b)); });
    }
    follow();
}

void NVChoiceGroup::setSelection(const QVariant& value)
{
    if (value == m_selection)
        return;
    m_selection = value;
    // The buttons are updated before the signal, so listeners find them already matching the
    // selection.
    follow();
    Q_EMIT selectionChanged(value);
}

void NVChoiceGroup::pick(qsizetype index)
{
    if (index < 0 || index >= m_values.size())
        return;
    const QVariant value = m_values.at(index);
    setSelection(value);
    Q_EMIT picked(value);
}

void NVChoiceGroup::follow()
{
    // Every button holding the chosen value looks chosen; the first of them is the tab stop.
    qsizetype stop = -1;
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        const bool chosen = m_selection.isValid() && m_values.at(i) == m_selection;
        m_buttons.at(i)->setSelected(chosen);
        if (chosen && stop < 0)
            stop = i;
    }
    if (stop < 0)
        stop = 0;
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool NVChoiceGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* button = qobject_cast<NVChoiceButton*>(watched);
    const qsizetype at = m_buttons.indexOf(button);
    // Anything but a listed button casts to null, is not found and leaves here before it is used.
    if (at < 0 || !button->isEnabled())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool rtl = button->layoutDirection() == Qt::RightToLeft;
    qsizetype to = -1;
    switch (key->key()) {
    // Left and Right follow the screen: from index 1, Left goes to 0, or to 2 in a right-to-left
    // layout.
    case Qt::Key_Left: to = rtl ? at + 1 : at - 1; break;
    case Qt::Key_Right: to = rtl ? at - 1 : at + 1; break;
    case Qt::Key_Up: to = at - 1; break;
    case Qt::Key_Down: to = at + 1; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = m_buttons.size() - 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pick(at);
        return true;
    default: return false; // Space presses the button itself
    }
    // The ends do not wrap: Right on the last of three gives 3, clamped to 2, so nothing is picked
    // but the key is still consumed.
    to = std::clamp<qsizetype>(to, 0, m_buttons.size() - 1);
    if (to != at) {
        m_buttons.at(to)->setFocus(Qt::TabFocusReason);
        pick(to);
    }
    return true;
}

} // namespace nv
