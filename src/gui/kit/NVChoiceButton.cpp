/*
 * The shared base of the choice buttons keeps the chosen flag and passes it on to painting and to
 * assistive technologies.
 */
#include "gui/kit/NVChoiceButton.h"

#include "gui/design/NVColors.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"

namespace nv {

NVChoiceButton::NVChoiceButton(qreal cornerRadius, QWidget* parent)
    : QAbstractButton(parent)
{
    NVAccessible::install();
    setAttribute(Qt::WA_TranslucentBackground);
    m_ring = new NVFocusRing(this, {NV::Role::focus, kRingWidth, cornerRadius});
}

bool NVChoiceButton::focusRingShown() const { return m_ring->ringShown() && hasFocus(); }

void NVChoiceButton::setSelected(bool selected)
{
    // NVChoiceGroup sets this on every button at each change, so unchanged ones neither repaint
    // nor announce.
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
    NVAccessible::checkedChanged(this);
}

void NVChoiceButton::addAccessibleState(QAccessible::State& state) const
{
    state.checkable = true;
    state.checked = m_selected;
}

bool NVChoiceButton::event(QEvent* event)
{
    // The size hint may depend on the scope, so layouts are made to ask again.
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QAbstractButton::event(event);
}

} // namespace nv
