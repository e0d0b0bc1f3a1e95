/*
 * Holds a switch's state twice: m_on changes at once, while m_position runs after it from 0 to 1
 * and is what gets painted. setOn() starts the animation, whose every value lands in m_position
 * and asks the host to repaint. The host's own painting then calls paint(), which draws both the
 * track colour and the knob from that one number.
 */
#include "gui/kit/QuobiSwitchTrack.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVShapes.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>
#include <QWidget>

namespace nv {

namespace {
// Blends each channel, alpha included: t = 0 gives a, t = 1 gives b, and halfway between 0.2 and
// 0.6 lies 0.4.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    const auto lerp = [t](float x, float y) { return x + (y - x) * float(t); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                            lerp(a.alphaF(), b.alphaF()));
}
} // namespace

QuobiSwitchTrack::QuobiSwitchTrack(QWidget* host)
    : QObject(host), m_host(host)
{
    connect(&m_move, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_position = v.toReal();
        if (m_host)
            m_host->update();
    });
}

void QuobiSwitchTrack::setOn(bool on, bool reduceMotion)
{
    const qreal target = on ? 1 : 0;
    m_on = on;
    // The old run is stopped first, so it cannot write to m_position after the knob has been
    // placed at its end.
    m_move.stop();
    if (reduceMotion || m_position == target) {
        m_position = target;
        if (m_host)
            m_host->update();
        return;
    }
    // A switch turned back midway starts from where the knob is: at 0.3 on its way on, it glides
    // from 0.3 to 0 without a jump.
    m_move.setStartValue(m_position);
    m_move.setEndValue(target);
    QuobiTokens::Easing::ease(QuobiTokens::Duration::quick).applyTo(m_move);
    m_move.start();
}

// In a frame 60 by 40 the 50 by 30 track starts at (5, 5); a frame smaller than the track is
// overhung evenly on both sides.
QRectF QuobiSwitchTrack::trackIn(const QRectF& frame)
{
    return QRectF(frame.center() - QPointF(kWidth / 2, kHeight / 2), QSizeF(kWidth, kHeight));
}

void QuobiSwitchTrack::paint(QPainter& p, const QRectF& frame, const NVViewEnv& env) const
{
    paint(p, frame, m_position, env);
}

void QuobiSwitchTrack::paint(QPainter& p, const QRectF& frame, qreal position, const NVViewEnv& env)
{
    const QRectF track = trackIn(frame);
    // The off colour comes from the free world's set whatever world the screen shows.
    const QColor off = env.resolve(QuobiColors::free.track);
    const QColor on = env.resolve(QuobiTokens::Palette::leaf);
    NVSurface::fill(p, track, QuobiTokens::Radius::pill, mix(off, on, position));

    // Leading and trailing follow the layout direction.
    const qreal inset = (kHeight - kKnob) / 2;
    // What the knob can move while keeping the same inset at both ends as above and below it.
    const qreal travel = kWidth - kKnob - 2 * inset;
    const qreal fromLeft = env.direction == Qt::RightToLeft ? 1 - position : position;
    const QRectF knob(track.left() + inset + travel * fromLeft, track.top() + inset, kKnob, kKnob);
    // The shadow is painted first so that the knob covers its middle.
    NVSurface::dropShadow(p, knob, kKnob / 2, QuobiTokens::Shadow::knob, env.scheme());
    NVSurface::fill(p, knob, kKnob / 2, env.resolve(QuobiTokens::Fixed::white));
}

} // namespace nv
