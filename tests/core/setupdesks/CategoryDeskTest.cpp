/*
 * Runs CategoryDesk with its live backend against SetupSim and checks what is sent, what is told
 * to the user and what the desk's list holds afterwards. The simulator is built first and given
 * its starting levels, then the desk loads its list, and only then are changes made. Reads and
 * changes finish later, so each test waits for a completion, for the desk to stop being busy or
 * for the list to change before it looks at results. A higher level is stricter: going up takes
 * effect at once, going down waits for the loosening delay.
 */
#include "SetupSim.h"
#include "core/setup/NVSetupBuiltIn.h"
#include "core/setupdesks/CategoryDesk.h"
#include "support/Patience.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace nv;
using test::SetupSim;

namespace {

const QString kRules = QStringLiteral("rules");
const QString kLevel = QStringLiteral("category-level");
// Used for both the simulator's clock and the desk's, so that weekdays in the texts are fixed: one
// day on is Friday, three days on is Sunday.
constexpr double kNow = 1760000000; // a Thursday, 09:06 UTC

// The live desk against the stand-in, with its announcements kept.
struct Desk {
    Desk()
        : desk([this] {
            CategoryDesk::Backend b = CategoryDesk::liveBackend();
            // The callback holds this Desk's address, so a Desk has to stay where it was built.
            b.announce = [this](const QString& t) { spoken << t; };
            b.now = [] { return QDateTime::fromSecsSinceEpoch(qint64(kNow), Qt::UTC); };
            return b;
        }())
    {
    }
    // Only meaningful for the first load: once a list is there the wait ends at once, whether or
    // not the new read has come back.
    bool loaded()
    {
        desk.refresh();
        return nv::test::waitUntil([this] { return desk.list().has_value(); }, 5000);
    }
    // Needs a loaded list that contains the id. The result is a copy, so it has to be fetched
    // again after a change.
    NVCategoryStatus status(const QString& id) const { return *desk.list()->item(id); }
    bool settled() const
    {
        return nv::test::waitUntil([this] { return !desk.busy(); }, 10000);
    }

    // Declared before desk so that it is built first and destroyed last; the announce callback
    // writes into it.
    QStringList spoken;
    CategoryDesk desk;
};

// Reads the category, changes its level and writes it back, which keeps its other fields. Call it
// before the desk loads, or the desk's list will hold the old level.
void startAt(SetupSim& sim, const QString& id, qint64 level)
{
    auto c = sim.setup.category(id);
    c.level = level;
    sim.setup.setCategory(id, c);
}

} // namespace

TEST(CategoryDeskTest, ABatchGoesOutInOrderAndIsToldInOneAnnouncement)
{
    SetupSim sim;
    sim.setup.setNow([] { return kNow; });
    sim.setup.setLooseningDelay(3 * 86400);
    startAt(sim, "social", 2);
    startAt(sim, "movies", 4);
    startAt(sim, "news", 1);
    Desk d;
    ASSERT_TRUE(d.loaded());
    const NVSetupTable& table = NVSetupBuiltIn::table();

    bool done = false;
    // One of each kind: social 2 to 4 is stricter and immediate, movies 4 to 2 is looser and
    // waits, news stays at 1 and is sent all the same.
    d.desk.setLevels({{d.status("social"), 4}, {d.status("movies"), 2}, {d.status("news"), 1}}, table,
                     [&] { done = true; });
    EXPECT_TRUE(d.desk.busy());
    EXPECT_FALSE(d.desk.levelStatus());
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));

    QStringList cats;
    for (const auto& r : sim.sent(kRules, kLevel))
        cats << r.items.value("cat") + u'=' + r.items.value("level");
    EXPECT_EQ(cats, QStringList({"social=4", "movies=2", "news=1"}));
    const QString status = *d.desk.levelStatus();
    // The text is checked in two pieces, leaving open what stands between the weekday and "(in 3
    // days)".
    EXPECT_TRUE(status.startsWith("Social media is now at Hours a day. Movies & series moves to Often on Sunday"))
        << status.toStdString();
    EXPECT_TRUE(status.contains("(in 3 days). Until then it stays at Hours a day. News & browsing stays at Sometimes."))
        << status.toStdString();
    EXPECT_EQ(d.spoken, QStringList{status});
    EXPECT_EQ(d.desk.list()->item("social")->level, 4);
    EXPECT_EQ(d.desk.list()->item("movies")->pending->level, 2);
    EXPECT_FALSE(d.desk.busy());

    // An empty batch: the completion runs at once and nothing changes.
    bool ran = false;
    // Nothing is waited for here: the completion has to run before setLevels returns, and the
    // status of the earlier batch stays.
    d.desk.setLevels({}, table, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(d.desk.levelStatus(), status);
}

TEST(CategoryDeskTest, RefusalsAreWordedAndLeaveTheTable)
{
    SetupSim sim;
    startAt(sim, "social", 2);
    Desk d;
    ASSERT_TRUE(d.loaded());
    // A copy taken before the refusals, to show at the end that neither of them touched the list.
    const auto before = d.desk.list();
    const NVSetupTable& table = NVSetupBuiltIn::table();

    sim.setup.refuse(kRules, kLevel, "rate_limited", "Slow down a little.");
    bool done = false;
    d.desk.setLevels({{d.status("social"), 1}}, table, [&] { done = true; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    EXPECT_EQ(d.desk.levelStatus(), "Slow down a little.");

    // Without a usable answer the desk supplies its own words, where the refusal above passed on
    // the engine's message. They land under the category's id in keepStatus, not in levelStatus.
    sim.setup.refuse(kRules, kLevel, "garbled");
    d.desk.keep(d.status("social"), table);
    ASSERT_TRUE(d.settled());
    EXPECT_EQ(d.desk.keepStatus().value("social"), CategoryDesk::kNoAnswer);
    EXPECT_EQ(d.desk.list(), before);
}

TEST(CategoryDeskTest, KeepDropsAWaitingLooseningAndChoicesSayWhenTheyWait)
{
    SetupSim sim;
    sim.setup.setNow([] { return kNow; });
    sim.setup.setLooseningDelay(86400);
    startAt(sim, "gaming", 3);
    Desk d;
    ASSERT_TRUE(d.loaded());

    // 5 minutes (level 3) to 15 minutes (level 1) waits for a day.
    const NVCategoryChoice fifteen = NVCategoryChoice::all().at(1);
    d.desk.setChoice(d.status("gaming"), fifteen);
    d.desk.keep(d.status("gaming"), NVSetupBuiltIn::table()); // busy: nothing happens
    ASSERT_TRUE(d.settled());
    EXPECT_EQ(sim.sent(kRules, kLevel).size(), 1);
    EXPECT_EQ(sim.sent(kRules, kLevel).at(0).items.value("minutes"), "15");
    EXPECT_TRUE(d.desk.choiceStatus().value("gaming").startsWith("15 min takes effect on Friday"))
        << d.desk.choiceStatus().value("gaming").toStdString();
    EXPECT_TRUE(d.desk.keepStatus().isEmpty());
    ASSERT_TRUE(d.status("gaming").pending);

    d.desk.keep(d.status("gaming"), NVSetupBuiltIn::table());
    ASSERT_TRUE(d.settled());
    EXPECT_EQ(d.desk.keepStatus().value("gaming"), "Gaming stays at Every day.");
    EXPECT_FALSE(d.status("gaming").pending);

    // The choice in force is not sent again; a stricter one takes effect at once, silently.
    const qsizetype sent = sim.sent(kRules, kLevel).size();
    // Matches level 3, which is in force again now that the waiting change is dropped, so the desk
    // doesn't even become busy.
    d.desk.setChoice(d.status("gaming"), NVCategoryChoice::all().at(3));
    EXPECT_FALSE(d.desk.busy());
    d.desk.setChoice(d.status("gaming"), NVCategoryChoice::all().at(4));
    ASSERT_TRUE(d.settled());
    EXPECT_EQ(sim.sent(kRules, kLevel).size(), sent + 1);
    EXPECT_EQ(d.desk.choiceStatus().value("gaming"), "");
    // The two are the 15-minute notice and the "stays at" text; the stricter choice added none.
    EXPECT_EQ(d.spoken.size(), 2);
}

TEST(CategoryDeskTest, OldEngines)
{
    {
        SetupSim sim(39);
        Desk d;
        d.desk.refresh();
        // Proving that nothing is asked leaves no event to wait for, so a fixed time has to pass.
        QTest::qWait(150);
        EXPECT_EQ(sim.asked(kRules, "categories"), 0);
        EXPECT_FALSE(d.desk.list());
    }
    {
        // At 40 to 47 a choice is refused before anything is sent, and told as an update to make.
        SetupSim sim(45);
        Desk d;
        ASSERT_TRUE(d.loaded());
        d.desk.setChoice(d.status("social"), NVCategoryChoice::all().at(4));
        ASSERT_TRUE(d.settled());
        EXPECT_EQ(d.desk.choiceStatus().value("social"),
                  "The engine on this computer can't do that yet \u2014 update the engine in Settings.");
        EXPECT_EQ(sim.asked(kRules, kLevel), 0);

        // An engine that doesn't know the operation makes the desk drop its list, whereas a
        // garbled answer, in the next test, keeps it.
        sim.setup.refuse(kRules, "categories", "unknown_operation");
        d.desk.refresh();
        ASSERT_TRUE(nv::test::waitUntil([&] { return !d.desk.list(); }, 5000));
    }
}

TEST(CategoryDeskTest, AReadEqualToTheListPublishesNothing)
{
    SetupSim sim;
    Desk d;
    ASSERT_TRUE(d.loaded());
    // Attached after the first load, whose own change signal would otherwise be counted.
    QSignalSpy spy(&d.desk, &CategoryDesk::changed);
    d.desk.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return sim.asked(kRules, "categories") == 2; }, 5000));
    // The count of 2 includes the first load and only shows that the request arrived; the pause
    // gives the desk time to handle the answer.
    QTest::qWait(150);
    EXPECT_EQ(spy.count(), 0);

    // A read that gets no usable answer keeps the old table.
    sim.setup.refuse(kRules, "categories", "garbled");
    d.desk.refresh();
    QTest::qWait(300);
    EXPECT_TRUE(d.desk.list());
}
