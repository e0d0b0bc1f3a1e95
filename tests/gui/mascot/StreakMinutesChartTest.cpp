#include "gui/mascot/StreakMinutesChart.h"

#include <QFont>

#include <cmath>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A week whose bars stand just under, at and just over a 60-minute limit.
StreakChartModel nearTheLimit(const QList<int>& minutes)
{
    StreakChartModel model({}, LimitSet{}, QDateTime::currentDateTimeUtc(), QStringLiteral("en"));
    model.limitMinutes = 60;
    for (int i = 0; i < minutes.size(); ++i)
        model.bars << StreakChartModel::Bar{QString::number(i), minutes[i], i == minutes.size() - 1, false,
                                            QStringLiteral("M")};
    return model;
}

QFont sized(qreal points)
{
    QFont f;
    f.setPointSizeF(points);
    return f;
}

} // namespace

// The dashed limit line and the limit's words never run through a value over
// a bar, however large the text: the line breaks round a value, the words move.
TEST(StreakMinutesChartTest, TheLimitLineAndItsWordsLeaveTheValuesClear)
{
    const struct {
        QList<int> minutes;
        qreal points;
    } cases[] = {
        {{10, 20, 30, 40, 50, 55, 58}, 11},
        {{10, 20, 30, 40, 50, 55, 58}, 26},
        {{57, 59, 60, 61, 45, 52, 56}, 26},
        {{0, 0, 0, 0, 0, 0, 59}, 30},
    };
    for (const auto& c : cases) {
        const StreakChartModel model = nearTheLimit(c.minutes);
        const qreal plot = 110, top = 110 + 2 * c.points;
        const auto at = [&](qreal base) {
            return StreakMinutesChart::marks(model, 420, plot, base, sized(c.points), sized(c.points * 0.95),
                                             QStringLiteral("60 min limit"));
        };
        // Where the values leave no place by the line, the plot is raised to make one over them.
        const StreakMinutesChart::Marks marks = at(top + std::ceil(at(top).raise));
        EXPECT_EQ(marks.raise, 0) << c.points;
        ASSERT_EQ(marks.values.size(), c.minutes.size());
        ASSERT_FALSE(marks.line.isEmpty());
        for (const QRectF& value : marks.values) {
            for (const QLineF& piece : marks.line) {
                // The 2-point line as the box it paints.
                const QRectF stroke = QRectF(piece.p1(), piece.p2()).normalized().adjusted(0, -1, 0, 1);
                EXPECT_FALSE(stroke.intersects(value)) << c.points << " pt: line " << piece.x1() << "–" << piece.x2()
                                                       << " through the value at " << value.x();
            }
            EXPECT_FALSE(marks.limit.intersects(value)) << c.points << " pt: the limit's words over the value at "
                                                        << value.x();
        }
    }
}
