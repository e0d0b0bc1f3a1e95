/*
 * Checks the schedule card on its own, with no desk or engine behind it. A draft item goes in, the
 * card shows it, and clicks come back through the callbacks given to the constructor; new values
 * reach the card through refresh(). The second test covers an unknown preset, the static lists of
 * times and the day names. Times are minutes since midnight, and 1440 is the end of the day,
 * written 24:00.
 */
#include "core/l10n/QuobiLocale.h"
#include "core/study/NVStudyPlan.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/QuobiRowsCard.h"
#include "gui/study/ScheduleCard.h"
#include "gui/study/ScheduleDayChip.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace nv::schedule_card_test {
namespace {

NVStudyDraft::Item item(const char* preset, QSet<int> days, int start, int end)
{
    return {.preset = QString::fromLatin1(preset), .days = days, .start = start, .end = end};
}

// Reads the accessible name of the inner card, so the title checks cover what a screen reader is
// given.
QString title(const ScheduleCard& card)
{
    return card.findChild<NVSettingsSection*>()->card()->accessibleName();
}

TEST(ScheduleCard, ShowsItsItemAndReportsEdits)
{
    QList<int> days;
    int removed = 0;
    std::optional<int> start;
    // The callbacks are removal, day, start and end, in that order; the end one stays empty
    // because this test never picks an end.
    ScheduleCard card(item("study", {1, 2, 3, 4, 5}, 0, 1440),
                      {[&] { ++removed; }, [&](int d) { days << d; }, [&](int m) { start = m; }, {}});
    EXPECT_EQ(card.objectName(), "nv.sched.card.study");
    EXPECT_TRUE(title(card).startsWith(QuobiLocale::text("sched.study", {}, QuobiLocale::current())));
    for (int d = 1; d <= 7; ++d)
        EXPECT_EQ(card.chip(d)->isSelected(), d <= 5) << d;
    EXPECT_EQ(card.startField()->current(), "00:00");
    EXPECT_EQ(card.endField()->current(), "24:00");

    // A tap only reports: the card does not change the day itself.
    QTest::mouseClick(card.chip(6), Qt::LeftButton);
    EXPECT_EQ(days, QList<int>{6});
    EXPECT_FALSE(card.chip(6)->isSelected());
    QTest::mouseClick(card.removeButton(), Qt::LeftButton);
    EXPECT_EQ(removed, 1);

    QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(card.chip(1));
    EXPECT_EQ(chip->role(), QAccessible::Button);
    EXPECT_TRUE(chip->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(card.chip(7))->state().selected);

    // 1065 is 17 * 60 + 45, which is off the half-hour grid, and the end at 30 is 00:30, earlier
    // in the day than the start.
    card.refresh(item("study", {7}, 1065, 30));
    EXPECT_TRUE(card.chip(7)->isSelected());
    EXPECT_FALSE(card.chip(1)->isSelected());
    EXPECT_EQ(card.endField()->current(), "00:30");
    // The 48 half-hour starts plus the odd one. 17:30 has index 1050 / 30 = 35, so 17:45 lands at
    // 36.
    EXPECT_EQ(card.startField()->options().size(), 49);
    EXPECT_EQ(card.startField()->options().at(36).title, "17:45"); // between 17:30 and 18:00
}

TEST(ScheduleCard, TitlesChoicesAndDayNames)
{
    const QString custom = QuobiLocale::text("sched2.custom", {}, QuobiLocale::current());
    // A preset without a title of its own, here "nap", falls back to the custom name and title.
    for (const char* preset : {"custom", "nap"}) {
        ScheduleCard card(item(preset, {1}, 60, 120), {});
        EXPECT_EQ(card.objectName(), "nv.sched.card.custom");
        EXPECT_TRUE(title(card).startsWith(custom)) << preset;
    }
    EXPECT_EQ(ScheduleCard::startChoices().size(), 48);
    // Starts run from 0 to 47 * 30 = 1410 and ends from 30 to 1440, so the lists offer no start at
    // 24:00 and no end at 00:00.
    EXPECT_EQ(ScheduleCard::startChoices().last(), 1410);
    EXPECT_EQ(ScheduleCard::endChoices().first(), 30);
    EXPECT_EQ(ScheduleCard::endChoices().last(), 1440);
    EXPECT_EQ(ScheduleCard::choices({0, 30, 60}, 30), (QList<int>{0, 30, 60}));
    EXPECT_EQ(ScheduleCard::choices({0, 30, 60}, 45), (QList<int>{0, 30, 45, 60}));
    EXPECT_EQ(NVStudy::timeOf(0), "00:00");
    EXPECT_EQ(NVStudy::timeOf(1440), "24:00");

    EXPECT_EQ(ScheduleCard::dayNames("en"), (QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    const QStringList hindi = ScheduleCard::dayNames("hi");
    EXPECT_EQ(hindi.size(), 7);
    EXPECT_EQ(hindi.first(), QLocale("hi_IN").dayName(1, QLocale::ShortFormat));
    EXPECT_EQ(ScheduleCard::dayNames("pt-BR").first(), QLocale("pt_BR").dayName(1, QLocale::ShortFormat));
}

} // namespace
} // namespace nv::schedule_card_test
