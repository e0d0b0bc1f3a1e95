/*
 * Sends door requests through a DoorDesk and follows the answers back to the caller and into the
 * guard state. Most tests run against a simulated engine, with a helper that asks and waits; the
 * last replaces the senders with blocking ones to look at requests still under way. The desk keeps
 * a map of targets being worked on, filled when a request starts and emptied when its answer
 * arrives.
 */
#include "core/todaydesks/DoorDesk.h"
#include "core/todaydesks/FreeFailure.h"
#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"
#include "core/protection/GuardState.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include <QSemaphore>

#include <algorithm>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Member order matters: the world needs the engine's folder and simulator, and the state is built
// last. Destruction runs the other way, so the state goes while the engine still exists.
struct DoorEngine {
    test::SimEngine engine;
    std::unique_ptr<sim::SimWorld> world;
    std::unique_ptr<GuardState> state;

    // With false no world is installed, which leaves an engine that does not know the door action.
    explicit DoorEngine(bool knowsDoors = true)
    {
        if (knowsDoors) {
            world = std::make_unique<sim::SimWorld>(engine.folder().path());
            world->install(engine.sim());
            world->setInstalled(true);
        }
        GuardState::Options options;
        options.intervalMs = 0;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, options);
    }

    // Asks and waits for the answer on the GUI thread.
    std::optional<EngineResult> ask(DoorDesk& desk, NVDoorKind kind, const QString& target)
    {
        std::optional<EngineResult> got;
        desk.ask(kind, target, state.get(), [&](const EngineResult& r) { got = r; });
        // This holds only if the desk records the target before ask returns and delivers the
        // answer later, from the event loop.
        EXPECT_EQ(desk.working().value(target), kind);
        EXPECT_TRUE(nv::test::waitUntil([&] { return got.has_value(); }, 10'000));
        EXPECT_TRUE(desk.working().isEmpty());
        return got;
    }
};

} // namespace

TEST(DoorDeskTest, GrantedDoorsShowInTheStoreAtOnce)
{
    DoorEngine e;
    DoorDesk desk;
    const auto now = e.ask(desk, NVDoorKind::now, "yt");
    ASSERT_TRUE(now && now->ok) << (now ? now->output.toStdString() : "");
    // The refresh after the answer pings the engine too; the door went first.
    const QList<sim::Request> sent = e.engine->requests();
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const sim::Request& r) {
        return r.action == "emergency" && r.items.value("target") == "yt";
    }));
    const NVSector yt =
        NVSectorAdapter::nvSector(NVGuardValues::of(*e.state), NVSector::Key::yt, QDateTime::currentDateTimeUtc());
    // No refresh is called here, so the state must already show the open door when the answer is
    // handed over.
    EXPECT_EQ(yt.state.kind, NVSector::State::Kind::door);

    const auto later = e.ask(desk, NVDoorKind::later, "ig");
    ASSERT_TRUE(later && later->ok);
    // A later door shows up as a pass for its target, not as an open area.
    ASSERT_TRUE(e.state->pass());
    EXPECT_EQ(e.state->pass()->target, "ig");
}

TEST(DoorDeskTest, RefusalsComeBackUnchanged)
{
    DoorEngine e;
    DoorDesk desk;
    // The first request leaves a pass pending, and that pass is what the second one runs into.
    ASSERT_TRUE(e.ask(desk, NVDoorKind::later, "yt")->ok);
    const auto second = e.ask(desk, NVDoorKind::later, "yt");
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->ok);
    EXPECT_EQ(FreeFailure::of(*second, std::nullopt), (FreeFailure{FreeFailure::Kind::pending, second->output, 0}));
    EXPECT_FALSE(second->output.isEmpty());

    ASSERT_TRUE(e.ask(desk, NVDoorKind::now, "ig")->ok);
    const auto used = e.ask(desk, NVDoorKind::now, "ig");
    EXPECT_EQ(FreeFailure::of(*used, std::nullopt).kind, FreeFailure::Kind::used);
}

TEST(DoorDeskTest, AnEngineWithoutDoorsIsAskedAgainLater)
{
    // An engine from before the doors answers the action as unknown.
    DoorEngine e(false);
    DoorDesk desk;
    const auto result = e.ask(desk, NVDoorKind::now, "yt");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    const FreeFailure f = FreeFailure::of(*result, std::nullopt);
    EXPECT_EQ(f.kind, FreeFailure::Kind::other);
    EXPECT_EQ(f.fix(true), FreeFailure::Fix::askAgain);
}

TEST(DoorDeskTest, OneRequestPerTargetAtATime)
{
    // Starts at zero, so each sender stops inside its request until the test lets it go. The
    // senders must run off the GUI thread, or the first ask would never return.
    QSemaphore gate;
    QAtomicInt sent = 0;
    const auto blocked = [&](const QString&) {
        ++sent;
        gate.acquire();
        return EngineResult{true, "Done.", std::nullopt};
    };
    DoorDesk desk({blocked, blocked});
    QSignalSpy changed(&desk, &DoorDesk::changed);
    int yt = 0, ig = 0;
    desk.ask(NVDoorKind::later, "yt", nullptr, [&](const EngineResult&) { ++yt; });
    desk.ask(NVDoorKind::now, "yt", nullptr, [&](const EngineResult&) { ++yt; });
    desk.ask(NVDoorKind::now, "ig", nullptr, [&](const EngineResult&) { ++ig; });
    // The second request for "yt" is dropped although its kind differs: the key is the target
    // alone, and the first kind stays.
    EXPECT_EQ(desk.working(), (QMap<QString, NVDoorKind>{{"yt", NVDoorKind::later}, {"ig", NVDoorKind::now}}));
    ASSERT_TRUE(nv::test::waitUntil([&] { return sent.loadRelaxed() == 2; }, 5000));
    gate.release(2);
    ASSERT_TRUE(nv::test::waitUntil([&] { return yt + ig == 2; }, 5000));
    // The dropped request's callback never runs, otherwise this would be 2.
    EXPECT_EQ(yt, 1);
    EXPECT_EQ(ig, 1);
    EXPECT_TRUE(desk.working().isEmpty());
    // Two accepted requests signal once at the start and once at the end; the dropped one adds
    // nothing.
    EXPECT_EQ(changed.count(), 4);
}
