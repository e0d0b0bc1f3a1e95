/*
 * Draws a checkable row whose state lives in QAbstractButton and whose track is painted by a
 * helper object. A change of the checked state reaches that helper through the toggled()
 * connection, and paintEvent has it draw itself beside the label. Measuring and painting share
 * labelRoom() and one type setting, so the height given to a layout fits the lines drawn; change
 * them together.
 */
#include "gui/kit/NVSwitch.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiSwitchTrack.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {
TypeSetting switchLabelSetting(const NVViewEnv& env)
{
    return NVTypeModifier{NV::Typography::bodyDesktop}.setting(env.textSize, env.interfaceScript);
}
} // namespace

NVSwitch::NVSwitch(const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_track(new QuobiSwitchTrack(this))
{
    // Checkable before anything asks, so assistive technologies meet a check box.
    setCheckable(true);
    setText(label);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // Chosen once, from the constructor's label: without one the row keeps to the track's size.
    setSizePolicy(label.isEmpty() ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The ring takes a callback, not a rectangle, because trackRect() moves with the widget's size
    // and layout direction.
    m_ring = new NVFocusRing(this, {NV::Role::focus, kRingWidth, kRingRadius}, [this] { return trackRect(); });
    connect(this, &QAbstractButton::toggled, this,
            // Not yet on screen there is nothing to watch glide.
            [this](bool on) { m_track->setOn(on, NVViewEnv::of(this).reduceMotion || !isVisible()); });
}

qreal NVSwitch::knobPosition() const { return m_track->position(); }

bool NVSwitch::focusRingShown() const { return m_ring->ringShown() && hasFocus(); }

QRectF NVSwitch::trackRect() const
{
    const qreal w = QuobiSwitchTrack::kWidth;
    const qreal x = layoutDirection() == Qt::RightToLeft ? 0 : width() - w;
    return QRectF(x, (height() - QuobiSwitchTrack::kHeight) / 2, w, QuobiSwitchTrack::kHeight);
}

qreal NVSwitch::labelRoom(qreal width) const
{
    // Besides the track this takes off 2 * 12 + 8 = 32, and it stops at 0 in a row too narrow for
    // them.
    return std::max<qreal>(0, width - QuobiSwitchTrack::kWidth - 2 * kGap - kMinSpace);
}

QSizeF NVSwitch::labelSize(const NVViewEnv& env, qreal width) const
{
    if (text().isEmpty())
        return {};
    return TypeLayout(text(), switchLabelSetting(env), width).size();
}

QSize NVSwitch::sizeHint() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QSizeF label = labelSize(env, -1);
    if (text().isEmpty())
        return QSizeF(QuobiSwitchTrack::kWidth, QuobiSwitchTrack::kHeight).toSize();
    // A point to spare, so the measured label never wraps when laid out again at that width.
    const qreal w = label.width() + 1 + 2 * kGap + kMinSpace + QuobiSwitchTrack::kWidth;
    // labelRoom() takes off again all that was added except the spare point, so a label measured
    // at 100 gets at least 101.
    return QSize(int(std::ceil(w)), int(std::ceil(std::max(label.height(), QuobiSwitchTrack::kHeight))));
}

QSize NVSwitch::minimumSizeHint() const
{
    if (text().isEmpty())
        return sizeHint();
    // The label wraps rather than pushing the track out.
    const int w = int(QuobiSwitchTrack::kWidth * 3);
    return {w, heightForWidth(w)};
}

bool NVSwitch::hasHeightForWidth() const { return !text().isEmpty(); }

int NVSwitch::heightForWidth(int width) const
{
    const QSizeF label = labelSize(NVViewEnv::of(this), labelRoom(width));
    return int(std::ceil(std::max(label.height(), QuobiSwitchTrack::kHeight)));
}

void NVSwitch::paintEvent(QPaintEvent*)
{
    NVViewEnv env = NVViewEnv::of(this);
    // The track gets the widget's own direction, the one trackRect() and the label go by.
    env.direction = layoutDirection();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled())
        p.setOpacity(kDisabledOpacity);
    m_track->paint(p, trackRect(), env);
    if (text().isEmpty())
        return;
    const qreal room = labelRoom(width());
    const Qt::Alignment align = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    const TypeLayout label(text(), switchLabelSetting(env), room, align, layoutDirection());
    // Right to left, the track sits at 0, so the label's block ends at the right edge instead.
    const qreal x = layoutDirection() == Qt::RightToLeft ? width() - room : 0;
    p.setPen(env[NVRoleKey::text]);
    label.draw(p, QPointF(x, (height() - label.size().height()) / 2));
}

bool NVSwitch::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QAbstractButton::event(event);
}

void NVSwitch::changeEvent(QEvent* event)
{
    // Neither enters the size hints, so a repaint is enough.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace nv
