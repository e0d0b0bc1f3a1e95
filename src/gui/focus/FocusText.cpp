/*
 * All styling goes through apply, which sets the font and the palette from the stored style,
 * weight and ink. The setters store a value and call it, and event calls it again when the
 * surroundings change.
 */
#include "gui/focus/FocusText.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/V3Theme.h"

#include <QEvent>

namespace nv {

// An ink left out becomes the set's `ink`, so m_ink is never empty. It names a field of the colour
// set, not a colour, and is looked up again at each apply.
FocusText::FocusText(const QString& text, const QuobiTextStyle& style, std::optional<QuobiColors::Field> ink,
                     bool wrap, QWidget* parent)
    : QLabel(parent), m_style(style), m_ink(ink ? ink : std::optional<QuobiColors::Field>(&QuobiColors::ink))
{
    setTextFormat(Qt::PlainText);
    setForegroundRole(QPalette::WindowText);
    setWordWrap(wrap);
    setText(text);
    setAccessibleName(text);
    apply();
}

void FocusText::setInk(std::optional<QuobiColors::Field> ink)
{
    m_ink = ink ? ink : std::optional<QuobiColors::Field>(&QuobiColors::ink);
    apply();
}

void FocusText::setFixedInk(std::optional<Color> ink)
{
    m_fixed = ink;
    apply();
}

void FocusText::setWeight(std::optional<int> weight)
{
    m_weight = weight;
    apply();
}

QColor FocusText::inkColor() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    // A fixed colour wins over the ink, which stays stored and returns once the fixed one is
    // cleared.
    if (m_fixed)
        return env.resolve(*m_fixed);
    return m_ink ? env.resolve(env.quobiColors.*(*m_ink)) : palette().color(QPalette::WindowText);
}

bool FocusText::event(QEvent* event)
{
    // The appearance comes from the parents, so it is read again when the label gets a new parent
    // or is shown.
    if (NVScope::isChange(this, event) || event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
        apply();
    return QLabel::event(event);
}

void FocusText::apply()
{
    // Setting the font or the palette sends change events back into event, which would otherwise
    // call this without end.
    if (m_applying)
        return;
    m_applying = true;
    TypeSetting setting = v3Setting(m_style, this);
    if (m_weight)
        setting.weight = *m_weight;
    setFont(setting.font());
    if (m_ink) {
        // Inside a button a label would draw in the button's text role.
        QPalette pal = palette();
        const QColor ink = inkColor();
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(role, ink);
        setPalette(pal);
    }
    m_applying = false;
}

} // namespace nv
