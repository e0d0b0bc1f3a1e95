#include "gui/kit/NVPressMotion.h"

#include "gui/kit/NVScope.h"

#include <QAbstractButton>

namespace nv {

NVPressMotion::NVPressMotion(QAbstractButton* button, Spec spec)
    : QObject(button), m_button(button), m_spec(spec)
{
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_offset = v.toReal();
        if (m_button)
            m_button->update();
        Q_EMIT moved();
    });
    connect(button, &QAbstractButton::pressed, this, &NVPressMotion::follow);
    connect(button, &QAbstractButton::released, this, &NVPressMotion::follow);
    button->installEventFilter(this);
}

void NVPressMotion::setDepth(qreal depth)
{
    m_spec.depth = depth;
    follow();
}

void NVPressMotion::follow()
{
    if (!m_button)
        return;
    const bool reduced = NVViewEnv::of(m_button).reduceMotion;
    const bool reduce = m_spec.stillUnderReducedMotion && reduced;
    const bool jump = reduced && !m_spec.glideUnderReducedMotion;
    const qreal target = m_button->isDown() && m_button->isEnabled() && !reduce ? m_spec.depth : 0;
    m_glide.stop();
    if (reduce || jump || target == m_offset) {
        m_offset = target;
        m_button->update();
        Q_EMIT moved();
        return;
    }
    m_glide.setStartValue(m_offset);
    m_glide.setEndValue(target);
    m_spec.animation.applyTo(m_glide);
    m_glide.start();
}

bool NVPressMotion::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as plain objects: while the button is being destroyed it is no
    // longer a button, and casting it to one would be undefined.
    if (event->type() == QEvent::EnabledChange && watched == parent())
        follow();
    return QObject::eventFilter(watched, event);
}

} // namespace nv

// Its meta-object is compiled with it, not in the kit's shared moc unit: see NVScreen.cpp.
#include "moc_NVPressMotion.cpp"
