/*
 * Wraps a face widget in a pressable, giving the layout the face's own measurements and painting
 * nothing itself. With sinking on, the press motion reports each step through moved(), and
 * placeFace() shifts the face by the current offset. The face lies in a layout, so its position
 * has two writers, and placeFace() must have the last word.
 */
#include "gui/kit/QuobiTapButton.h"

#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiPressStyle.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace nv {

QuobiTapButton::QuobiTapButton(QWidget* face, qreal ringRadius, QWidget* parent)
    : NVPressable(parent), m_face(face)
{
    face->setParent(this);
    nvVStack(0, {}, this)->addWidget(face);
    // Clicks pass through the face to the button beneath it.
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* child : face->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(face->sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    new NVFocusRing(this, {std::nullopt, 2, ringRadius});
}

QSize QuobiTapButton::sizeHint() const
{
    // A minimum set on the face counts too: a hint of 200 by 40 with a minimum height of 56 gives
    // 200 by 56.
    return m_face->sizeHint().expandedTo(m_face->minimumSize());
}

QSize QuobiTapButton::minimumSizeHint() const
{
    return m_face->minimumSizeHint().expandedTo(m_face->minimumSize());
}

bool QuobiTapButton::hasHeightForWidth() const
{
    return m_face->hasHeightForWidth();
}

int QuobiTapButton::heightForWidth(int width) const
{
    return std::max(m_face->heightForWidth(width), m_face->minimumHeight());
}

void QuobiTapButton::setSinks(bool sinks)
{
    // Asking for the state it already has does nothing, so there is never a second motion or
    // connection.
    if (sinks == (m_press != nullptr))
        return;
    if (!sinks) {
        delete m_press;
        // Cleared before placeFace(), which reads the offset through sunk() and now gets 0, so a
        // face caught mid-press returns to the top.
        m_press = nullptr;
        placeFace();
        return;
    }
    m_press = QuobiPressStyle::apply(this);
    connect(m_press, &NVPressMotion::moved, this, &QuobiTapButton::placeFace);
}

qreal QuobiTapButton::sunk() const
{
    return m_press ? m_press->offset() : 0;
}

void QuobiTapButton::resizeEvent(QResizeEvent* event)
{
    // The layout has by now put the face back at the top, so a held press is applied again.
    NVPressable::resizeEvent(event);
    placeFace();
}

void QuobiTapButton::placeFace()
{
    // The layout puts the face at the top; a press moves it down, keeping its size.
    m_face->move(0, int(std::lround(sunk())));
}

} // namespace nv
