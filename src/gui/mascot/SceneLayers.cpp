/*
 * Geometry and painting helpers whose results depend on their arguments alone, except for
 * sharedSeconds(), which reads the system clock. Since the motes are recomputed from an index and
 * a time, no particle list has to be kept or advanced, and skipped frames do no harm.
 */
#include "gui/mascot/SceneLayers.h"

#include "gui/mascot/SceneMotion.h"

#include <QDateTime>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace nv::SceneLayers {

// QTransform applies the call made last to a point first, so the code reads in reverse: scale,
// turn, rotation, offset. With an anchor of (0.5, 1) and a size of 100 by 80, the point (50, 80)
// stays put under scaling and rotation.
void apply(QTransform& t, const SceneTransform& s, QPointF anchor, QSizeF size)
{
    const QPointF a(anchor.x() * size.width(), anchor.y() * size.height());
    const QPointF c(size.width() / 2, size.height() / 2);
    t.translate(s.dx, s.dy);
    t.translate(a.x(), a.y());
    t.rotate(s.rotation);
    t.translate(-a.x(), -a.y());
    if (s.turn != 0) {
        // A turn about the vertical axis through the middle, in perspective: the near edge grows, the far one shrinks.
        t.translate(c.x(), c.y());
        t.rotate(s.turn, Qt::YAxis);
        t.translate(-c.x(), -c.y());
    }
    t.translate(a.x(), a.y());
    t.scale(s.sx, s.sy);
    t.translate(-a.x(), -a.y());
}

// The bottom edge starts level with the tip. For a tip at (90, 50), side 1, size 40 by 20 and
// bounds from 0 to 100, x is pulled back from 90 to 60 and y stays 30.
QRectF bubbleRect(QPointF tip, int side, QSizeF size, const QRectF& bounds)
{
    double x = side >= 1 ? tip.x() : tip.x() - size.width();
    double y = tip.y() - size.height();
    x = std::min(std::max(x, bounds.left()), bounds.right() - size.width());
    y = std::min(std::max(y, bounds.top()), bounds.bottom() - size.height());
    return {QPointF(x, y), size};
}

double sharedSeconds()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - 978307200.0;
}

namespace {

// Floor, not truncation, keeps the result from 0 up to 1 for negative input as well: -0.25 gives
// 0.75.
double frac(double x)
{
    return x - std::floor(x);
}

QColor rgba(int r, int g, int b, double a)
{
    QColor c(r, g, b);
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

} // namespace

void paintAmbient(QPainter& p, AmbientKind kind, QSizeF size, double t)
{
    const double W = size.width(), H = size.height();
    static const int counts[] = {9, 7, 12, 14, 6};
    // The count is looked up by the enumerator's number, so the table's order and length must
    // follow AmbientKind.
    const int n = counts[int(kind)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        // Steps of the golden ratio's fraction spread the motes without clumps: h is 0.13, 0.748,
        // 0.366 for the first three. The second fraction, g, varies speed or height separately
        // from h.
        const double e = 0.618033988 * i + 0.13;
        const double h = frac(e);
        const double g = frac(7.31 * e);
        switch (kind) {
        case AmbientKind::petals:
        case AmbientKind::leaves: {
            // One fall takes 9 to 14 seconds, and h staggers the starts. Below, y runs from -20 to
            // H + 20, so the jump back to the top happens outside the view.
            const double ph = frac(t / (9 + 5 * g) + h);
            const double x = h * W + 18 * std::sin(6 * e + 0.8 * t);
            const double y = ph * (H + 40) - 20;
            p.save();
            p.translate(x, y);
            p.rotate((5 * e + 1.4 * t) * 180 / M_PI);
            p.setBrush(kind == AmbientKind::petals ? rgba(255, 184, 207, 0.85) : rgba(124, 195, 107, 0.8));
            p.drawEllipse(QRectF(-5, -3, 10, 6));
            p.restore();
            break;
        }
        case AmbientKind::fireflies: {
            const double x = h * W + 20 * std::sin(9 * e + 0.4 * t);
            const double y = 60 + (H - 120) * g + 14 * std::cos(4 * e + 0.5 * t);
            const double glow = 0.35 + 0.55 * (0.5 + 0.5 * std::sin(11 * e + 2.2 * t));
            p.setBrush(rgba(255, 233, 138, 0.35 * glow));
            p.drawEllipse(QRectF(x - 5, y - 5, 10, 10));
            p.setBrush(rgba(255, 246, 196, glow));
            p.drawEllipse(QRectF(x - 2, y - 2, 4, 4));
            break;
        }
        case AmbientKind::dust: {
            const double ph = frac(t / (14 + 6 * g) + h);
            const double x = h * W + 10 * std::sin(3 * e + 0.3 * t);
            const double y = H - H * ph;
            // The opacity is 0 at both ends of the rise and peaks at 0.35 halfway, which hides the
            // jump from top to bottom.
            p.setBrush(rgba(255, 255, 255, (1 - std::abs(2 * ph - 1)) * 0.35));
            p.drawEllipse(QRectF(x, y, 3, 3));
            break;
        }
        case AmbientKind::streaks: {
            const double y = 80 + (H - 160) * g;
            // A streak starts at W + 60 and ends at -100; being 60 long, it is wholly outside the
            // view at both ends.
            const double x = (W + 60) - frac(h + t / (0.9 + 0.6 * g)) * (W + 160);
            QPen pen(rgba(255, 255, 255, 0.55), 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
            p.setPen(pen);
            p.drawLine(QPointF(x, y), QPointF(x + 60, y));
            p.setPen(Qt::NoPen);
            break;
        }
        }
    }
    p.restore();
}

double glowOpacity(bool on, double t)
{
    if (!on)
        return 0.8;
    // The phase runs from 0 to 2 and its second half is mirrored. At t = 1.95 it is 1.5, mirrored
    // to 0.5, which gives an opacity of 0.775.
    const double phase = std::fmod(std::max(t, 0.0), 2.6) / 1.3;
    static const QEasingCurve curve = SceneCurves::easeInOut();
    const double u = curve.valueForProgress(phase <= 1 ? phase : 2 - phase);
    return 0.55 + 0.45 * u;
}

void paintNight(QPainter& p, const QPainterPath& shape, const QRectF& rect)
{
    // The gradient is tied to rect, not to the shape, so different shapes filled with the same
    // rect match in colour.
    QLinearGradient night(rect.topLeft(), rect.bottomRight());
    night.setColorAt(0, QColor(0x1B, 0x16, 0x40));
    night.setColorAt(1, QColor(0x2D, 0x24, 0x70));
    p.fillPath(shape, night);
}

} // namespace nv::SceneLayers
