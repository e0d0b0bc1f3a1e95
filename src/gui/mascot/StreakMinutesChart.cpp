#include "gui/mascot/StreakMinutesChart.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/mascot/SceneChip.h"
#include "gui/mascot/SceneWordsText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nv {

namespace {

class ChartPlot : public QWidget {
public:
    ChartPlot(const StreakChartModel& model, qreal plot, qreal valueRoom, qreal dayRow, QWidget* parent)
        : QWidget(parent), m_model(model), m_plot(plot), m_valueRoom(valueRoom), m_dayRow(dayRow)
    {
        setObjectName(QStringLiteral("plot"));
        setFixedHeight(int(plot + valueRoom + 4 + dayRow));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(QuobiVoice::say({QStringLiteral("chart.a11y"), {}}));
        QStringList spoken;
        for (const StreakChartModel::Bar& b : model.bars)
            spoken << StreakChartModel::spoken(b, QuobiVoice::language());
        setAccessibleDescription(spoken.join(QStringLiteral(", ")));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        const QuobiColors& c = env.quobiColors;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int n = std::max<int>(1, int(m_model.bars.size()));
        const qreal s = width() / qreal(n);
        const qreal b = s * 15 / 22;
        const qreal base = m_plot + m_valueRoom;
        QFont valueFont = QuobiTokens::Typography::label.font(env.script);
        valueFont.setPixelSize(11);
        for (int i = 0; i < m_model.bars.size(); ++i) {
            const StreakChartModel::Bar& bar = m_model.bars[i];
            const qreal h = StreakMinutesChart::barHeight(m_model, bar, m_plot);
            const QRectF column(i * s, 0, s, base);
            const QColor fill = env.resolve(bar.over ? QuobiTokens::Palette::danger : bar.isToday ? c.accent : c.softBlue);
            if (h > 0)
                NVSurface::fill(p, QRectF(column.center().x() - b / 2, base - h, b, h), 8, fill);
            p.setFont(valueFont);
            p.setPen(env.resolve(c.ink));
            p.drawText(QRectF(column.left(), base - h - 4 - 14, s, 14), Qt::AlignHCenter | Qt::AlignBottom,
                       QString::number(bar.minutes));
            p.setPen(env.resolve(bar.isToday ? c.ink : c.ink2));
            const QString day = bar.isToday ? QuobiVoice::say({QStringLiteral("chart.today"), {}}) : bar.weekday;
            QFont dayFont = valueFont;
            const qreal wide = QFontMetricsF(dayFont).horizontalAdvance(day);
            if (wide > s)
                dayFont.setPixelSize(std::max(8, int(11 * std::max(0.7, s / wide))));
            p.setFont(dayFont);
            p.drawText(QRectF(column.left(), base + 4, s, m_dayRow), Qt::AlignCenter, day);
        }
        // The dashed limit line, its middle the limit's height above the bars' baseline.
        const qreal y = base - StreakMinutesChart::limitHeight(m_model, m_plot);
        const qreal inset = width() * 0.0125;
        QPen dash(env.resolve(QuobiTokens::Palette::gold), 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        dash.setDashPattern({3, 2.5});
        p.setPen(dash);
        p.drawLine(QPointF(inset, y), QPointF(width() - inset, y));
        QFont limitFont = valueFont;
        limitFont.setPixelSize(10);
        limitFont.setWeight(QFont::Black);
        p.setFont(limitFont);
        p.setPen(env.resolve(c.goldInk));
        p.drawText(QRectF(inset, y - 6 - 14, width() - 2 * inset, 14), Qt::AlignRight | Qt::AlignBottom,
                   QuobiVoice::say({QStringLiteral("chart.limit"), {QuobiWords::Arg::string(QString::number(m_model.limitMinutes))}}));
    }

private:
    StreakChartModel m_model;
    qreal m_plot, m_valueRoom, m_dayRow;
};

} // namespace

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
