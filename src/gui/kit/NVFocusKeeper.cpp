#include "gui/kit/NVFocusKeeper.h"

namespace nv {

NVFocusKeeper::NVFocusKeeper(QWidget* root) : m_root(root)
{
    QWidget* focused = root ? root->focusWidget() : nullptr;
    if (focused && root->isAncestorOf(focused))
        m_name = focused->objectName();
}

NVFocusKeeper::~NVFocusKeeper()
{
    if (!m_root || m_name.isEmpty())
        return;
    if (auto* again = m_root->findChild<QWidget*>(m_name); again && again->isEnabled() && again->isVisibleTo(m_root))
        again->setFocus(Qt::OtherFocusReason);
}

void nvSetEnabledInPlace(QWidget* control, bool enabled)
{
    if (!enabled && control->hasFocus())
        if (QWidget* holder = control->parentWidget())
            holder->setFocus(Qt::OtherFocusReason);
    control->setEnabled(enabled);
}

void nvDetach(QWidget* widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace nv
