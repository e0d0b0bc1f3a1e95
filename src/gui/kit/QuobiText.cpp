/*
 * Remembers which colour is meant, not its value: follow() looks it up in the current colour set
 * and hands it to NVRunsText, at construction, on setInk() and on scope changes.
 */
#include "gui/kit/QuobiText.h"

#include "gui/kit/NVScope.h"

namespace nv {

QuobiText::QuobiText(const QString& text, const QuobiTextStyle& style, QuobiColors::Field ink, QWidget* parent)
    : NVRunsText(text, parent), m_ink(ink)
{
    setQuobiStyle(style);
    follow();
}

void QuobiText::setInk(QuobiColors::Field ink)
{
    m_ink = ink;
    follow();
}

void QuobiText::follow()
{
    setColor(NVViewEnv::of(this).quobiColors.*m_ink);
    update();
}

bool QuobiText::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        follow();
    return NVRunsText::event(event);
}

} // namespace nv
