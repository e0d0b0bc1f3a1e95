#include "gui/kit/NVFocusKeeper.h"

#include <QApplication>

namespace nv {

namespace {

// A control a layout put in but has not shown yet (Qt shows it a turn later)
// is shown now, with the containers between it and `root`; one hidden on
// purpose, such as an old control on its way out, is not a candidate.
bool showNow(QWidget* control, const QWidget* root)
{
    QList<QWidget*> chain;
    for (QWidget* w = control; w && w != root; w = w->parentWidget()) {
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
        chain.prepend(w);
    }
    for (QWidget* w : chain)
        if (w->isHidden())
            w->show();
    return true;
}

} // namespace

NVFocusKeeper::NVFocusKeeper(QWidget* root) : m_root(root)
{
    if (!root)
        return;
    m_name = heldIn(root);
    if (const QWidget* focused = QApplication::focusWidget(); focused && root->isAncestorOf(focused))
        root->setFocus(Qt::OtherFocusReason);
}

NVFocusKeeper::~NVFocusKeeper()
{
    if (!m_root || m_name.isEmpty() || !m_root->isVisible())
        return;
    for (QWidget* again : m_root->findChildren<QWidget*>(m_name)) {
        if (!again->isEnabled() || !showNow(again, m_root))
            continue;
        again->setFocus(Qt::OtherFocusReason);
        return;
    }
}

QString NVFocusKeeper::heldIn(const QWidget* root)
{
    for (const QWidget* w = QApplication::focusWidget(); w && w != root; w = w->parentWidget()) {
        if (!root->isAncestorOf(w))
            return {};
        if (!w->objectName().isEmpty())
            return w->objectName();
    }
    return {};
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
