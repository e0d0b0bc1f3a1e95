/*
 * Compares two weeks as a pair of bars. scaled turns seconds into fractions of the longer week,
 * the constructor arranges labels, values and tracks in one of two layouts, and each track asks
 * fillWidth for its fill when it paints, so the fill follows the track's current width. Every
 * child belongs to the widget, and the context is read only during construction.
 */
#include "gui/widgets/NVWidgetWeekBars.h"

#include "gui/kit/NVStack.h"
#include "gui/widgets/NVWidgetLabel.h"
#include "gui/widgets/NVWidgetType.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

// One week's groove with its fill.
class WeekTrack : public QWidget {
public:
    WeekTrack(double fraction, const QColor& groove, const QColor& fill, QWidget* parent)
        : QWidget(parent), m_fraction(fraction), m_groove(groove), m_fill(fill)
    {
        setFixedHeight(int(NVWidgetWeekBars::kTrackHeight));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A track never gets narrower than the shortest fill, so the stub stays within its groove.
        setMinimumWidth(int(NVWidgetWeekBars::kMinFill));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal h = NVWidgetWeekBars::kTrackHeight;
        QPainterPath groove;
        groove.addRoundedRect(QRectF(0, 0, width(), h), h / 2, h / 2);
        p.fillPath(groove, m_groove);
        const qreal w = NVWidgetWeekBars::fillWidth(m_fraction, width());
        // Right to left, the fill grows from the right edge: 30 wide in a track of 100, it starts
        // at 70.
        const qreal x = layoutDirection() == Qt::RightToLeft ? width() - w : 0;
        QPainterPath fill;
        fill.addRoundedRect(QRectF(x, 0, w, h), h / 2, h / 2);
        p.fillPath(fill, m_fill);
    }

private:
    double m_fraction;
    QColor m_groove, m_fill;
};

} // namespace

NVWidgetWeekBars::Bars NVWidgetWeekBars::scaled(double thisWeekSeconds, double lastWeekSeconds)
{
    // 7200 and 3600 seconds give 1 and 0.5. The floor of 1 keeps two empty weeks from dividing by
    // zero: both come out as 0.
    const double divisor = std::max({thisWeekSeconds, lastWeekSeconds, 1.0});
    return {thisWeekSeconds / divisor, lastWeekSeconds / divisor};
}

qreal NVWidgetWeekBars::fillWidth(double fraction, qreal width)
{
    // The finite test comes first because std::clamp would let a NaN through. Infinity becomes 0
    // here too, not 1.
    const double f = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    // In a track 100 wide, a fraction of 0.05 would be 5 and is drawn as 8, so small values below
    // 0.08 all look the same.
    return std::max(width * f, kMinFill);
}

NVWidgetWeekBars::NVWidgetWeekBars(const NVWidgetContext& c, Bars bars, bool inline_, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("weekBars"));
    const auto& w = c.words();
    QColor quiet = c.palette.text3;
    // The factor multiplies the alpha the colour already has, so a translucent text tone gets
    // fainter still and is not reset.
    quiet.setAlphaF(quiet.alphaF() * (c.palette.accented ? 0.7f : 0.45f));
    struct Week {
        QString label, value;
        double fraction;
        bool strong;
    };
    // This week comes first and is the strong one, with the accent fill and the main text colour.
    // A missing value for last week becomes an empty label, so both layouts keep their shape.
    const Week weeks[] = {{w.thisWeekLabel, w.thisWeekValue, bars.thisWeek, true},
                          {w.lastWeekLabel, w.lastWeekValue.value_or(QString()), bars.lastWeek, false}};
    const auto label = [&](const Week& week) {
        return new NVWidgetLabel(week.label, NVWidgetType::line(), week.strong ? c.palette.text : c.palette.text2, 1, this);
    };
    const auto value = [&](const Week& week) {
        auto* v = new NVWidgetLabel(week.value, NVWidgetType::line(), week.strong ? c.palette.text : c.palette.text2, 1, this);
        v->setObjectName(week.strong ? QStringLiteral("thisWeekValue") : QStringLiteral("lastWeekValue"));
        return v;
    };
    const auto track = [&](const Week& week) {
        return new WeekTrack(week.fraction, c.palette.track, week.strong ? c.palette.accent : quiet, this);
    };
    if (inline_) {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(6);
        // Only the bar's column stretches; the labels and values on both sides are held at their
        // own size.
        grid->setColumnStretch(1, 1);
        for (int r = 0; r < 2; ++r) {
            QWidget* l = label(weeks[r]);
            l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            grid->addWidget(l, r, 0);
            grid->addWidget(track(weeks[r]), r, 1, Qt::AlignVCenter);
            QWidget* v = value(weeks[r]);
            v->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            grid->addWidget(v, r, 2, Qt::AlignRight);
        }
        // The grid is already this widget's layout, and a widget can have only one, so the stacked
        // form must not be built as well.
        return;
    }
    auto* column = nvVStack(5, {}, this);
    for (const Week& week : weeks) {
        auto* block = nvVStack(3);
        auto* head = nvHStack(4);
        head->addWidget(label(week));
        head->addStretch(1);
        // The stretch can shrink to nothing, while this spacing stays and keeps a long label off
        // its value.
        head->addSpacing(4);
        head->addWidget(value(week));
        block->addLayout(head);
        block->addWidget(track(week));
        column->addLayout(block);
    }
}

} // namespace nv
