// The streak page's card of this week's minutes: a bar per day with its
// minutes above it, red on a day over its limits and in the accent colour
// for today, a dashed gold line at the daily limit with the limit written
// over its right end, and the weekday under each bar.
#pragma once

#include "core/scene/StreakChartModel.h"
#include "gui/mascot/SceneCard.h"

#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>

namespace nv {

class StreakMinutesChart : public SceneCard {
    Q_OBJECT
public:
    StreakMinutesChart(const StreakChartModel& model, qreal plot, qreal valueRoom, qreal dayRow, QWidget* parent = nullptr);

    const StreakChartModel& model() const { return m_model; }
    // A bar's height in points for the plot's height.
    static qreal barHeight(const StreakChartModel& model, const StreakChartModel::Bar& bar, qreal plot);
    static qreal limitHeight(const StreakChartModel& model, qreal plot);
    // The faces of the values and day letters, and of the limit, at the text size of `in`'s window.
    static QFont valueFont(const QWidget* in);
    static QFont limitFont(const QWidget* in);

    // Where the plot's marks lie at a width, the bars' baseline at `base`: each
    // value's text, the pieces of the dashed limit line and the limit's words;
    // `raise` is the room the words need above the plot's top, where values
    // leave them no place beside the line.
    struct Marks {
        QList<QRectF> values;
        QList<QLineF> line;
        QRectF limit;
        qreal raise = 0;
    };
    static Marks marks(const StreakChartModel& model, qreal width, qreal plot, qreal base, const QFont& valueFont,
                       const QFont& limitFont, const QString& limitWords);

private:
    StreakChartModel m_model;
};

} // namespace nv
