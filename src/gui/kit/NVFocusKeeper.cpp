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

// Qt puts a control made after its window at the end of the window's Tab
// order, so a view built afresh would be reached last, after the page's
// foot. Its widgets go back to the view's own place, after the last Tab stop
// before it, in the order they had among themselves. All of them move, not
// only the stops: a field that hands its focus to its editor is reached
// where it stands, and Qt keeps it in front of its own children. Qt moves
// only a widget with a focus policy and no proxy, so each takes that form
// while they move.
void tabInPlace(QWidget* root)
{
    QWidget* window = root->window();
    if (window == root)
        return;
    struct Moved {
        QWidget* widget;
        QWidget* proxy;
        Qt::FocusPolicy policy;
    };
    QList<Moved> moved;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (root->isAncestorOf(w))
            moved.append({w, w->focusProxy(), w->focusPolicy()});
    const auto stop = [](const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0 && !w->focusProxy(); };
    QWidget* before = root->previousInFocusChain();
    while (before && before != window && (!stop(before) || root->isAncestorOf(before)))
        before = before->previousInFocusChain();
    if (!before || before == window)
        return;
    for (const Moved& m : std::as_const(moved)) {
        m.widget->setFocusProxy(nullptr);
        m.widget->setFocusPolicy(Qt::TabFocus);
    }
    for (const Moved& m : std::as_const(moved)) {
        QWidget::setTabOrder(before, m.widget);
        before = m.widget;
    }
    for (const Moved& m : std::as_const(moved)) {
        m.widget->setFocusPolicy(m.policy);
        m.widget->setFocusProxy(m.proxy);
    }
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
    if (!m_root)
        return;
    tabInPlace(m_root);
    if (m_name.isEmpty() || !m_root->isVisible())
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
