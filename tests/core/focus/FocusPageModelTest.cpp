// The focus page's decisions as a table: lengths and their labels, the start
// button, what blocks Deep Focus and which start block stands in its place.
#include "core/focus/FocusPageModel.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;
using Arg = QuobiStrings::Arg;

namespace {

// The zone is fixed so that clock times such as 13:00 and 07:00 come out the same on any machine.
const QTimeZone kKolkataTz("Asia/Kolkata");
const V3Words kFocusW{QStringLiteral("en")};

// All times fall on 5 March 2026, which makes 6 March the "tomorrow" of the day line test.
QDateTime local(int h, int m)
{
    return QDateTime(QDate(2026, 3, 5), QTime(h, m), kKolkataTz);
}

V3Pricing focusPricing()
{
    // The result is dereferenced without a check, so these fields must stay enough for a price
    // list to be read.
    return *V3Pricing::from(QJsonObject{{"rate_version", "t"}, {"group", QJsonObject{{"currency", "INR"}, {"symbol", "₹"}}}});
}

// A page with nothing in its way: 12:30, signed in, prices known, no lock and no session set, and
// no length picked. Each test then changes just the fields it is about.
FocusPageModel model(FocusPageModel::Mode mode)
{
    FocusPageModel m;
    m.w = kFocusW;
    m.mode = mode;
    m.now = local(12, 30);
    m.tz = kKolkataTz;
    m.durations = FocusPageModel::offered(std::nullopt);
    m.signedIn = true;
    m.pricing = focusPricing();
    return m;
}

} // namespace

// The expected text goes through the same word table as the label, so the rows pin the key and its
// arguments and survive a change of wording.
TEST(V3DurationTest, LabelsShowHoursAndMinutes)
{
    const struct {
        qint64 minutes;
        QString key;
        QuobiStrings::Args args;
    } cases[] = {
        {0, "deep.until0700", {}},
        {59, "focus.min", {Arg::text("59")}},
        {60, "focus.h", {Arg::text("1")}},
        // An hour and a half is never shown as one hour.
        {90, "deep.clockH", {Arg::text("1"), Arg::text("30")}},
        {480, "focus.h", {Arg::text("8")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(V3Duration{c.minutes}.label(kFocusW), kFocusW.t(c.key, c.args)) << c.minutes;
    // The table alone would still pass if the wording dropped the minutes, so the two finished
    // texts are compared as well.
    EXPECT_NE(V3Duration{90}.label(kFocusW), V3Duration{60}.label(kFocusW));
}

// A length of 0 runs until 07:00. At 01:00 that is still today's morning and no day is named. At
// 06:50 the 07:00 ten minutes away is passed over for the one on 6 March, so the line must appear.
// Thirty minutes from 23:00 end at 23:30, the same day.
TEST(V3DurationTest, DayLineNamesTomorrowOnlyWhenTheMorningIsNotToday)
{
    const V3Duration untilMorning{0};
    EXPECT_FALSE(untilMorning.dayLine(kFocusW, local(1, 0), kKolkataTz));
    const auto late = untilMorning.dayLine(kFocusW, local(6, 50), kKolkataTz);
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->contains(QStringLiteral("6"))) << late->toStdString(); // 6 Mar
    EXPECT_FALSE(V3Duration{30}.dayLine(kFocusW, local(23, 0), kKolkataTz));
}

TEST(FocusPageModelTest, StartButtonAndBlocker)
{
    using Mode = FocusPageModel::Mode;
    struct Case {
        const char* name;
        Mode mode;
        std::optional<qint64> picked;
        bool signedIn;
        bool hasPricing;
        bool deepRuns;
        std::optional<QString> blockerKey;
        bool canStart;
    };
    // Deep mode needs a picked length, a signed-in account and prices, and the missing account is
    // reported before the missing prices. The traps lock needs neither of those two, but a running
    // deep session stops it without any blocker text.
    const Case cases[] = {
        {"nothing picked", Mode::deep, std::nullopt, true, true, false, std::nullopt, false},
        {"ready", Mode::deep, 25, true, true, false, std::nullopt, true},
        {"signed out wins over no prices", Mode::deep, 25, false, false, false, "deep.needsSignIn", false},
        {"no prices", Mode::deep, 25, true, false, false, "deep.needsOnline", false},
        {"lock while deep runs", Mode::traps, 25, true, true, true, std::nullopt, false},
        {"lock signed out", Mode::traps, 25, false, false, false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        FocusPageModel m = model(c.mode);
        m.picked = c.picked;
        m.signedIn = c.signedIn;
        if (!c.hasPricing)
            m.pricing.reset();
        // A default session is enough, because what counts here is that one is present.
        if (c.deepRuns)
            m.deepRunning = V3DeepSession{};
        EXPECT_EQ(m.blocker(), c.blockerKey ? std::optional<QString>(kFocusW.t(*c.blockerKey)) : std::nullopt) << c.name;
        EXPECT_EQ(m.canStart(), c.canStart) << c.name;
    }

    FocusPageModel m = model(Mode::deep);
    EXPECT_EQ(m.startTitle(), kFocusW.t("focus.chooseTime"));
    m.picked = 30;
    // 12:30 plus 30 minutes gives 13:00. The same time then appears in both modes' titles, under a
    // different key for each.
    EXPECT_EQ(m.pickedTime(), QStringLiteral("13:00"));
    EXPECT_EQ(m.startTitle(), kFocusW.t("deep.start", {Arg::text("13:00")}));
    m.mode = Mode::traps;
    EXPECT_EQ(m.startTitle(), kFocusW.t("focus.lockUntil", {Arg::text("13:00")}));
    // Zero is not added to the clock: it means 07:00, so a picked 0 must not be mistaken for
    // nothing picked.
    m.picked = 0;
    EXPECT_EQ(m.pickedTime(), QStringLiteral("07:00"));
}

TEST(FocusPageModelTest, DeepGate)
{
    using Gate = FocusPageModel::DeepGate;
    struct Case {
        const char* name;
        bool internet;
        bool signedIn;
        bool hasPricing;
        bool accounts;
        Gate gate;
    };
    // Being offline does not close the gate by itself: an account and a known price list are
    // enough to start. If either is missing, offline is named before signing in, since signing in
    // would not work without a connection.
    const Case cases[] = {
        {"online, signed in", true, true, true, true, Gate::ready},
        {"offline but signed in with prices", false, true, true, true, Gate::ready},
        {"offline without prices", false, true, false, true, Gate::offline},
        {"offline signed out", false, false, true, true, Gate::offline},
        {"signed out", true, false, false, true, Gate::signIn},
        {"a build without accounts", true, false, false, false, Gate::noAccounts},
    };
    for (const Case& c : cases) {
        FocusPageModel m = model(FocusPageModel::Mode::deep);
        m.internetWorks = c.internet;
        m.signedIn = c.signedIn;
        m.accountsInBuild = c.accounts;
        if (!c.hasPricing)
            m.pricing.reset();
        EXPECT_EQ(m.deepGate(), c.gate) << c.name;
    }
    // A session that already runs keeps the gate open even offline and signed out, so its page is
    // not replaced by a start block.
    FocusPageModel m = model(FocusPageModel::Mode::deep);
    m.internetWorks = false;
    m.signedIn = false;
    m.deepRunning = V3DeepSession{};
    EXPECT_EQ(m.deepGate(), Gate::ready);
}

TEST(FocusPageModelTest, ARunningLockOnlyOffersLongerLengths)
{
    FocusPageModel m = model(FocusPageModel::Mode::traps);
    m.durations = {{15}, {60}, {120}, {0}};
    // The lock ends 90 minutes after 12:30. Lengths of 15 and 60 would end at 12:45 and 13:30,
    // before it, and are dropped; 120 ends at 14:30 and 0 at the next 07:00, so both stay.
    m.focusLockUntil = local(14, 0);
    QList<qint64> offered;
    for (const V3Duration& d : m.offeredDurations())
        offered.append(d.minutes);
    EXPECT_EQ(offered, (QList<qint64>{120, 0}));
    EXPECT_EQ(m.lockedLine(), kFocusW.t("focus.lockedUntil", {Arg::text("14:00")}));

    // The lock is still set, but it filters the traps lengths only; deep mode keeps all four.
    m.mode = FocusPageModel::Mode::deep;
    EXPECT_EQ(m.offeredDurations().size(), 4);
    // A lock time of 12:00 is already past at 12:30. It must count as no lock, without anyone
    // having to clear the field.
    m.focusLockUntil = local(12, 0);
    m.mode = FocusPageModel::Mode::traps;
    EXPECT_EQ(m.offeredDurations().size(), 4);
    EXPECT_FALSE(m.lockedLine());

    EXPECT_EQ(m.modes().size(), 2);
    EXPECT_EQ(m.modes()[1].title, kFocusW.t("focus.mode.deep"));
}
