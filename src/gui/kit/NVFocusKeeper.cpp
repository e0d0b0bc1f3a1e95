#include "gui/kit/NVFocusKeeper.h"

#include "gui/kit/NVFocusRing.h"

#include <QApplication>
#include <QLayout>
#include <QVariant>

#include <algorithm>
#include <optional>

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

// What a root holding the keys for a control remembers of it, while the
// root has them: its name, where it stood, and whether its keys came from the
// keyboard (the ring then shows on whatever takes them).
struct Held {
    QString name;
    QRect place;
    bool keys = false;
};
const char* const kHeld = "nvKeysHeld";

QRect placeIn(const QWidget* control, const QWidget* root)
{
    return QRect(control->mapTo(root, QPoint(0, 0)), control->size());
}

Held heldOf(const QWidget* control, const QWidget* root)
{
    return {control->objectName(), placeIn(control, root), NVFocusRing::keyboardFocus(control)};
}

void holdFor(QWidget* root, const Held& held)
{
    root->setProperty(kHeld, QVariantList{held.name, held.place, held.keys});
    if (QApplication::focusWidget() != root)
        root->setFocus(Qt::OtherFocusReason);
}

std::optional<Held> heldBy(const QWidget* root)
{
    const QVariantList v = root->property(kHeld).toList();
    if (v.size() != 3 || QApplication::focusWidget() != root)
        return std::nullopt;
    return Held{v.at(0).toString(), v.at(1).toRect(), v.at(2).toBool()};
}

void forget(QWidget* root)
{
    root->setProperty(kHeld, QVariant());
}

// The control inside `root` a person would take for the one that stood at
// `place`: of the Tab stops over that place the one covering most of it,
// else the one nearest to its centre. The new controls are shown and laid
// out first, so each lies where it will be seen.
QWidget* nearestControl(QWidget* root, const QRect& place)
{
    const auto stop = [root](QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) != 0 && !w->focusProxy() && w->isEnabled() && showNow(w, root);
    };
    QList<QWidget*> stops;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (stop(w))
            stops << w;
    // Parents before children, so each lays its children out in its final size.
    if (root->layout())
        root->layout()->activate();
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->layout() && w->isVisibleTo(root))
            w->layout()->activate();
    const QPoint centre = place.center();
    QWidget* best = nullptr;
    qint64 bestCover = 0;
    qint64 bestDistance = 0;
    for (QWidget* w : std::as_const(stops)) {
        if (!w->isVisibleTo(root))
            continue;
        const QRect r = placeIn(w, root);
        const QRect over = r.intersected(place);
        const qint64 cover = over.isEmpty() ? 0 : qint64(over.width()) * over.height();
        const qint64 dx = std::max({r.left() - centre.x(), 0, centre.x() - r.right()});
        const qint64 dy = std::max({r.top() - centre.y(), 0, centre.y() - r.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (!best || cover > bestCover || (cover == bestCover && distance < bestDistance)) {
            best = w;
            bestCover = cover;
            bestDistance = distance;
        }
    }
    return best;
}

// Gives `control` the keys, with its ring where they came from the keyboard.
void giveKeys(QWidget* control, bool keys)
{
    QWidget* taker = control;
    while (taker->focusProxy())
        taker = taker->focusProxy();
    if (keys)
        NVFocusRing::carryKeyboardFocusTo(taker);
    control->setFocus(Qt::OtherFocusReason);
    NVFocusRing::carryKeyboardFocusTo(nullptr);
}

// Gives the keys to the enabled control of the held name; holds them for it
// while it is disabled and its work may still bring it back (`waiting`); else
// gives them to what stands nearest to where it stood.
void handBack(QWidget* root, const Held& held, bool waiting)
{
    forget(root);
    bool disabled = false;
    for (QWidget* again : root->findChildren<QWidget*>(held.name)) {
        if (!showNow(again, root))
            continue;
        if (!again->isEnabled()) {
            disabled = true;
            continue;
        }
        giveKeys(again, held.keys);
        return;
    }
    if (disabled && waiting) {
        holdFor(root, held);
        return;
    }
    if (QWidget* near = nearestControl(root, held.place))
        giveKeys(near, held.keys);
}

} // namespace

NVFocusKeeper::NVFocusKeeper(QWidget* root) : m_root(root)
{
    if (!root)
        return;
    if (const std::optional<Held> held = heldBy(root)) {
        // Keys an earlier view left with the root, for a control then at work.
        m_name = held->name;
        m_place = held->place;
        m_keys = held->keys;
        return;
    }
    forget(root);
    m_name = heldIn(root);
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || !root->isAncestorOf(focused))
        return;
    for (const QWidget* w = focused; w && w != root; w = w->parentWidget())
        if (w->objectName() == m_name) {
            m_place = placeIn(w, root);
            break;
        }
    m_keys = NVFocusRing::keyboardFocus(focused);
    root->setFocus(Qt::OtherFocusReason);
}

NVFocusKeeper::~NVFocusKeeper()
{
    if (!m_root)
        return;
    tabInPlace(m_root);
    // Only while the keys are still parked here: no key press comes in between, but a caller may give them itself.
    if (m_name.isEmpty() || !m_root->isVisible() || QApplication::focusWidget() != m_root)
        return;
    handBack(m_root, {m_name, m_place, m_keys}, true);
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

void nvSetEnabledInPlace(QWidget* control, bool enabled, QWidget* card)
{
    if (!enabled && control->hasFocus()) {
        if (card && card->isAncestorOf(control) && !control->objectName().isEmpty())
            holdFor(card, heldOf(control, card));
        else if (QWidget* holder = control->parentWidget())
            holder->setFocus(Qt::OtherFocusReason);
    }
    control->setEnabled(enabled);
}

void nvSettleFocus(QWidget* card)
{
    if (!card)
        return;
    if (const std::optional<Held> held = heldBy(card))
        handBack(card, *held, false);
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
