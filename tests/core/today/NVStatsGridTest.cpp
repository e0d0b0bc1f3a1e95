/*
 * Turns small JSON replies into a day grid and checks what survives the reading and how it is then
 * worded. The replies are built from one-day cells and go through fromJson, which drops bad cells,
 * sorts the rest, settles which day is today and cuts the list. The sentence and the legend are
 * built from the days that are left, so a change in reading also shows up in the wording.
 */
#include "core/today/NVStatsGrid.h"

#include <QJsonDocument>

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;

namespace {

QJsonObject cell(const QString& day, const QString& status)
{
    return {{"day", day}, {"status", status}};
}

QStringList days(const NVStatsGrid& grid)
{
    QStringList out;
    for (const auto& d : grid.days)
        out << d.day;
    return out;
}

} // namespace

TEST(NVStatsGridTest, ReadsTheGrid)
{
    // A nested summary wins over the outer grid.
    const auto nested = NVStatsGrid::fromJson(
        {{"grid", QJsonArray{cell("2024-01-01", "within")}},
         {"summary", QJsonObject{{"grid", QJsonArray{cell("2024-03-02", "over"), cell("2024-03-01", "within"),
                                                     cell("2024-03-02", "within"), cell("2024-3-1", "over"),
                                                     QJsonObject{{"status", "over"}}, cell("2024-03-03", "WITHIN"), 5}}}}});
    // Four of the seven inner entries are dropped: the second 2024-03-02, the unpadded 2024-3-1,
    // the cell with no day and the bare 5. The other three come out in date order.
    ASSERT_TRUE(nested);
    EXPECT_EQ(days(*nested), (QStringList{"2024-03-01", "2024-03-02", "2024-03-03"}));
    EXPECT_EQ(nested->days[1].status, NVGridStatus::over); // the first 2024-03-02 wins
    // Status words match by exact case. "WITHIN" costs the cell its status, not its place in the
    // grid.
    EXPECT_EQ(nested->days[2].status, NVGridStatus::none);
    // With no "day" in the reply, the last day kept is today.
    EXPECT_EQ(nested->today, "2024-03-03");
    EXPECT_TRUE(nested->fromServer);

    const QJsonArray week = {cell("2024-03-03", "within"), cell("2024-03-04", "within"), cell("2024-03-05", "off"),
                             cell("2024-03-06", "over"), cell("2024-03-07", "over")};
    const auto cut = NVStatsGrid::fromJson({{"grid", week}, {"day", "2024-03-05"}});
    ASSERT_TRUE(cut);
    EXPECT_EQ(days(*cut), (QStringList{"2024-03-03", "2024-03-04", "2024-03-05"}));
    EXPECT_EQ(cut->today, "2024-03-05");
    // A "day" that is no date is ignored, so nothing is cut and the last cell is today.
    const auto uncut = NVStatsGrid::fromJson({{"grid", week}, {"day", "yesterday"}});
    ASSERT_TRUE(uncut);
    EXPECT_EQ(uncut->days.size(), 5);
    EXPECT_EQ(uncut->today, "2024-03-07");

    // A cut that leaves no day gives no grid at all, just like an empty or non-array "grid".
    EXPECT_FALSE(NVStatsGrid::fromJson({{"grid", QJsonArray{cell("2024-03-06", "over")}}, {"day", "2024-03-05"}}));
    EXPECT_FALSE(NVStatsGrid::fromJson({{"grid", QJsonArray{}}}));
    EXPECT_FALSE(NVStatsGrid::fromJson({{"grid", "none"}}));

    QJsonArray many;
    const QDate first(2024, 1, 1);
    for (int i = 0; i < 45; ++i)
        many << cell(first.addDays(i).toString(Qt::ISODate), "within");
    // Of 45 days only the newest 30 stay: offsets 0 to 14 go, and the list opens at offset 15.
    const auto last30 = NVStatsGrid::fromJson({{"grid", many}});
    ASSERT_TRUE(last30);
    EXPECT_EQ(last30->days.size(), 30);
    EXPECT_EQ(last30->days.first().day, first.addDays(15).toString(Qt::ISODate));
}

TEST(NVStatsGridTest, SpokenSentenceAndLegend)
{
    QJsonArray week;
    const char* statuses[] = {"within", "over", "within", "within", "over", "within", "off"};
    for (int i = 0; i < 7; ++i)
        week << cell(QDate(2024, 3, 1 + i).toString(Qt::ISODate), statuses[i]);
    const auto grid = NVStatsGrid::fromJson({{"grid", week}});
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->spoken(), "Last 7 days: 4 within the limit, 2 over, today in progress.");
    EXPECT_EQ(grid->legend(), QString::fromUtf8("Solid = within · hatched = over · outlined = today."));
    EXPECT_EQ(grid->count(NVGridStatus::off), 0); // today's cell never counts

    // The six days before today now hold 3 within, 1 over, 1 off and 1 unknown word, which counts
    // as no record. The legend gains a phrase for each status that appears.
    week[1] = cell("2024-03-02", "off");
    week[2] = cell("2024-03-03", "nothing");
    const auto mixed = NVStatsGrid::fromJson({{"grid", week}});
    EXPECT_EQ(mixed->spoken(), "Last 7 days: 3 within the limit, 1 over, 1 with protection off, 1 with no record, today in progress.");
    EXPECT_EQ(mixed->legend(),
              QString::fromUtf8("Solid = within · hatched = over · struck through = protection off · faint = no record · outlined = today."));

    EXPECT_EQ(NVStatsGrid{}.spoken(), "Last 0 days: 0 within the limit, 0 over.");
}
