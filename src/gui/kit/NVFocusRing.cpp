#include "gui/kit/NVFocusRing.h"

#include "gui/design/NVColors.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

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

NVFocusRing::NVFocusRing(QWidget* target, Spec spec, std::function<QRectF()> face, QWidget* focusOf)
    : QWidget(target->parentWidget()), m_target(target), m_focusOf(focusOf ? focusOf : target), m_spec(spec),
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

QRectF NVFocusRing::faceRect() const
{
    return m_face ? m_face() : QRectF(m_target->rect());
}

void NVFocusRing::follow()
{
    if (!m_target)
        return;
    if (parentWidget() != m_target->parentWidget())
        setParent(m_target->parentWidget());
    const bool shown = m_keyboardFocus && m_focusOf && m_focusOf->hasFocus() && m_target->isVisible() && parentWidget();
    if (!shown) {
        hide();
        return;
    }
    const QRectF ring = NVSurface::focusRingRect(faceRect().translated(m_target->pos()), m_spec.width);
    setGeometry(ring.toAlignedRect());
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
            m_keyboardFocus = m_spec.anyFocus || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                || reason == Qt::ShortcutFocusReason;
            follow();
            return QWidget::eventFilter(watched, event);
        }
        case QEvent::FocusOut:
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
    const QRectF face = faceRect().translated(m_target->pos() - pos());
    // The product's focus role follows the skin's focus colour; any other colour is taken as it is.
    const bool skinFocus = !m_spec.color || *m_spec.color == NV::Role::focus;
    const QColor color = env.resolve(skinFocus ? env.palette.focus : *m_spec.color);
    NVSurface::focusRing(p, face, m_spec.radius, color, m_spec.width);
}

} // namespace nv

// Its meta-object is compiled with it, not in the kit's shared moc unit: see NVScreen.cpp.
#include "moc_NVFocusRing.cpp"
