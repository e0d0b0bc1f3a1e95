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

#include "core/l10n/QuobiVoice.h"
#include "support/Gallery.h"

#include <QAccessible>
#include <QApplication>
#include <QVBoxLayout>

#include <memory>

// A screen reader meets the plot as the chart, then one element per day's
// column that says the day and its minutes, where the column stands.
TEST(StreakMinutesChartTest, EachColumnIsAnElementOfThePlotNamedByItsSpokenText)
{
    const StreakChartModel model = nearTheLimit({12, 0, 75});
    std::unique_ptr<QWidget> window(test::galleryCanvas(false));
    window->resize(480, 300);
    auto* chart = new StreakMinutesChart(model, 110, 22, 18, window.get());
    (new QVBoxLayout(window.get()))->addWidget(chart);
    window->show();
    QApplication::processEvents();

    auto* plot = chart->findChild<QWidget*>(QStringLiteral("plot"));
    ASSERT_NE(plot, nullptr);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(plot);
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->text(QAccessible::Name), QuobiVoice::say({QStringLiteral("chart.a11y"), {}}));
    EXPECT_TRUE(a11y->text(QAccessible::Description).isEmpty()) << "the days are read one by one, not in a list";
    ASSERT_EQ(a11y->childCount(), 3);
    const QRect plotOnScreen(plot->mapToGlobal(QPoint(0, 0)), plot->size());
    int lastRight = plotOnScreen.left();
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* column = a11y->child(i);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->parent(), a11y);
        EXPECT_EQ(a11y->indexOfChild(column), i);
        EXPECT_EQ(column->text(QAccessible::Name), StreakChartModel::spoken(model.bars[i], QuobiVoice::language()));
        const QRect r = column->rect();
        EXPECT_TRUE(plotOnScreen.contains(r)) << i;
        EXPECT_NEAR(r.left(), lastRight, 1) << "columns stand side by side, in the days' order";
        EXPECT_NEAR(r.width(), plot->width() / 3.0, 1);
        lastRight = r.right() + 1;
        EXPECT_EQ(a11y->childAt(r.center().x(), r.center().y()), column);
    }
    EXPECT_TRUE(a11y->child(2)->text(QAccessible::Name).startsWith(QuobiVoice::say({QStringLiteral("chart.today"), {}})));
}
