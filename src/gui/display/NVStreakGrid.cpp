/*
 * Builds two small display widgets, a grid of day squares and a trend line, each by stacking a
 * private painting child over a caption. The constructors give the child its own list and set the
 * accessible name once, so new data needs a new widget. Painting goes through the static
 * functions: the squares call paintSquare() for a day at a time, and the band asks points() for
 * its geometry. Colours are looked up during painting, so a repaint picks up the palette then in
 * force.
 */
#include "gui/display/NVStreakGrid.h"

#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVHatch.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVShapes.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace nv {

namespace {

constexpr int kColumns = 10;
constexpr qreal kStreakGap = 4, kMinSide = 10, kStreakRadius = 4;

// The child that lays out and paints the squares. Its height follows from its width: side() gives
// the square size, and both heightForWidth() and paintEvent() use it, so the room asked for
// matches what is drawn.
class Squares : public QWidget {
public:
    explicit Squares(QList<NVStreakDay> days, QWidget* parent) : QWidget(parent), m_days(std::move(days))
    {
        // The flag tells a parent layout to ask heightForWidth(), since a wider grid has larger
        // squares and needs more height.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        // Division rounded up: 30 days give 39 / 10 = 3 rows, 31 give 4, and an empty list gives
        // 0.
        const int rows = int((m_days.size() + kColumns - 1) / kColumns);
        // With 30 days at width 300 the side is (300 - 36) / 10 = 26.4, so the height is 3 * 26.4
        // + 2 * 4 = 87.2, rounded up to 88. No rows is a separate case because the gap term would
        // be negative.
        return rows == 0 ? 0 : int(std::ceil(rows * side(w) + (rows - 1) * kStreakGap));
    }
    QSize sizeHint() const override { return {300, heightForWidth(300)}; }
    QSize minimumSizeHint() const override
    {
        // Ten squares of 10 and nine gaps of 4 make 136, the narrowest width at which a full row
        // fits.
        const int w = int(kColumns * kMinSide + (kColumns - 1) * kStreakGap);
        return {w, heightForWidth(w)};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = side(width());
        for (int i = 0; i < m_days.size(); ++i) {
            // The remainder picks the column and the quotient the row: day 13 sits in column 3 of
            // row 1, the second row.
            const QRectF r((i % kColumns) * (s + kStreakGap), (i / kColumns) * (s + kStreakGap), s, s);
            NVStreakGrid::paintSquare(p, r, m_days.at(i), env);
        }
    }

private:
    // The nine gaps come off the width first. The floor holds the side at 10 when the width drops
    // below 136.
    static qreal side(int width) { return std::max(kMinSide, (width - (kColumns - 1) * kStreakGap) / kColumns); }
    QList<NVStreakDay> m_days;
};

class Band : public QWidget {
public:
    Band(QList<qint64> values, qreal height, QWidget* parent) : QWidget(parent), m_values(std::move(values))
    {
        // Rounded up so that a fractional height does not cut off part of the band.
        setFixedHeight(int(std::ceil(height)));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal line = 2.5;
        // Keep the stroke's round caps inside the band at 0 and 100.
        const QRectF band = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
        // points() works from a zero origin, so the inset band's top left corner is added to each
        // point below.
        const QList<QPointF> pts = NVFocusTrend::points(m_values, band.size());
        // With fewer than two values there is no line, and the band shows just its base line.
        if (!pts.isEmpty()) {
            QPainterPath path(pts.first() + band.topLeft());
            for (int i = 1; i < pts.size(); ++i)
                path.lineTo(pts.at(i) + band.topLeft());
            p.setPen(QPen(env.resolve(env.palette.accent), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
        // Drawn last, so the base line lies over the trend where the two meet at the bottom.
        p.fillRect(QRectF(0, height() - 1, width(), 1), env[NVRoleKey::hairline]);
    }

private:
    QList<qint64> m_values;
};

QLabel* caption(const QString& text, QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, parent);
    label->setText(text);
    return label;
}

} // namespace

NVStreakGrid::NVStreakGrid(QList<NVStreakDay> days, QString summary, std::optional<QString> spokenDays, QWidget* parent)
    : QWidget(parent)
{
    auto* stack = nvVStack(12, {}, this);
    stack->addWidget(new Squares(days, this));
    stack->addWidget(caption(summary, this));
    // A caller can pass its own wording of the days, for example in another language; otherwise
    // the English count from spoken() is used. The summary is added in both cases.
    setAccessibleName(spokenDays.value_or(spoken(days)) + u' ' + summary);
}

// Counts the list once for each kind it names. With 20 within, 6 over, 1 off, 2 without a record
// and today, the result is "Last 30 days: 20 within the limit, 6 over, 1 with protection off, 2
// with no record, today in progress."
QString NVStreakGrid::spoken(const QList<NVStreakDay>& days)
{
    const auto count = [&](NVStreakDay d) { return QString::number(days.count(d)); };
    // These two are spoken even at zero; the kinds below are added when they occur.
    QStringList parts{count(NVStreakDay::within) + QStringLiteral(" within the limit"),
                      count(NVStreakDay::over) + QStringLiteral(" over")};
    if (days.count(NVStreakDay::off) >= 1)
        parts << count(NVStreakDay::off) + QStringLiteral(" with protection off");
    if (days.count(NVStreakDay::none) >= 1)
        parts << count(NVStreakDay::none) + QStringLiteral(" with no record");
    return QStringLiteral("Last ") + QString::number(days.size()) + QStringLiteral(" days: ")
           + parts.join(QStringLiteral(", "))
           + (days.contains(NVStreakDay::today) ? QStringLiteral(", today in progress.") : QStringLiteral("."));
}

void NVStreakGrid::paintSquare(QPainter& p, const QRectF& r, NVStreakDay day, const NVViewEnv& env)
{
    const NVPalette& pal = env.palette;
    switch (day) {
    case NVStreakDay::within:
        NVSurface::fill(p, r, kStreakRadius, env.resolve(pal.accent));
        break;
    case NVStreakDay::over:
        // The hatch goes first so that the border stays unbroken on top of it.
        NVHatch::paint(p, NVShapes::continuousRect(r, kStreakRadius), env.resolve(pal.badInk), 4, 1);
        NVSurface::insideBorder(p, r, kStreakRadius, env.resolve(pal.badInk), 1);
        break;
    case NVStreakDay::off: {
        NVSurface::insideBorder(p, r, kStreakRadius, env.resolve(pal.text2), 1);
        // The inset keeps the stroke and its round caps clear of the border; at the smallest side
        // of 10 a 4 by 4 area is left for it.
        const QRectF in = r.adjusted(3, 3, -3, -3);
        p.setPen(QPen(env.resolve(pal.text), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(in.bottomLeft(), in.topRight());
        break;
    }
    case NVStreakDay::today:
        // Two pixels wide, where the other outlined squares have one.
        NVSurface::insideBorder(p, r, kStreakRadius, env.resolve(pal.accent), 2);
        break;
    case NVStreakDay::none:
        NVSurface::insideBorder(p, r, kStreakRadius, env.resolve(pal.hairline), 1);
        break;
    }
}

NVFocusTrend::NVFocusTrend(QList<qint64> values, QString summary, qreal height, QWidget* parent) : QWidget(parent)
{
    auto* stack = nvVStack(8, {}, this);
    stack->addWidget(new Band(values, height, this));
    stack->addWidget(caption(summary, this));
    QStringList numbers;
    // The values are spoken as given; the clamp to 0..100 in points() concerns the drawing alone.
    for (qint64 v : values)
        numbers << QString::number(v);
    setAccessibleName(QStringLiteral("Focus score by day: ") + numbers.join(QStringLiteral(", "))
                      + QStringLiteral(". ") + summary);
}

QList<QPointF> NVFocusTrend::points(const QList<qint64>& values, const QSizeF& band)
{
    QList<QPointF> pts;
    const qsizetype n = values.size();
    // A single value would also make the divisor n - 1 below zero in size, so it is turned away
    // here.
    if (n < 2)
        return pts;
    for (qsizetype i = 0; i < n; ++i) {
        const double v = double(std::clamp<qint64>(values.at(i), 0, 100));
        // The first point falls on the left edge and the last on the right, and y is flipped
        // because it grows downwards. In a band of 100 by 40 the values 0, 50, 100 become (0, 40),
        // (50, 20), (100, 0).
        pts << QPointF(double(i) * band.width() / double(n - 1), band.height() * (1 - v / 100));
    }
    return pts;
}

} // namespace nv
