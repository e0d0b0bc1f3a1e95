#include "gui/kit/NVFocusRing.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVKeyboardFocus.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

bool NVFocusRing::keyboardFocus(const QWidget* focused)
{
    if (!focused)
        return false;
    // The ring keeps the reason of the focus it follows, whichever widget holds it.
    for (const NVFocusRing* ring : focused->window()->findChildren<NVFocusRing*>())
        if (ring->m_focusOf == focused)
            return ring->ringShown();
    return false;
}

namespace {
QPointer<const QWidget>& carried()
{
    static QPointer<const QWidget> next;
    return next;
}
} // namespace

void NVFocusRing::carryKeyboardFocusTo(const QWidget* next)
{
    carried() = next;
}

qreal NVFocusRing::reach()
{
    return NVSurface::focusRingReach(Spec{}.width);
}

// A control made before it is laid out has no parent yet: its ring starts
// inside it, never as a window of its own (every window gets the root's
// background, which the ring would paint over the control), and moves to
// its host when it shows.
NVFocusRing::NVFocusRing(QWidget* target, Spec spec, std::function<QRectF()> face, QWidget* focusOf)
    : QWidget(target->parentWidget() ? target->parentWidget() : target), m_target(target), m_focusOf(focusOf ? focusOf : target), m_spec(spec),
      m_face(std::move(face))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    NVAccessible::install();
    hide();
    target->installEventFilter(this);
    if (m_focusOf != m_target)
        m_focusOf->installEventFilter(this);
    // A sibling of the control, so it would otherwise outlive a control
    // deleted on its own, or one that never had a parent. Later rather than
    // now: whoever deletes the control may be deleting its siblings too.
    connect(target, &QObject::destroyed, this, &QObject::deleteLater);
}

void NVFocusRing::setColor(std::optional<Color> color)
{
    m_spec.color = color;
    follow();
}

QRectF NVFocusRing::faceRect() const
{
    return m_face ? m_face() : QRectF(m_target->rect());
}

namespace {

bool isScrolledContent(const QWidget* w)
{
    const QWidget* viewport = w->parentWidget();
    const auto* area = qobject_cast<const QAbstractScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
    return area && area->viewport() == viewport;
}

} // namespace

QWidget* NVFocusRing::hostFor(const QRectF& ring) const
{
    // From the target's parent up: the first ancestor inside which nothing
    // between it and the top cuts the ring.
    QList<QWidget*> chain;
    for (QWidget* p = m_target->parentWidget(); p; p = p->parentWidget()) {
        chain << p;
        if (p->isWindow() || isScrolledContent(p))
            break;
    }
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const QRectF inHost = ring.translated(m_target->mapTo(chain[i], QPoint(0, 0)));
        bool whole = true;
        for (qsizetype j = i; j < chain.size() && whole; ++j)
            whole = QRectF(chain[j]->rect()).contains(inHost.translated(chain[i]->mapTo(chain[j], QPoint(0, 0))));
        if (whole)
            return chain[i];
    }
    return chain.isEmpty() ? nullptr : chain.last();
}

void NVFocusRing::watchBetween(QWidget* host)
{
    for (const QPointer<QWidget>& w : std::as_const(m_between))
        if (w)
            w->removeEventFilter(this);
    m_between.clear();
    if (!host)
        return;
    for (QWidget* p = m_target->parentWidget(); p && p != host; p = p->parentWidget()) {
        p->installEventFilter(this);
        m_between << p;
    }
}

void NVFocusRing::follow()
{
    if (!m_target)
        return;
    const bool shown = m_keyboardFocus && m_focusOf && m_focusOf->hasFocus() && m_target->isVisible()
        && m_target->parentWidget();
    if (!shown) {
        watchBetween(nullptr);
        hide();
        return;
    }
    const QRectF ring = NVSurface::focusRingRect(faceRect(), m_spec.width);
    QWidget* host = hostFor(ring);
    if (parentWidget() != host)
        setParent(host);
    watchBetween(host);
    setGeometry(ring.translated(m_target->mapTo(host, QPoint(0, 0))).toAlignedRect());
    raise();
    show();
    update();
}

bool NVFocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_focusOf) {
        switch (event->type()) {
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            m_keyboardFocus = m_spec.anyFocus || NVKeyboardFocus::isKeyboardReason(reason)
                || (reason == Qt::ActiveWindowFocusReason && m_keyboardWhenLeft)
                || (carried() && carried() == m_focusOf);
            m_keyboardWhenLeft = false;
            follow();
            return QWidget::eventFilter(watched, event);
        }
        case QEvent::FocusOut:
            m_keyboardWhenLeft = m_keyboardFocus
                && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
            m_keyboardFocus = false;
            follow();
            return QWidget::eventFilter(watched, event);
        case QEvent::MouseButtonPress:
            if (!m_spec.anyFocus) {
                // Pointing at a control hides the ring, as focus from a click never shows one.
                m_keyboardFocus = false;
                follow();
            }
            return QWidget::eventFilter(watched, event);
        default: break;
        }
    }
    const bool between = std::any_of(m_between.cbegin(), m_between.cend(),
                                     [watched](const QPointer<QWidget>& w) { return w == watched; });
    if (between && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        follow();
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            follow();
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NVFocusRing::paintEvent(QPaintEvent*)
{
    if (!m_target)
        return;
    const NVViewEnv env = NVViewEnv::of(m_target);
    QPainter p(this);
    const QRectF face = faceRect().translated(m_target->mapTo(parentWidget(), QPoint(0, 0)) - pos());
    // The product's focus role follows the skin's focus colour; any other colour is taken as it is.
    const bool skinFocus = !m_spec.color || *m_spec.color == NV::Role::focus;
    const QColor color = env.resolve(skinFocus ? env.palette.focus : *m_spec.color);
    NVSurface::focusRing(p, face, m_spec.radius, color, m_spec.width);
}

} // namespace nv

// Its meta-object is compiled with it, not in the kit's shared moc unit: see NVScreen.cpp.
#include "moc_NVFocusRing.cpp"
