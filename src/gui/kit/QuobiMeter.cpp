/*
 * Draws a capsule track and over it a fill as wide as fillWidth() says. The fraction is stored as
 * handed in, even out of range; fillWidth() and accessibleValue() each limit it for themselves.
 * The accessible name decides what screen readers get: without one the meter reports itself
 * invisible and setFraction() announces nothing.
 */
#include "gui/kit/QuobiMeter.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

QuobiMeter::QuobiMeter(double fraction, Tone tone, qreal height, QWidget* parent)
    : QWidget(parent), m_fraction(fraction), m_tone(tone), m_height(height)
{
    NVAccessible::install();
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void QuobiMeter::setFraction(double fraction)
{
    if (fraction == m_fraction)
        return;
    m_fraction = fraction;
    update();
    if (!accessibleName().isEmpty())
        NVAccessible::valueChanged(this, accessibleValue());
}

void QuobiMeter::setTone(Tone tone)
{
    m_tone = tone;
    update();
}

qreal QuobiMeter::fillWidth(double fraction, qreal width, qreal height)
{
    // Negated on purpose: comparisons with NaN are false, so a test for `fraction <= 0` would let
    // it through.
    if (!(fraction > 0))
        return 0; // none, negative or not a number
    const qreal w = fraction >= 1 ? width : width * fraction;
    // On a track 200 wide and 8 high, 0.01 gives 2 and is raised to 8, 0.5 gives 100, and 1.7
    // stops at 200.
    return std::max(w, height);
}

QColor QuobiMeter::fillColor(Tone tone, const NVViewEnv& env)
{
    namespace P = QuobiTokens::Palette;
    switch (tone) {
    case Tone::accent: return env.resolve(env.palette.accent);
    case Tone::gold: return env.resolve(P::gold);
    case Tone::danger: return env.resolve(P::danger);
    case Tone::violet: return env.resolve(P::violet);
    case Tone::quiet: return env[NVRoleKey::hairline];
    }
    return {};
}

QSize QuobiMeter::sizeHint() const { return QSizeF(m_height * 10, m_height).toSize(); }

QSize QuobiMeter::minimumSizeHint() const { return QSizeF(0, m_height).toSize(); }

QString QuobiMeter::accessibleValue() const
{
    // Tested first because std::clamp would pass a NaN on to the rounding. 0.256 reads as 26
    // percent and 1.7 as 100.
    const double shown = std::isfinite(m_fraction) ? std::clamp(m_fraction, 0.0, 1.0) : 0.0;
    return QLocale().toString(qRound(shown * 100)) + QLocale().percent();
}

void QuobiMeter::addAccessibleState(QAccessible::State& state) const
{
    if (accessibleName().isEmpty())
        state.invisible = true;
}

void QuobiMeter::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    const qreal h = m_height;
    const QRectF track(0, (height() - h) / 2, width(), h);
    // The empty track comes from the free world's set whatever world the screen shows.
    NVSurface::fill(p, track, QuobiTokens::Radius::pill, env.resolve(QuobiColors::free.track));
    const qreal w = fillWidth(m_fraction, width(), h);
    if (w <= 0)
        return;
    // Right to left, the fill ends at the right edge: 50 wide on a track of 200 starts at 150.
    const qreal x = layoutDirection() == Qt::RightToLeft ? width() - w : 0;
    NVSurface::fill(p, QRectF(x, track.top(), w, h), QuobiTokens::Radius::pill, fillColor(m_tone, env));
}

} // namespace nv
