#include "gui/mascot/StreakMinutesChart.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/mascot/SceneChip.h"
#include "gui/mascot/SceneWordsText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

// The values and day letters scale with the caption style, the limit with the smaller caption.
constexpr QuobiTextStyle kValueStyle = QuobiTokens::Typography::label.withSize(11);
constexpr QuobiTextStyle kLimitStyle = [] {
    QuobiTextStyle s = QuobiTokens::Typography::label.withSize(10.5);
    s.weight = 900;
    s.relativeTo = FontTextStyle::caption2;
    return s;
}();

// Read as the chart with one element per day's column, each saying its day and minutes.
class ChartPlot : public QWidget, public NVAccessibleSource {
public:
    ChartPlot(const StreakChartModel& model, qreal plot, qreal valueRoom, qreal dayRow, QWidget* parent)
        : QWidget(parent), m_model(model), m_plot(plot), m_valueRoom(valueRoom), m_dayRow(dayRow)
    {
        NVAccessible::install();
        setObjectName(QStringLiteral("plot"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(QuobiVoice::say({QStringLiteral("chart.a11y"), {}}));
    }

    QAccessible::Role accessibleRole() const override { return QAccessible::Chart; }
    QList<DrawnPart> accessibleParts() const override
    {
        QList<DrawnPart> columns;
        const qreal s = width() / qreal(std::max<qsizetype>(1, m_model.bars.size()));
        for (int i = 0; i < m_model.bars.size(); ++i)
            columns.append({StreakChartModel::spoken(m_model.bars[i], QuobiVoice::language()),
                            QRectF(i * s, 0, s, height()).toAlignedRect()});
        return columns;
    }

    // The value and day rows grow with the text size; at a width where the
    // values crowd the limit line, the room its words take over them too.
    QSize sizeHint() const override
    {
        return {200, int(std::ceil(m_plot + valueRoom() + 4 + std::max(m_dayRow, textRow())))};
    }
    QSize minimumSizeHint() const override { return {10, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (height() < sizeHint().height())
            updateGeometry();
        holdTheLimitWords();
        const NVViewEnv env = NVViewEnv::of(this);
        const QuobiColors& c = env.quobiColors;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int n = std::max<int>(1, int(m_model.bars.size()));
        const qreal s = width() / qreal(n);
        const qreal b = s * 15 / 22;
        const qreal base = m_plot + valueRoom() + std::ceil(raise(width()));
        const QFont valueFont = StreakMinutesChart::valueFont(this);
        const QFont limitFont = StreakMinutesChart::limitFont(this);
        const QString limitWords = QuobiVoice::say(m_model.limitWords());
        const StreakMinutesChart::Marks marks = marksAt(width(), base);
        for (int i = 0; i < m_model.bars.size(); ++i) {
            const StreakChartModel::Bar& bar = m_model.bars[i];
            const qreal h = StreakMinutesChart::barHeight(m_model, bar, m_plot);
            const QRectF column(i * s, 0, s, base);
            const QColor fill = env.resolve(bar.over ? QuobiTokens::Palette::danger : bar.isToday ? c.accent : c.softBlue);
            if (h > 0)
                NVSurface::fill(p, QRectF(column.center().x() - b / 2, base - h, b, h), 8, fill);
            p.setFont(valueFont);
            p.setPen(env.resolve(c.ink));
            NVPaintedText::draw(p, marks.values[i], Qt::AlignHCenter | Qt::AlignBottom, QString::number(bar.minutes),
                                this);
            p.setPen(env.resolve(bar.isToday ? c.ink : c.ink2));
            const QString day = bar.isToday ? QuobiVoice::say({QStringLiteral("chart.today"), {}}) : bar.weekday;
            QFont dayFont = valueFont;
            const qreal wide = QFontMetricsF(dayFont).horizontalAdvance(day);
            if (wide > s)
                dayFont.setPointSizeF(std::max(8.0, dayFont.pointSizeF() * (s - 2) / wide));
            p.setFont(dayFont);
            NVPaintedText::draw(p, QRectF(column.left(), base + 4, s, height() - base - 4), Qt::AlignCenter, day, this);
        }
        QPen dash(env.resolve(QuobiTokens::Palette::gold), 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        dash.setDashPattern({3, 2.5});
        p.setPen(dash);
        for (const QLineF& piece : marks.line)
            p.drawLine(piece);
        p.setFont(limitFont);
        p.setPen(env.resolve(c.goldInk));
        NVPaintedText::draw(p, marks.limit, Qt::AlignRight | Qt::AlignVCenter, limitWords, this);
    }

private:
    qreal textRow() const { return QFontMetricsF(StreakMinutesChart::valueFont(this)).height(); }
    qreal valueRoom() const { return std::max(m_valueRoom, textRow() + 4); }
    StreakMinutesChart::Marks marksAt(qreal w, qreal base) const
    {
        return StreakMinutesChart::marks(m_model, w, m_plot, base, StreakMinutesChart::valueFont(this),
                                         StreakMinutesChart::limitFont(this), QuobiVoice::say(m_model.limitWords()));
    }
    qreal raise(qreal w) const { return m_model.bars.isEmpty() ? 0 : marksAt(w, m_plot + valueRoom()).raise; }
    // The room the limit's words take over the values depends on the width:
    // the plot asks for it once it knows its width.
    void holdTheLimitWords()
    {
        const int need = sizeHint().height() + int(std::ceil(raise(width())));
        if (minimumHeight() != need)
            setMinimumHeight(need);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        holdTheLimitWords();
    }

    StreakChartModel m_model;
    qreal m_plot, m_valueRoom, m_dayRow;
};

} // namespace

QFont StreakMinutesChart::valueFont(const QWidget* in)
{
    return quobiSetting(kValueStyle, in, TextLanguage::mascot).font();
}

QFont StreakMinutesChart::limitFont(const QWidget* in)
{
    return quobiSetting(kLimitStyle, in, TextLanguage::mascot).font();
}

qreal StreakMinutesChart::barHeight(const StreakChartModel& model, const StreakChartModel::Bar& bar, qreal plot)
{
    if (bar.minutes < 1)
        return 0;
    return std::max<qreal>(3, std::min(model.top(), bar.minutes) * plot / model.top());
}

qreal StreakMinutesChart::limitHeight(const StreakChartModel& model, qreal plot)
{
    return model.limitMinutes * plot / model.top();
}

StreakMinutesChart::Marks StreakMinutesChart::marks(const StreakChartModel& model, qreal width, qreal plot, qreal base,
                                                    const QFont& valueFont, const QFont& limitFont,
                                                    const QString& limitWords)
{
    Marks out;
    const int n = std::max<int>(1, int(model.bars.size()));
    const qreal s = width / qreal(n);
    const QFontMetricsF values(valueFont);
    for (int i = 0; i < model.bars.size(); ++i) {
        const qreal h = barHeight(model, model.bars[i], plot);
        const qreal wide = std::min(s, values.horizontalAdvance(QString::number(model.bars[i].minutes)));
        out.values << QRectF(i * s + (s - wide) / 2, base - h - 4 - values.height(), wide, values.height());
    }
    // The dashed line, its middle the limit's height above the bars' baseline.
    const qreal y = base - limitHeight(model, plot);
    const qreal inset = width * 0.0125;
    // At a large text size a value over a bar near the limit reaches the line:
    // the line breaks round it, a few points clear on each side.
    constexpr qreal kClear = 3;
    const QRectF stroke(0, y - 1, width, 2);
    QList<QPair<qreal, qreal>> gaps;
    for (const QRectF& value : out.values)
        if (value.adjusted(0, -kClear, 0, kClear).intersects(stroke))
            gaps.append({value.left() - kClear, value.right() + kClear});
    std::sort(gaps.begin(), gaps.end());
    qreal from = inset;
    for (const auto& [left, right] : gaps) {
        if (left > from)
            out.line << QLineF(from, y, left, y);
        from = std::max(from, right);
    }
    if (width - inset > from)
        out.line << QLineF(from, y, width - inset, y);
    // The limit's words stand over the line's right end; where a value is there,
    // under it; where both are taken, beside the values at the left end.
    const QFontMetricsF limit(limitFont);
    const qreal wide = std::min(width - 2 * inset, limit.horizontalAdvance(limitWords));
    // A place is free inside the plot, above the day row, and over no value.
    const auto clear = [&](const QRectF& r) {
        return r.top() >= 0 && r.bottom() <= base
               && std::none_of(out.values.begin(), out.values.end(), [&](const QRectF& v) { return v.intersects(r); });
    };
    const QRectF above(width - inset - wide, y - 6 - limit.height(), wide, limit.height());
    const QRectF below(width - inset - wide, y + 6, wide, limit.height());
    const QRectF aboveLeft(inset, above.top(), wide, limit.height());
    const QRectF belowLeft(inset, below.top(), wide, limit.height());
    for (const QRectF& place : {above, below, aboveLeft, belowLeft})
        if (clear(place)) {
            out.limit = place;
            return out;
        }
    // Values crowd the line all along: the words go over the highest value, at
    // the right end, and the plot is raised by what that needs above its top.
    qreal highest = y;
    for (const QRectF& value : out.values)
        highest = std::min(highest, value.top());
    out.limit = QRectF(width - inset - wide, highest - 6 - limit.height(), wide, limit.height());
    out.raise = std::max<qreal>(0, -out.limit.top());
    return out;
}

StreakMinutesChart::StreakMinutesChart(const StreakChartModel& model, qreal plot, qreal valueRoom, qreal dayRow,
                                       QWidget* parent)
    : SceneCard(16, std::nullopt, parent), m_model(model)
{
    setObjectName(QStringLiteral("nv.streak.chart"));
    content()->setSpacing(12);
    auto* head = new QHBoxLayout;
    auto* title = new SceneWordsText({QStringLiteral("streak.minutes"), {}}, QuobiTokens::Typography::section,
                                     &QuobiColors::ink, this);
    title->setHeading(true);
    head->addWidget(title, 1);
    head->addSpacing(8);
    head->addWidget(new SceneChip(QuobiVoice::say({QStringLiteral("streak.thisWeek"), {}}), std::nullopt, std::nullopt, this));
    content()->addLayout(head);
    if (model.bars.isEmpty())
        content()->addSpacing(8);
    else
        content()->addWidget(new ChartPlot(model, plot, valueRoom, dayRow, this));
}

} // namespace nv
