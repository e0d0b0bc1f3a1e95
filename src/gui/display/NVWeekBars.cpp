/*
 * Draws one chart row per app, with bars, limit line and texts painted by hand in a private row
 * widget. The constructor takes a single maximum over all rows and passes it to each, so bars of
 * equal length mean equal minutes across apps. A row derives its sizes from the text size in
 * force, both for its hint and while painting, and renews its minimum height when its scope
 * changes. The drawing is matched by a sentence from spoken(), set as the row's accessible name.
 */
#include "gui/display/NVWeekBars.h"

#include "core/today/ProgressWords.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVHatch.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nv {

namespace {

constexpr qreal kHeadingGap = 8, kDaySpacing = 10, kBarMax = 34, kTop = 8;

// Rounded top corners only.
QPainterPath unevenRounded(const QRectF& r, qreal top)
{
    // The cap keeps the two corner curves from overlapping on small bars: a bar one pixel high
    // gets a radius of 0.5. A top of 0 gives square corners.
    const qreal radius = std::min({top, r.height() / 2, r.width() / 2});
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

// Applies a style at another size; the style is copied first, so the shared constant stays as it
// is.
TypeSetting resized(const NVTextStyle& style, qreal size, const QWidget* w)
{
    NVTextStyle s = style;
    s.size = size;
    return NVTypeModifier{s}.setting(w);
}

class Row : public QWidget {
public:
    // maxValue is a divisor in paintEvent() and must be above zero. NVWeekBars::maxValue() returns
    // at least 25 (1.25 * 20).
    Row(NVWeekRow row, double maxValue, qreal plotHeight, QWidget* parent)
        : QWidget(parent), m_row(std::move(row)), m_max(maxValue), m_plot(plotHeight)
    {
        setAccessibleName(NVWeekBars::spoken(m_row));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        setMinimumHeight(sizeHint().height());
    }

    QSize sizeHint() const override
    {
        const double f = NVDisplayText::layoutFactor(NVViewEnv::of(this).textSize);
        // The plot grows with the text size, as it also holds the figures and day labels. At
        // factor 1, with a heading of 16 and a plot of 100, the height is 16 + 8 + 100 = 124.
        return QSize(320, int(std::ceil(headingHeight() + kHeadingGap + m_plot * f)));
    }

protected:
    bool event(QEvent* e) override
    {
        // The heading and the plot depend on the scope's text size, so the minimum set in the
        // constructor has to be worked out again.
        if (NVScope::isChange(this, e))
            setMinimumHeight(sizeHint().height());
        return QWidget::event(e);
    }

    qreal headingHeight() const
    {
        // At least the 16 pixels of the icon, even where the name's font is lower.
        return std::max<qreal>(16, TypeLayout(m_row.name, NVTypeModifier{NV::TypeExtra::sectorName}.setting(this))
                                       .size()
                                       .height());
    }

    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        const NVPalette& pal = env.palette;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);

        // Heading: icon and name, the limit caption at the far end.
        const qreal hh = headingHeight();
        NVIcon::paint(p, m_row.glyph, QRectF(0, (hh - 16) / 2, 16, 16), env[NVRoleKey::text]);
        p.setPen(env[NVRoleKey::text]);
        // The name starts 7 pixels after the 16 pixel icon.
        TypeLayout(m_row.name, NVTypeModifier{NV::TypeExtra::sectorName}.setting(this)).draw(p, QPointF(23, 0));
        const QString limit = ProgressWords::say(QStringLiteral("mac.prog.bars.limit"),
                                                 {QuobiStrings::Arg::text(QString::number(m_row.limitMinutes))},
                                                 QStringLiteral("limit %1$@ min \u00B7 dashed"), m_row.language);
        const TypeLayout limitText(limit, resized(NV::Typography::callout, 12, this));
        p.setPen(env.resolve(pal.text3));
        limitText.draw(p, QPointF(width() - limitText.size().width(), (hh - limitText.size().height()) / 2));

        // Chart.
        const double f = NVDisplayText::layoutFactor(env.textSize);
        const qreal top = hh + kHeadingGap;
        // h covers the plot and the day labels, while plotH is the part that stands for m_max
        // minutes. At factor 1 a plot of 100 leaves 80, so with a maximum of 50 a limit of 30 lies
        // 30 * 80 / 50 = 48 above the base.
        const qreal h = m_plot * f, w = width();
        const qreal plotH = h - 20 * f;
        const qreal limitY = top + plotH - m_row.limitMinutes * plotH / m_max;
        QPen dash(env.resolve(pal.text3), 1);
        // Dash lengths count in pen widths; at width 1 they are 3 pixels on and 3 off.
        dash.setDashPattern({3, 3});
        p.setPen(dash);
        // Drawn before the bars, which then cover it where they cross.
        p.drawLine(QPointF(0, limitY), QPointF(w, limitY));

        const int n = int(m_row.days.size());
        // A row without days keeps its heading and limit line. Returning here also avoids dividing
        // by zero in the column width.
        if (n == 0)
            return;
        // Seven days at width 320 give (320 - 60) / 7, about 37.1 a column. The bar is capped at
        // 34 and centred, so wide rows gain space rather than thicker bars.
        const qreal column = (w - kDaySpacing * (n - 1)) / n;
        const TypeSetting scale = resized(NV::TypeExtra::scale, 12, this);
        const TypeSetting overStyle = NVTypeModifier{NV::Typography::label}.setting(this);
        const qreal labelH = 16 * f;
        const qreal barBottom = top + h - labelH - 4;
        for (int i = 0; i < n; ++i) {
            const NVWeekDay& day = m_row.days.at(i);
            const qreal x = i * (column + kDaySpacing);
            const qreal barW = std::min(kBarMax, column);
            const qreal bx = x + (column - barW) / 2;
            // The day is split at the limit: 40 minutes against 30 give 30 within and 10 over. A
            // day exactly on the limit has no part over it.
            const qreal within = std::min<qreal>(day.minutes, m_row.limitMinutes);
            const qreal over = std::max<qreal>(day.minutes - m_row.limitMinutes, 0);
            // At least one pixel, so that a day without use still shows a sliver of a bar.
            const qreal withinH = std::max(within * plotH / m_max, 1.0);
            const qreal overH = over > 0 ? over * plotH / m_max : 0;

            const QRectF withinRect(bx, barBottom - withinH, barW, withinH);
            // With a part over the limit on top, the lower bar keeps a flat top so that the two
            // join without notches.
            const QPainterPath withinPath = unevenRounded(withinRect, over > 0 ? 0 : kTop);
            p.setBrush(env.resolve(day.isToday ? pal.accent : pal.soft));
            QColor outline = env.resolve(day.isToday ? pal.text : pal.accent);
            if (!day.isToday)
                outline.setAlphaF(0.7);
            p.setPen(QPen(outline, 1));
            p.drawPath(withinPath);
            if (over > 0) {
                const QRectF overRect(bx, withinRect.top() - overH, barW, overH);
                const QPainterPath overPath = unevenRounded(overRect, kTop);
                NVHatch::paint(p, overPath, env.resolve(pal.badInk), 4, 1.5);
                // The brush still holds the lower bar's fill, which would paint over the hatch
                // when the outline is drawn.
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(env.resolve(pal.badInk), 1));
                p.drawPath(overPath);
            }
            // The figure above the bar: the over caption once past the limit.
            const qreal barTop = withinRect.top() - overH;
            // The figure is the day's total, also past the limit: 40 minutes against 30 read as
            // 40, not 10.
            const QString figure = over > 0 ? ProgressWords::say(QStringLiteral("mac.prog.bars.over"),
                                                                 {QuobiStrings::Arg::text(QString::number(day.minutes))},
                                                                 QStringLiteral("%1$@ \u00B7 over"), m_row.language)
                                            : QString::number(day.minutes);
            const TypeLayout caption(figure, over > 0 ? overStyle : scale);
            // Three pixels of margin on either side. The patch in the surface colour below hides
            // the dashed line behind the figure, so it stays readable where the two meet.
            const QSizeF cs = caption.size() + QSizeF(6, 0);
            const QRectF capRect(x + (column - cs.width()) / 2, barTop - 4 - cs.height(), cs.width(), cs.height());
            p.fillRect(capRect, env.resolve(pal.surface));
            p.setPen(env.resolve(over > 0 ? pal.badInk : pal.text2));
            caption.draw(p, capRect.topLeft() + QPointF(3, 0));
            // The day's label under the bar.
            const TypeLayout label(day.label, scale);
            p.setPen(env.resolve(pal.text3));
            label.draw(p, QPointF(x + (column - label.size().width()) / 2, barBottom + 4));
        }
    }

private:
    NVWeekRow m_row;
    double m_max;
    qreal m_plot;
};

} // namespace

NVWeekBars::NVWeekBars(QList<NVWeekRow> rows, qreal plotHeight, QWidget* parent) : QWidget(parent)
{
    const double max = maxValue(rows);
    auto* stack = nvVStack(18, {}, this);
    for (const NVWeekRow& row : rows)
        stack->addWidget(new Row(row, max, plotHeight, this));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QList<QWidget*> NVWeekBars::rowViews() const
{
    // The rows are the direct widget children, so any other widget parented straight to this one
    // would be returned as well.
    return findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

double NVWeekBars::maxValue(const QList<NVWeekRow>& rows)
{
    bool any = false;
    qint64 m = 0;
    for (const NVWeekRow& row : rows) {
        for (const NVWeekDay& d : row.days) {
            // The first day seeds the maximum and later ones can raise it. The flag tells a list
            // without days from one whose days are all zero.
            m = any ? std::max(m, d.minutes) : d.minutes;
            any = true;
        }
    }
    if (!any)
        return 25;
    // The extra quarter leaves room above the tallest bar for its figure: a largest day of 48
    // gives a scale of 60, and that bar fills 80 percent of the plot.
    return 1.25 * double(std::max<qint64>(m, 20));
}

// Lists the days first, then the verdict. With a limit of 30, a day labelled Tue, numbered 13,
// with 42 minutes and no note gives "Over the 30-minute limit on Tue 13 (42 min)."
QString NVWeekBars::spoken(const NVWeekRow& row)
{
    QStringList days, over;
    for (const NVWeekDay& d : row.days) {
        days << d.label + u' ' + QString::number(d.minutes);
        // Strictly above, as in the drawing: a day exactly on the limit counts as within it.
        if (d.minutes > row.limitMinutes)
            over << d.label + u' ' + QString::number(d.dayNumber) + QStringLiteral(" (") + QString::number(d.minutes)
                        + QStringLiteral(" min") + (d.overNote ? QStringLiteral(", ") + *d.overNote : QString())
                        + u')';
    }
    const QString limit = QString::number(row.limitMinutes);
    const QString verdict = over.isEmpty()
                                ? QString(QStringLiteral("Every day within the ") + limit + QStringLiteral("-minute limit."))
                                : QString(QStringLiteral("Over the ") + limit + QStringLiteral("-minute limit on ")
                                          + over.join(QStringLiteral(" and ")) + u'.');
    return row.name + QStringLiteral(", minutes a day: ") + days.join(QStringLiteral(", ")) + QStringLiteral(". ")
           + verdict;
}

} // namespace nv
