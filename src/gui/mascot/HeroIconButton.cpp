/*
 * Draws the button and works out its symbol's turn from the clock at each paint, so no animated
 * value is stored. setSpin() records where the turn starts and when, angle() derives the present
 * position from that, and SceneFrames runs while the spring has not settled.
 */
#include "gui/mascot/HeroIconButton.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVSymbols.h"
#include "gui/mascot/SceneFrames.h"
#include "gui/mascot/SceneMotion.h"

#include <QPainter>
#include <QPainterPath>

namespace nv {

namespace {

// The spin's spring: a quick turn with a small overshoot.
constexpr SceneSpring kSpinSpring{0.55, 0.7};

} // namespace

HeroIconButton::HeroIconButton(const QString& symbol, const QuobiWords& label, const QString& id,
                               std::function<double()> now, QWidget* parent)
    : SceneRoundButton(kSide, label, id, parent), m_symbol(symbol), m_now(std::move(now))
{
    m_frames = new SceneFrames(this, [this] { return !reduceMotion() && m_now() - m_start < kSpinSpring.settle(); });
}

void HeroIconButton::setSymbol(const QString& symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    update();
}

bool HeroIconButton::reduceMotion() const
{
    return NVViewEnv::of(this).reduceMotion;
}

void HeroIconButton::setSpin(int spin)
{
    if (spin == m_spin)
        return;
    // The turn starts from wherever the symbol is, so quick presses add up smoothly.
    m_from = angle();
    // angle() reads m_spin and m_start, so the starting angle above has to be taken before either
    // is overwritten.
    m_spin = spin;
    m_start = m_now();
    m_frames->follow();
}

bool HeroIconButton::spinning() const
{
    return m_frames->running();
}

double HeroIconButton::angle() const
{
    // Zero looks the same as any number of full turns, so a still symbol is upright whatever the
    // count.
    if (reduceMotion())
        return 0;
    const double target = m_spin * 360.0;
    // A spring factor of 1 gives m_from and 0 gives the target. From 0 with one spin, a factor of
    // 0.5 gives 360 - 180 = 180 degrees; a second press then runs from 180 to 720.
    return target + (m_from - target) * kSpinSpring.at(m_now() - m_start);
}

void HeroIconButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(0, 0, kSide, kSide);
    p.setPen(Qt::NoPen);
    p.setBrush(env.resolve(c.surface));
    p.drawEllipse(disc);
    // Stroked inside its edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(env.resolve(c.line), kRing));
    // Half the 1.5 pen is 0.75, so with this inset the ring covers the outer 1.5 of the disc and
    // is not cut off at the widget's edge.
    p.drawEllipse(disc.adjusted(kRing / 2, kRing / 2, -kRing / 2, -kRing / 2));
    // The origin moves to the centre first, so the symbol turns about its own middle.
    p.translate(disc.center());
    p.rotate(angle());
    NVSymbols::paint(p, m_symbol, QRectF(-kSymbol / 2, -kSymbol / 2, kSymbol, kSymbol), env.resolve(c.ink),
                     NVSymbols::Weight::semibold);
}

} // namespace nv
