/*
 * Draws a faint full circle, an arc for a share of it and a number in the middle. m_fraction holds
 * the value last asked for, while m_drawn is the share on screen, which a glide may still be
 * moving towards it. Stroke, inset, number style and arc colour come in two looks, chosen by
 * isLarge() from the size.
 */
#include "gui/kit/V3Ring.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Theme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

// The first share is drawn at once; only later changes through setValues() can glide.
V3Ring::V3Ring(int digit, double fraction, qreal size, QWidget* parent)
    : QWidget(parent), m_digit(digit), m_fraction(fraction), m_size(size), m_drawn(shownFraction(fraction))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(int(std::round(size)), int(std::round(size)));
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_drawn = value.toDouble();
        update();
    });
}

// The large look scales from a size of 92: there the line is 9 and the inset 4.5, leaving a circle
// 92 - 9 - 9 = 74 across.
qreal V3Ring::lineWidth(qreal size) { return isLarge(size) ? std::round(9 * size / 92) : 5; }

qreal V3Ring::inset(qreal size) { return isLarge(size) ? lineWidth(size) / 2 : 0; }

// NaN is caught first because clamp would let it through; it counts as a full ring.
double V3Ring::shownFraction(double fraction) { return std::isnan(fraction) ? 1 : std::clamp(fraction, 0.0, 1.0); }

// Zero and negative digits give an empty text, and the paint then draws no number.
QString V3Ring::digitText(int digit) { return digit >= 1 ? QString::number(digit) : QString(); }

QuobiTextStyle V3Ring::numberStyle(qreal size)
{
    if (!isLarge(size))
        return QuobiTokens::Typography::numberLg;
    return QuobiTextStyle{QuobiFontRole::display, 700, std::round(34 * size / 92), 1.0, 0, true, false,
                          QuobiLineRole::fixed, FontTextStyle::title, 1.0, std::nullopt};
}

void V3Ring::setValues(int digit, double fraction, std::optional<Animation> motion)
{
    if (digit == m_digit && fraction == m_fraction)
        return;
    m_digit = digit;
    m_fraction = fraction;
    const double to = shownFraction(fraction);
    // A new glide starts from the share on screen, so interrupting an earlier one causes no jump.
    if (motion && motion->msecs() > 0 && to != m_drawn) {
        m_glide.stop();
        motion->applyTo(m_glide);
        m_glide.setStartValue(m_drawn);
        m_glide.setEndValue(to);
        m_glide.start();
    } else if (m_glide.state() == QAbstractAnimation::Running) {
        // Without a motion of its own, a change during a glide only moves the goal and lets the
        // glide finish.
        m_glide.setEndValue(to);
    } else {
        m_drawn = to;
    }
    // Needed even when the share stays put, since the digit may have changed.
    update();
}

QSize V3Ring::sizeHint() const { return {int(std::round(m_size)), int(std::round(m_size))}; }

void V3Ring::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const bool large = isLarge(m_size);
    const qreal line = lineWidth(m_size);
    const QRectF box = QRectF(0, 0, m_size, m_size).adjusted(inset(m_size), inset(m_size), -inset(m_size), -inset(m_size));
    // The stroke is centred on the circle, which runs half a line inside the box.
    const QRectF circle = box.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    QColor track = env.resolve(QuobiTokens::Notice::ink);
    // Multiplies the colour's own alpha instead of replacing it, so a translucent ink stays in
    // proportion.
    track.setAlphaF(float(track.alphaF() * (large ? 0.15 : 0.2)));
    QPen pen(track, line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.drawEllipse(circle);

    const double share = m_drawn;
    // At zero a round-capped arc could still leave a dot. A share of 0.25 spans -1440 sixteenths,
    // a quarter turn clockwise.
    if (share > 0) {
        pen.setColor(env.resolve(large ? QuobiTokens::Notice::badge : QuobiTokens::Notice::ink));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        // From the top, clockwise (Qt's angles run counter-clockwise, in sixteenths).
        p.drawArc(circle, 90 * 16, -int(std::round(share * 360 * 16)));
    }

    const QString number = digitText(m_digit);
    if (!number.isEmpty()) {
        const TypeLayout laid(number, v3Setting(numberStyle(m_size), this));
        p.setPen(env.resolve(QuobiTokens::Notice::ink));
        laid.draw(p, box.center() - QPointF(laid.size().width() / 2, laid.size().height() / 2));
    }
}

} // namespace nv
