/*
 * Checks the progress charts in two ways: by their pure functions, which turn plain values into
 * scales, points and spoken sentences, and by real widgets that are clicked, measured or
 * photographed. The small builders at the top fix the language, help text and spoken text, so
 * expected sentences can be written out whole. Tests that measure or draw text register the fonts
 * first, since sizes depend on them. The last test puts all the charts on one light and dark sheet
 * for a person to look at.
 */
#include "gui/display/NVKPIRow.h"
#include "gui/display/NVStreakGrid.h"
#include "gui/display/NVWeekBars.h"

#include "DisplayShots.h"
#include "gui/design/NVRootModifier.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

// Labels pass through Latin-1, so they must stay plain; notes come as QString and may hold
// anything. Leaving the note out means the day has none, which is different from an empty one.
NVWeekDay day(const char* label, qint64 number, qint64 minutes, bool today = false, std::optional<QString> note = {})
{
    return NVWeekDay{QString::fromLatin1(label), number, minutes, today, note};
}

// The language is fixed to English, so the sentences expected below don't depend on the machine's
// language.
NVWeekRow row(const char* key, const char* name, NVIconKind glyph, qint64 limit, QList<NVWeekDay> days)
{
    return NVWeekRow{QString::fromLatin1(key), QString::fromLatin1(name), glyph, limit, days, QStringLiteral("en")};
}

// Help and spoken text are the same for every tile, which is why a tile named Today is expected to
// read "Today: spoken. Help text." The money flag is what makes a tile pressable.
NVKPI kpi(const char* eyebrow, QList<NVKPI::Part> parts, bool money = false)
{
    return NVKPI{QString::fromLatin1(eyebrow), parts, QStringLiteral("Help text."), money, QStringLiteral("spoken")};
}

TEST(NVChartsTest, WeekBarsScaleAndSummary)
{
    // The scale never goes below 25 and follows the minutes, not the limit: a limit of 30 with no
    // days still gives 25, as does a day of 12. A day of 40 no longer fits and gives 50.
    EXPECT_EQ(NVWeekBars::maxValue({}), 25);
    EXPECT_EQ(NVWeekBars::maxValue({row("yt", "YouTube", NVIconKind::youtube, 30, {})}), 25);
    EXPECT_EQ(NVWeekBars::maxValue({row("yt", "YouTube", NVIconKind::youtube, 30, {day("Mon", 8, 12)})}), 25);
    EXPECT_EQ(NVWeekBars::maxValue({row("yt", "YouTube", NVIconKind::youtube, 30, {day("Mon", 8, 40)})}), 50);

    // Only days above the limit are listed again, with their date, minutes and note: 45 is over
    // 30, 12 is not.
    EXPECT_EQ(NVWeekBars::spoken(row("yt", "YouTube", NVIconKind::youtube, 30,
                                     {day("Mon", 8, 12), day("Tue", 9, 45, false, QStringLiteral("+15"))})),
              u"YouTube, minutes a day: Mon 12, Tue 45. Over the 30-minute limit on Tue 9 (45 min, +15).");
    // A day exactly at the limit counts as within it, and its note is then left out of the
    // sentence.
    EXPECT_EQ(NVWeekBars::spoken(row("yt", "YouTube", NVIconKind::youtube, 30,
                                     {day("Mon", 8, 30, false, QStringLiteral("note"))})),
              u"YouTube, minutes a day: Mon 30. Every day within the 30-minute limit.");
    // With no days the list is simply empty, so the colon is followed by the full stop, and the
    // closing sentence is the one for a week within its limit.
    EXPECT_EQ(NVWeekBars::spoken(row("ig", "Instagram", NVIconKind::instagram, 10, {})),
              u"Instagram, minutes a day: . Every day within the 10-minute limit.");
    // The id joins label and day number, so two Saturdays in one list stay apart.
    EXPECT_EQ(day("Sat", 1, 0).id(), u"Sat1");
    EXPECT_EQ(day("Sat", 11, 0).id(), u"Sat11");
}

TEST(NVChartsTest, StreakAndTrendSummaries)
{
    QList<NVStreakDay> days;
    // 20 + 6 + 1 + 2 + 1 makes 30 days, with each kind present so that each part of the sentence
    // appears.
    days << QList<NVStreakDay>(20, NVStreakDay::within) << QList<NVStreakDay>(6, NVStreakDay::over)
         << NVStreakDay::off << NVStreakDay::none << NVStreakDay::none << NVStreakDay::today;
    EXPECT_EQ(NVStreakGrid::spoken(days),
              u"Last 30 days: 20 within the limit, 6 over, 1 with protection off, 2 with no record, today in progress.");
    // The within and over counts are spoken even at zero, while the parts for protection off, no
    // record and today are left out when there are none.
    EXPECT_EQ(NVStreakGrid::spoken({}), u"Last 0 days: 0 within the limit, 0 over.");
    EXPECT_EQ(NVStreakGrid({}, QStringLiteral("Keep going."), QString()).accessibleName(), u" Keep going.");

    // A line needs two ends, so a single value gives no points at all.
    EXPECT_TRUE(NVFocusTrend::points({50}, {100, 72}).isEmpty());
    // Scores are held to 0 to 100 before they are placed. 150 becomes 100 and lands at y 0, the
    // top; -20 becomes 0 and lands at y 72, the bottom. The spoken name below still gives the
    // values as they came.
    const QList<QPointF> pts = NVFocusTrend::points({150, -20}, {100, 72});
    ASSERT_EQ(pts.size(), 2);
    EXPECT_EQ(pts[0], QPointF(0, 0));
    EXPECT_EQ(pts[1], QPointF(100, 72));
    EXPECT_EQ(NVFocusTrend({150, -20}, QStringLiteral("Up."), 72).accessibleName(),
              u"Focus score by day: 150, -20. Up.");
}

TEST(NVChartsTest, KPIRowFoldsAndOnlyMoneyTilesPress)
{
    QList<NVKPI> four{kpi("Today", {{QStringLiteral("12"), false}, {QStringLiteral("min"), true}}),
                      kpi("Week", {{QStringLiteral("3"), false}, {QStringLiteral("h"), true}}),
                      kpi("Streak", {{QStringLiteral("5"), false}, {QStringLiteral("days"), true}}),
                      kpi("Spent", {{QStringLiteral("₹120"), false}}, true)};
    std::vector<QString> tapped;
    NVKPIRow row(four, 900, [&](const NVKPI& k) { tapped.push_back(k.eyebrow); });
    // The width given to the row is the first at which it fits on one line: 900 keeps all four
    // together, 899 folds them two by two.
    EXPECT_EQ(row.linesAt(900), (QList<QList<int>>{{0, 1, 2, 3}}));
    EXPECT_EQ(row.linesAt(899), (QList<QList<int>>{{0, 1}, {2, 3}}));
    NVKPIRow five(four + QList<NVKPI>{kpi("Blocked", {})}, 640);
    // An odd tile joins the last line, so five fold into 2 and 3 and no tile stands alone.
    EXPECT_EQ(five.linesAt(600), (QList<QList<int>>{{0, 1}, {2, 3, 4}}));

    row.resize(900, row.heightForWidth(900));
    row.show();
    // Every tile is clicked, but only the one built with the money flag may reach the callback, so
    // one name is expected from four clicks.
    for (QWidget* tile : row.tiles())
        QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_EQ(tapped, std::vector<QString>{QStringLiteral("Spent")});
    EXPECT_EQ(row.tiles().at(0)->accessibleName(), u"Today: spoken. Help text.");
    EXPECT_EQ(row.tiles().at(0)->toolTip(), u"Help text.");
}

// The tiles' eyebrows and units grow with the text size, as every text but a
// capped number does, and the row grows to hold them.
TEST(NVChartsTest, KPIRowGrowsWithTheTextSize)
{
    AppFonts::registerAll();
    const QList<NVKPI> four{kpi("Focus score", {{QStringLiteral("100"), false}, {QStringLiteral("/ 100"), true}}),
                            kpi("Streak", {{QStringLiteral("0"), false}, {QStringLiteral("days"), true}}),
                            kpi("Won back", {{QStringLiteral("45"), false}, {QStringLiteral("min"), true}}),
                            kpi("Wallet", {{QStringLiteral("₹500"), false}}, true)};
    // Each size gets a fresh window, so nothing laid out for one carries over to the other. The
    // size is set on the window, and events run before the height is read.
    const auto height = [&](DynamicTypeSize size) {
        QWidget window;
        auto* row = new NVKPIRow(four, 640, {}, &window);
        nvRoot(&window, size);
        window.show();
        QCoreApplication::processEvents();
        return row->heightForWidth(900);
    };
    const int normal = height(DynamicTypeSize::large);
    const int twice = height(DynamicTypeSize::accessibility2);
    // The eyebrow's line doubles; the number stays within its cap.
    EXPECT_GT(twice, normal * 1.25) << normal << " at 100 %, " << twice << " at 200 %";
}

TEST(NVChartsTest, ScreenshotProgressCharts)
{
    AppFonts::registerAll();
    const QList<NVWeekRow> rows{
        row("yt", "YouTube", NVIconKind::youtube, 15,
            {day("Mon", 8, 12), day("Tue", 9, 22, false, QStringLiteral("+7")), day("Wed", 10, 15), day("Thu", 11, 0),
             day("Fri", 12, 9), day("Sat", 13, 31), day("Sun", 14, 6, true)}),
        row("ig", "Instagram", NVIconKind::instagram, 10,
            {day("Mon", 8, 4), day("Tue", 9, 10), day("Wed", 10, 7), day("Thu", 11, 14), day("Fri", 12, 2),
             day("Sat", 13, 0), day("Sun", 14, 3, true)}),
    };
    QList<NVStreakDay> streak;
    // Days 3, 10, 17 and 24 are over, day 11 is off, and days 0 and 1 have no record; the others
    // are within. The last day is then overwritten with today.
    for (int i = 0; i < 30; ++i)
        streak << (i % 7 == 3 ? NVStreakDay::over : i == 11 ? NVStreakDay::off : i < 2 ? NVStreakDay::none
                                                                                        : NVStreakDay::within);
    streak.last() = NVStreakDay::today;
    const QList<NVKPI> kpis{kpi("Today", {{QStringLiteral("12"), false}, {QStringLiteral("min"), true}}),
                            kpi("This week", {{QStringLiteral("1"), false}, {QStringLiteral("h"), true},
                                              {QStringLiteral("38"), false}, {QStringLiteral("min"), true}}),
                            kpi("Good days", {{QStringLiteral("5"), false}, {QStringLiteral("in a row"), true}}),
                            kpi("Spent", {{QStringLiteral("₹120"), false}}, true)};
    // The lambda runs once for each appearance, so it must make new widgets every time, with the
    // column it is given as their parent.
    std::unique_ptr<QWidget> sheet(test::lightAndDark(640, [&](QVBoxLayout* stack, QWidget* column) {
        stack->addWidget(test::galleryCaption(QStringLiteral("KPI row, one line and folded"), column));
        // The column's 640 less its 20 margins on both sides leaves 600, enough for a fold width
        // of 560, so this row stays on one line. The next one is held at 420, under its 640, and
        // folds.
        stack->addWidget(new NVKPIRow(kpis, 560, {}, column));
        auto* narrow = new NVKPIRow(kpis, 640, {}, column);
        narrow->setFixedWidth(420);
        stack->addWidget(narrow);
        stack->addWidget(test::galleryCaption(QStringLiteral("week bars"), column));
        stack->addWidget(new NVWeekBars(rows, 118, column));
        stack->addWidget(test::galleryCaption(QStringLiteral("streak grid"), column));
        auto* grid = new NVStreakGrid(streak, QStringLiteral("21 of the last 30 days within your limits."), {}, column);
        grid->setMaximumWidth(440);
        stack->addWidget(grid);
        stack->addWidget(test::galleryCaption(QStringLiteral("focus trend"), column));
        stack->addWidget(new NVFocusTrend({40, 55, 48, 70, 82, 76, 91}, QStringLiteral("Your focus rose this week."),
                                          72, column));
    }));
    EXPECT_FALSE(test::saveAt2x(sheet.get(), QStringLiteral("progress-charts")).isEmpty());
}

} // namespace
} // namespace nv
