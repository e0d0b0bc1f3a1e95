#include "gui/mascot/StreakMinutesChart.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTokens.h"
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

class ChartPlot : public QWidget {
public:
    ChartPlot(const StreakChartModel& model, qreal plot, qreal valueRoom, qreal dayRow, QWidget* parent)
        : QWidget(parent), m_model(model), m_plot(plot), m_valueRoom(valueRoom), m_dayRow(dayRow)
    {
        setObjectName(QStringLiteral("plot"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(QuobiVoice::say({QStringLiteral("chart.a11y"), {}}));
        QStringList spoken;
        for (const StreakChartModel::Bar& b : model.bars)
            spoken << StreakChartModel::spoken(b, QuobiVoice::language());
        setAccessibleDescription(spoken.join(QStringLiteral(", ")));
    }

    // The value and day rows grow with the text size.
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
        const NVViewEnv env = NVViewEnv::of(this);
        const QuobiColors& c = env.quobiColors;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int n = std::max<int>(1, int(m_model.bars.size()));
        const qreal s = width() / qreal(n);
        const qreal b = s * 15 / 22;
        const qreal base = m_plot + valueRoom();
        const QFont valueFont = StreakMinutesChart::valueFont(this);
        const qreal valueRow = QFontMetricsF(valueFont).height();
        for (int i = 0; i < m_model.bars.size(); ++i) {
            const StreakChartModel::Bar& bar = m_model.bars[i];
            const qreal h = StreakMinutesChart::barHeight(m_model, bar, m_plot);
            const QRectF column(i * s, 0, s, base);
            const QColor fill = env.resolve(bar.over ? QuobiTokens::Palette::danger : bar.isToday ? c.accent : c.softBlue);
            if (h > 0)
                NVSurface::fill(p, QRectF(column.center().x() - b / 2, base - h, b, h), 8, fill);
            p.setFont(valueFont);
            p.setPen(env.resolve(c.ink));
            p.drawText(QRectF(column.left(), base - h - 4 - valueRow, s, valueRow), Qt::AlignHCenter | Qt::AlignBottom,
                       QString::number(bar.minutes));
            p.setPen(env.resolve(bar.isToday ? c.ink : c.ink2));
            const QString day = bar.isToday ? QuobiVoice::say({QStringLiteral("chart.today"), {}}) : bar.weekday;
            QFont dayFont = valueFont;
            const qreal wide = QFontMetricsF(dayFont).horizontalAdvance(day);
            if (wide > s)
                dayFont.setPointSizeF(std::max(8.0, dayFont.pointSizeF() * std::max(0.7, s / wide)));
            p.setFont(dayFont);
            p.drawText(QRectF(column.left(), base + 4, s, height() - base - 4), Qt::AlignCenter, day);
        }
        // The dashed limit line, its middle the limit's height above the bars' baseline.
        const qreal y = base - StreakMinutesChart::limitHeight(m_model, m_plot);
        const qreal inset = width() * 0.0125;
        QPen dash(env.resolve(QuobiTokens::Palette::gold), 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        dash.setDashPattern({3, 2.5});
        p.setPen(dash);
        p.drawLine(QPointF(inset, y), QPointF(width() - inset, y));
        const QFont limitFont = StreakMinutesChart::limitFont(this);
        const qreal limitRow = QFontMetricsF(limitFont).height();
        p.setFont(limitFont);
        p.setPen(env.resolve(c.goldInk));
        p.drawText(QRectF(inset, y - 6 - limitRow, width() - 2 * inset, limitRow), Qt::AlignRight | Qt::AlignBottom,
                   QuobiVoice::say(m_model.limitWords()));
    }

private:
    qreal textRow() const { return QFontMetricsF(StreakMinutesChart::valueFont(this)).height(); }
    qreal valueRoom() const { return std::max(m_valueRoom, textRow() + 4); }

    StreakChartModel m_model;
    qreal m_plot, m_valueRoom, m_dayRow;
};

} // namespace

QFont StreakMinutesChart::valueFont(const QWidget* in)
{
    return quobiSetting(kValueStyle, in).font();
}

QFont StreakMinutesChart::limitFont(const QWidget* in)
{
    return quobiSetting(kLimitStyle, in).font();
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
