/*
 * Drives the section through its segmented bars and checks both what it shows and which requests
 * reach the simulated engine. A click goes from the bar to the CategoryDesk and on to the engine,
 * and the desk's new state comes back to the bar, the saving line and the status line. Answers
 * arrive later, so the tests wait on the desk or on a widget before reading on. One test hands in
 * a ready list instead, which needs no engine answer to draw its bars.
 */
#include "gui/settings/CategoryLimitsSection.h"
#include "support/Patience.h"

#include "core/l10n/QuobiLocale.h"
#include "core/setupdesks/CategoryDesk.h"
#include "core/setupdesks/SetupSim.h"
#include "gui/kit/NVChoiceButton.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/QuobiSegmentedBar.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;

namespace {

constexpr double kNow = 1760000000;

QStringList titles(const QuobiSegmentedBar* bar)
{
    QStringList out;
    for (const NVChoice& c : bar->options())
        out << c.title;
    return out;
}

// Expected titles come from the string table with the language fixed to English, so the checks do
// not depend on the machine's language or on the exact wording.
QString min(qint64 n)
{
    return QuobiLocale::text(QStringLiteral("limits2.min"), {QuobiStrings::Arg::number(n)}, QStringLiteral("en"));
}
QString word(const char* key)
{
    return QuobiLocale::text(QString::fromLatin1(key), {}, QStringLiteral("en"));
}

// Clicks the real segment, so the choice takes the same way as a user's. If no segment has the
// title nothing is clicked, and the checks after the call fail.
void pick(QuobiSegmentedBar* bar, const QString& title)
{
    for (NVChoiceButton* segment : bar->segments())
        if (segment->text() == title)
            segment->click();
}

NVCategoryStatus category(const char* id, const NVCategoryRule& rule, std::optional<NVFreeTimeValue> sent = {})
{
    NVCategoryStatus s;
    s.id = QString::fromLatin1(id);
    s.name = s.id.toUpper();
    s.rule = rule;
    s.sentValue = sent;
    return s;
}

} // namespace

TEST(CategoryLimitsSectionTest, AChoiceReachesTheEngineAndALooserOneWaits)
{
    test::SetupSim sim;
    // With the clock held still, the time until which a looser choice waits does not move while
    // the test runs.
    sim.setup.setNow([] { return kNow; });
    // The delay is in seconds: 2 * 86400 is 172800, two days.
    sim.setup.setLooseningDelay(2 * 86400);
    auto social = sim.setup.category(QStringLiteral("social"));
    // The engine starts at ten minutes, so that the test has a stricter step (closed) and a looser
    // one (15) to take from there.
    social.sent = QJsonObject{{QStringLiteral("off"), false}, {QStringLiteral("minutes"), 10}};
    sim.setup.setCategory(QStringLiteral("social"), social);

    CategoryDesk desk(CategoryDesk::liveBackend());
    CategoryLimitsSection section(desk, std::nullopt, false, [] { return false; });
    // The section is not shown yet, so isVisible() would be false whatever the line does.
    // isVisibleTo() asks whether it would show along with the section.
    EXPECT_TRUE(section.syncLine()->isVisibleTo(&section));
    section.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return section.bar(QStringLiteral("social")) != nullptr; }, 5000));
    EXPECT_FALSE(section.syncLine()->isVisibleTo(&section));

    QuobiSegmentedBar* bar = section.bar(QStringLiteral("social"));
    // Not allowed off, and not off now: only minutes and closed.
    EXPECT_EQ(titles(bar), QStringList({min(15), min(10), min(5), word("limits2.blocked")}));
    // The selection is the choice's own number, not its place in the bar: off is 0, then 15, 10
    // and 5 minutes are 1, 2 and 3, and closed is 4. Ten minutes stays 2 here although off is
    // missing and it stands second.
    EXPECT_EQ(bar->selection(), QVariant(qint64(2)));

    // Stricter: it applies at once.
    pick(bar, word("limits2.blocked"));
    // Read right after the click, before the engine's answer is handled: the bar is locked while a
    // change is under way, so no second choice can overtake the first.
    EXPECT_TRUE(section.savingLine()->isVisibleTo(&section));
    EXPECT_FALSE(bar->isEnabled());
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 10000));
    const auto sent = sim.sent(QStringLiteral("rules"), QStringLiteral("category-level"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].items.value(QStringLiteral("cat")), u"social");
    // Closed travels as zero minutes, and the items are compared as text.
    EXPECT_EQ(sent[0].items.value(QStringLiteral("minutes")), u"0");
    // The bar is looked up again after the save, so the test does not rely on the section keeping
    // the same widget.
    bar = section.bar(QStringLiteral("social"));
    EXPECT_EQ(bar->selection(), QVariant(qint64(4)));
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_FALSE(section.savingLine()->isVisibleTo(&section));

    // Looser: it waits, and the row says until when.
    pick(bar, min(15));
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 10000));
    const QString status = section.status(QStringLiteral("social"))->text();
    EXPECT_TRUE(status.startsWith(min(15))) << qPrintable(status);
    EXPECT_TRUE(section.status(QStringLiteral("social"))->isVisibleTo(&section));
    // Choosing what holds already sends nothing.
    pick(section.bar(QStringLiteral("social")), word("limits2.blocked"));
    // The two requests are the closed and the 15-minute choice. While 15 minutes still waits,
    // closed is what holds, so picking it adds no third.
    EXPECT_EQ(sim.sent(QStringLiteral("rules"), QStringLiteral("category-level")).size(), 2);
}

TEST(CategoryLimitsSectionTest, OffIsOfferedWhenAllowedOrAlreadyChosen)
{
    NVCategoryList list;
    list.items = {category("social", {QStringLiteral("free"), {}, {}}),
                  category("movies", {QStringLiteral("daily"), 1, 15}),
                  category("gaming", {QStringLiteral("weekly"), 2, 30})};
    CategoryDesk::Backend quiet = CategoryDesk::liveBackend();
    // Each read of the categories is refused, so the bars below can only come from the list handed
    // in.
    quiet.categories = [] {
        Engine::CategoryRefusal offline;
        offline.code = QStringLiteral("offline");
        return Engine::CategoriesResult(err(offline));
    };
    CategoryDesk desk(quiet);
    CategoryLimitsSection section(desk, list, false, {});
    // A demo list never waits for the engine.
    EXPECT_FALSE(section.syncLine()->isVisibleTo(&section));
    const QString off = word("limits2.off");
    // Social is already off, so off stays among its choices even though this section was given no
    // function that allows it. Movies is not off, and so lacks it.
    EXPECT_EQ(titles(section.bar(QStringLiteral("social"))).first(), off);
    EXPECT_EQ(section.bar(QStringLiteral("social"))->selection(), QVariant(qint64(0)));
    EXPECT_FALSE(titles(section.bar(QStringLiteral("movies"))).contains(off));
    EXPECT_EQ(section.bar(QStringLiteral("movies"))->selection(), QVariant(qint64(1)));
    // A rule that no choice stands for selects nothing.
    EXPECT_FALSE(section.bar(QStringLiteral("gaming"))->selection().isValid());

    // Same list, but now off is allowed: movies gains it as a fifth choice beside three minute
    // values and closed. The permission is only known some time after show(), hence the wait.
    CategoryLimitsSection allowed(desk, list, false, [] { return true; });
    allowed.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return allowed.offAllowed(); }, 5000));
    EXPECT_EQ(titles(allowed.bar(QStringLiteral("movies"))).size(), 5);
    EXPECT_EQ(titles(allowed.bar(QStringLiteral("movies"))).first(), off);
}

TEST(CategoryLimitsSectionTest, WithoutAListTheRetryAsksTheEngineAgain)
{
    test::SetupSim sim;
    sim.setup.refuse(QStringLiteral("rules"), QStringLiteral("categories"), QStringLiteral("busy"));
    CategoryDesk desk(CategoryDesk::liveBackend());
    CategoryLimitsSection section(desk, std::nullopt, false, {});
    section.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return sim.asked(QStringLiteral("rules"), QStringLiteral("categories")) == 1; }, 5000));
    // The refused read must be over before the refusal is lifted; otherwise the first read might
    // still succeed and the retry would prove nothing.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.refreshing(); }, 5000));
    EXPECT_TRUE(section.syncLine()->isVisible());
    sim.setup.clearRefusals();
    // A wait that went on too long offers to try again.
    QuobiWait* wait = section.syncLine();
    // Runs scheduled work at once, so the step that offers the retry needs no real waiting. Hiding
    // and showing the wait then starts it afresh with this scheduler.
    wait->setScheduler([](int, QObject*, std::function<void()> work) { work(); });
    wait->hide();
    wait->show();
    ASSERT_TRUE(wait->retryButton());
    wait->retryButton()->click();
    // The bar can only appear through a new read, since the first one was refused and left the
    // section without a list.
    ASSERT_TRUE(nv::test::waitUntil([&] { return section.bar(QStringLiteral("social")) != nullptr; }, 5000));
    EXPECT_FALSE(section.syncLine()->isVisible());
}
