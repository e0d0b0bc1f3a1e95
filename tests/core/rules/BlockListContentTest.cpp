#include "core/rules/BlockListContent.h"
#include "support/Patience.h"

#include "RulesSim.h"
#include "core/engine/EngineLimits.h"
#include "core/kit/NVToastCenter.h"
#include "core/rules/BlockListCopy.h"

#include <QFile>
#include <QSemaphore>

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct Page {
    explicit Page(test::RulesSim& sim, BlockListContent::Backend b = BlockListContent::liveBackend())
        : content(*sim.state, [&] {
            // Takes the address while content is still being built; this works because toasts is
            // declared earlier and so already exists. Moving content above the other members would
            // break it.
            b.toasts = &toasts;
            b.announce = [this](const QString& t) { spoken << t; };
            // Keeps the delay and the work for the test to run by hand. The context object is
            // dropped, so the work must be called while the page is still alive.
            b.schedule = [this](int ms, QObject*, std::function<void()> work) { timers << qMakePair(ms, work); };
            return b;
        }())
    {
        // Work the toast center schedules is thrown away, so no timer can take a toast down before
        // the test has read it.
        toasts.setScheduler([](int, QObject*, std::function<void()>) {});
    }
    bool idle() const
    {
        return nv::test::waitUntil([this] { return !content.busy(); }, 10000);
    }
    // Empty text when no toast is up, so a missing toast fails a comparison instead of crashing
    // the test.
    QString toast() const { return toasts.current() ? toasts.current()->spoken() : QString(); }

    NVToastCenter toasts;
    QStringList spoken;
    QList<QPair<int, std::function<void()>>> timers;
    BlockListContent content;
};

QString engineFile(test::RulesSim& sim)
{
    // A file that cannot be opened reads as empty text.
    QFile file(sim.engine.folder().path() + "/custom-domains.txt");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Null when the domain is not listed. Look it up again after each settle() instead of keeping the
// pointer, since a refresh can replace the list.
const Engine::CustomDomain* entry(const GuardState& state, const QString& domain)
{
    for (const auto& e : state.customDomains())
        if (e.domain == domain)
            return &e;
    return nullptr;
}

} // namespace

TEST(BlockListContentTest, ASiteIsAddedPeekedRemovedAndKeptThroughTheEngine)
{
    test::RulesSim sim;
    sim.settle();
    Page p(sim);

    p.content.setInput("  HTTPS://www.Reddit.com:443/r/all?x=1#top ");
    p.content.setDays(7);
    // In seconds: 300 becomes the "5-minute peek" of the toast.
    p.content.setAllow(300);
    ASSERT_EQ(p.content.site(), "reddit.com");
    p.content.add();
    // An addition is marked "add", while a command on a row is marked with that row's domain.
    EXPECT_EQ(p.content.busy(), "add");
    ASSERT_TRUE(p.idle());
    // Compares the whole map, so a field too many fails just as a missing one does.
    EXPECT_EQ(sim.sent("custom", "add").last().items,
              (QMap<QString, QString>{{"fmt", "json"}, {"op", "add"}, {"d", "reddit.com"}, {"days", "7"}, {"allow", "300"}}));
    EXPECT_EQ(p.toast(), "reddit.com is closed on this computer, for 7 days, with a 5-minute peek a day.");
    EXPECT_TRUE(p.content.input().isEmpty());
    EXPECT_EQ(p.content.days(), 7) << "the choices stay for the next site";
    EXPECT_TRUE(engineFile(sim).startsWith("reddit.com until=")) << engineFile(sim).toStdString();
    sim.settle();
    ASSERT_TRUE(entry(*sim.state, "reddit.com"));

    // The same site typed another way is already there: nothing is sent.
    const qsizetype adds = sim.sent("custom", "add").size();
    // The trailing slash is dropped and the site matches the entry the state already holds. The
    // settle() above is what put it there. The typed text stays, as nothing was added.
    p.content.setInput("reddit.com/");
    p.content.add();
    EXPECT_FALSE(p.content.busy());
    EXPECT_EQ(p.toast(), "reddit.com is already on the list. It is closed on this computer.");
    EXPECT_EQ(sim.sent("custom", "add").size(), adds);
    EXPECT_EQ(p.content.input(), "reddit.com/");

    // A peek takes two clicks.
    p.content.press("reddit.com", BlockListContent::Action::peek);
    EXPECT_TRUE(sim.sent("custom", "peek").isEmpty());
    EXPECT_EQ(p.spoken, QStringList{"Click again within 10 seconds to peek at reddit.com."});
    p.content.press("reddit.com", BlockListContent::Action::peek);
    // The second press uses up the arming, so a third would have to arm again.
    EXPECT_FALSE(p.content.armed());
    ASSERT_TRUE(p.idle());
    ASSERT_EQ(sim.sent("custom", "peek").size(), 1);
    EXPECT_TRUE(p.toast().startsWith("reddit.com is open until ")) << p.toast().toStdString();
    EXPECT_TRUE(engineFile(sim).contains("peek_until=")) << engineFile(sim).toStdString();
    sim.settle();
    ASSERT_TRUE(entry(*sim.state, "reddit.com")->peekUntil);
    EXPECT_TRUE(BlockListCopy::peekOpen(*entry(*sim.state, "reddit.com"), p.content.now()));

    // Removal takes two steps as well: this raises the question for one domain, and confirming
    // closes the question, sends the command and marks the row busy.
    p.content.setRemoving(QStringLiteral("reddit.com"));
    p.content.confirmRemoval();
    EXPECT_FALSE(p.content.removing());
    EXPECT_TRUE(p.content.busyFor("reddit.com"));
    ASSERT_TRUE(p.idle());
    EXPECT_EQ(p.toast(), "reddit.com leaves the list in 3–4 days. It stays closed until then; “Keep it closed” cancels the removal.");
    EXPECT_TRUE(engineFile(sim).contains("remove_at=")) << engineFile(sim).toStdString();
    sim.settle();
    // The entry is still listed with a date beside it; asking for removal does not open the site.
    ASSERT_TRUE(entry(*sim.state, "reddit.com")->removeAt);

    p.content.keep("reddit.com");
    ASSERT_TRUE(p.idle());
    EXPECT_EQ(p.toast(), "reddit.com stays closed. The removal is cancelled.");
    EXPECT_FALSE(engineFile(sim).contains("remove_at=")) << engineFile(sim).toStdString();
}

// One reply must not clear the mark of a command that is still running.
TEST(BlockListContentTest, EachReplyClearsOnlyItsOwnCommand)
{
    test::RulesSim sim;
    // Filled before the first command starts and only read afterwards, so the workers can look up
    // their gates without a lock.
    auto gates = std::make_shared<QMap<QString, std::shared_ptr<QSemaphore>>>();
    for (const char* d : {"a.com", "b.com"})
        gates->insert(d, std::make_shared<QSemaphore>(0));
    auto b = BlockListContent::liveBackend();
    b.custom = [gates](const Engine::Items& items) {
        // Each command waits on the gate of its own domain, which lets the test choose the order
        // of the replies. A domain without a gate would give a null pointer here, so c.com must
        // never get this far.
        gates->value(items.value("d"))->acquire();
        return EngineResult{true, "Done.", std::nullopt};
    };
    Page p(sim, b);
    p.content.keep("a.com");
    p.content.keep("b.com");
    // With two commands running, busy() names the later one. Once b.com has its reply, it falls
    // back to a.com.
    EXPECT_EQ(p.content.busy(), "b.com");
    gates->value("b.com")->release();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !p.content.busyFor("b.com"); }, 5000));
    EXPECT_EQ(p.content.busy(), "a.com") << "a.com's command still runs";
    p.content.setInput("c.com");
    p.content.add();
    EXPECT_FALSE(p.content.busyFor("add")) << "no addition while a command runs";
    gates->value("a.com")->release();
    ASSERT_TRUE(p.idle());
}

TEST(BlockListContentTest, TheSignedOutCapIsToldApartFromOtherRefusals)
{
    test::RulesSim sim;
    // A cap of 0 has the very first addition refused, with no need to fill the list.
    sim.features.setCustomCap(0);
    Page p(sim);
    p.content.setInput("x.com");
    p.content.add();
    ASSERT_TRUE(p.idle());
    EXPECT_TRUE(p.content.capped());
    EXPECT_EQ(p.toast(), "Without an account Norvale keeps 3 sites here. Sign in to add more sites. Signing in is free.");
    // The site stays in the field after a refusal, ready to be tried again.
    EXPECT_EQ(p.content.input(), "x.com");

    sim.world.setAccount(QJsonObject{{"linked", true}, {"device_id", "M1"}, {"updated_at", 1.0}});
    sim.state->refresh();
    ASSERT_TRUE(sim.state->account().linked);
    // A new page, so the capped mark of the first cannot carry over. Signed in, the same refusal
    // is told with the cap's own number, 0, and does not count as the signed-out cap.
    Page linked(sim);
    linked.content.setInput("x.com");
    linked.content.add();
    ASSERT_TRUE(linked.idle());
    EXPECT_FALSE(linked.content.capped());
    EXPECT_EQ(linked.toast(), "Nothing changed. Sign in to keep more than 0 sites.");
}

TEST(BlockListContentTest, ArmingMovesBetweenRowsAndAnOldTimeOutDoesNothing)
{
    test::RulesSim sim;
    Page p(sim);
    using A = BlockListContent::Action;
    p.content.press("a.com", A::peek);
    // A first press on another row moves the arming there; it does not confirm a.com. Each press
    // leaves its own timer, so the older one is still due.
    p.content.press("b.com", A::peek);
    ASSERT_EQ(p.timers.size(), 2);
    EXPECT_EQ(p.timers[0].first, 10000);
    p.timers[0].second();
    ASSERT_TRUE(p.content.armed());
    EXPECT_EQ(p.content.armed()->domain, "b.com") << "a.com's time-out finds a newer arming";
    p.timers[1].second();
    EXPECT_FALSE(p.content.armed());
    EXPECT_TRUE(sim.sent("custom", "peek").isEmpty());
}
