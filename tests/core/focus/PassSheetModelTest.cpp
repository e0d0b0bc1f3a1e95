// The pass picker's model: today's count, the lengths with their prices, the
// pass lock, the day and month limits, and a pick that no longer applies.
#include "core/focus/PassSheetModel.h"
#include "PassFixtures.h"

#include <gtest/gtest.h>

using namespace nv;
using test::passNow;

namespace {

const V3Words kPickW{QStringLiteral("en")};

// Collects the enabled flags in the order of the options, so a table can compare both lengths at
// once: first 15 minutes, then 30.
QList<bool> enabled(const PassSheetModel& m)
{
    QList<bool> out;
    for (const auto& o : m.options)
        out << o.enabled;
    return out;
}

} // namespace

TEST(PassSheetModelTest, OffersTheLengthsShortestFirstWithTheRules)
{
    // One pass is already used on 5 March, so the sheet speaks of the next one, the second.
    const PassSheetModel m(kPickW, test::passPricing(), test::passScroll({{"days", QJsonObject{{"2026-03-05", 1}}}}),
                           std::nullopt, std::nullopt, passNow(), QTimeZone::utc());
    EXPECT_EQ(m.title, "Buy a scrolling pass");
    EXPECT_EQ(m.sub, "Pass 2 of 3 today");
    ASSERT_EQ(m.options.size(), 2);
    // The price list names pass.30 first, so this order comes from the model's own sorting by
    // length.
    EXPECT_EQ(m.options[0].id, "pass.15");
    EXPECT_EQ(m.options[0].minutesText, "15");
    EXPECT_EQ(m.options[0].unit, "minutes");
    EXPECT_EQ(m.options[0].priceText, "₹30.00");
    EXPECT_EQ(enabled(m), (QList<bool>{true, true}));
    EXPECT_FALSE(m.note);
    EXPECT_FALSE(m.closedLine);
    // The longest pass times the daily number; the lock days as given.
    EXPECT_EQ(m.rules.value(1), "At most 3 passes a day, 90 minutes in all. After the last one, passes stay closed for 2 days.");
    EXPECT_EQ(m.continueTitle, "Continue");
    // Both lengths may be bought, but Continue also needs a pick and none was given.
    EXPECT_FALSE(m.canContinue);

    // The count never goes past the daily number.
    const PassSheetModel full(kPickW, test::passPricing(), test::passScroll({{"days", QJsonObject{{"2026-03-05", 3}}}}),
                              std::nullopt, std::nullopt, passNow(), QTimeZone::utc());
    // Three are used, so the next would be the fourth; the text stays at 3 of 3.
    EXPECT_EQ(full.sub, "Pass 3 of 3 today");
}

TEST(PassSheetModelTest, TheLockClosesEveryLength)
{
    // Two days after Thursday 5 March, 10:00 UTC, is Saturday 7 March.
    const double until = test::passSeconds(passNow()) + 2 * 86400;
    // The day cap of 100 is below both prices and a pick is passed in as well. The lock must win
    // over both: no note about limits appears, and the pick is dropped.
    const PassSheetModel m(kPickW, test::passPricing(), test::passScroll({{"lock_until", until}}),
                           test::passLimits({{"day_cap_minor", 100}}), QString("pass.15"), passNow(), QTimeZone::utc());
    EXPECT_EQ(m.closedLine, "Passes open again on Saturday 7 Mar.");
    EXPECT_EQ(enabled(m), (QList<bool>{false, false}));
    EXPECT_FALSE(m.note);
    EXPECT_FALSE(m.picked);
    EXPECT_FALSE(m.canContinue);

    // A lock that has run out holds nothing.
    const PassSheetModel over(kPickW, test::passPricing(), test::passScroll({{"lock_until", test::passSeconds(passNow()) - 1}}),
                              std::nullopt, std::nullopt, passNow(), QTimeZone::utc());
    // The lock ended one second ago, so neither the line nor the disabled lengths may remain.
    EXPECT_FALSE(over.closedLine);
    EXPECT_EQ(enabled(over), (QList<bool>{true, true}));
}

TEST(PassSheetModelTest, DayAndMonthBoundsDisableWhatTheyCannotCover)
{
    struct Case {
        const char* name;
        QJsonObject limits;
        QList<bool> enabled;
        bool note;
    };
    // The lengths cost 3000 and 6000. With a day limit of 5000 and 2000 spent, 3000 is left, which
    // just covers the short one; the looser cap of 50000 in that row doesn't count. A cap of 4000
    // with 1000 spent leaves the same. In the month row 10000 − 7500 = 2500 covers neither, and in
    // the last row nothing is left.
    const QList<Case> cases{
        {"room for both", {{"day_cap_minor", 50000}, {"monthly_cap_minor", 200000}}, {true, true}, false},
        // Exactly up to the bound is allowed.
        {"day limit fits the short one", {{"day_cap_minor", 50000}, {"day_limit_minor", 5000}, {"spent_today_minor", 2000}},
         {true, false}, true},
        {"day cap without a limit", {{"day_cap_minor", 4000}, {"spent_today_minor", 1000}}, {true, false}, true},
        {"month limit", {{"monthly_limit_minor", 10000}, {"spent_month_minor", 7500}}, {false, false}, true},
        {"month cap reached", {{"monthly_cap_minor", 10000}, {"spent_month_minor", 10000}}, {false, false}, true},
    };
    for (const Case& c : cases) {
        const PassSheetModel m(kPickW, test::passPricing(), {}, test::passLimits(c.limits), std::nullopt, passNow(),
                               QTimeZone::utc());
        EXPECT_EQ(enabled(m), c.enabled) << c.name;
        // In these cases the note appears as soon as one length is shut, not only when both are.
        EXPECT_EQ(m.note.has_value(), c.note) << c.name;
    }
}

TEST(PassSheetModelTest, APickStandsOnlyWhileItsLengthMayBeBought)
{
    const PassSheetModel m(kPickW, test::passPricing(), {}, std::nullopt, QString("pass.30"), passNow(), QTimeZone::utc());
    EXPECT_EQ(m.picked, "pass.30");
    // The button names the price of the picked length, 6000 minor units, not that of the cheapest
    // one.
    EXPECT_EQ(m.continueTitle, "Continue · ₹60.00");
    EXPECT_TRUE(m.canContinue);

    // The limits changed under it: no row chosen, continue off.
    const PassSheetModel tight(kPickW, test::passPricing(), {}, test::passLimits({{"day_cap_minor", 3000}}),
                               QString("pass.30"), passNow(), QTimeZone::utc());
    // A day cap of 3000 still covers pass.15, but the model doesn't move the pick there: the user
    // has to choose again.
    EXPECT_FALSE(tight.picked);
    EXPECT_EQ(tight.continueTitle, "Continue");
    EXPECT_FALSE(tight.canContinue);

    const PassSheetModel gone(kPickW, test::passPricing(), {}, std::nullopt, QString("pass.45"), passNow(), QTimeZone::utc());
    // "pass.45" is not in the price list, so a remembered pick for it is dropped, even without
    // limits or a lock.
    EXPECT_FALSE(gone.picked);
}
