/*
 * Pins the order in which a sector's state is decided and what happens at the exact second where
 * one rule gives way to the next. Small builders make a snapshot holding one sector, and the table
 * asks for its state at a fixed moment, so no result depends on the real clock. Start times are
 * inclusive and end times exclusive throughout.
 */
#include "core/widgets/NVWidgetSectorState.h"

#include <gtest/gtest.h>

using namespace nv;
using Snap = NVWidgetSnapshot;
using S = NVWidgetSectorState;

namespace {

const QDateTime kStateNow = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);

QDateTime in(qint64 seconds)
{
    return kStateNow.addSecs(seconds);
}

// The snapshot holds this one sector, which is why a row asking for another key tests the case of
// no area.
Snap with(Snap::Sector sector, std::optional<QDateTime> focus = std::nullopt)
{
    Snap s;
    s.writtenAt = kStateNow;
    s.sectors = {sector};
    s.focusLockUntil = focus;
    return s;
}

Snap::Sector area(double left, std::optional<QDateTime> dayEnds = std::nullopt)
{
    return Snap::Sector{Snap::SectorKey::yt, 900, left, dayEnds, std::nullopt, std::nullopt};
}

// Nothing is left and the day ends in an hour, so a run that is passed over shows up as
// closed(in(3600)) and cannot be mistaken for open time.
Snap::Sector withRun(Snap::Run::Kind kind, QDateTime start, QDateTime until)
{
    Snap::Sector s = area(0, in(3600));
    s.run = Snap::Run{kind, start, until};
    return s;
}

Snap::Sector withPending(QDateTime opensAt, QDateTime until)
{
    Snap::Sector s = area(0, in(3600));
    s.pending = Snap::Pending{opensAt, until};
    return s;
}

} // namespace

TEST(NVWidgetSectorStateTest, FirstRuleThatHolds)
{
    using K = Snap::Run::Kind;
    struct Case {
        const char* what;
        Snap snapshot;
        Snap::SectorKey key;
        S expected;
    };
    // The run starts in 10 seconds and so does not count yet, while the opening from -5 to 50
    // already holds; the answer must carry the opening's times.
    Snap::Sector runAndPending = withRun(K::paid, in(10), in(100));
    runAndPending.pending = Snap::Pending{in(-5), in(50)};
    // Rows follow the precedence: missing sector, Focus Lock, run, pending opening, ended day,
    // time left. The second argument of open is true only in the row whose day end is still ahead.
    // Time left needs a full second: 1 is open, 0.999 is closed.
    const QList<Case> cases{
        {"no area, even under a Focus Lock", with(area(600), in(60)), Snap::SectorKey::ig, S::open(0, false)},
        {"Focus Lock ending now is none", with(area(600), kStateNow), Snap::SectorKey::yt, S::open(600, false)},
        {"Focus Lock a second on", with(area(600), in(1)), Snap::SectorKey::yt, S::focusLock(in(1))},
        {"run starting now counts", with(withRun(K::paid, kStateNow, in(60))), Snap::SectorKey::yt, S::paid(kStateNow, in(60))},
        {"run ending now is passed over", with(withRun(K::paid, in(-60), kStateNow)), Snap::SectorKey::yt, S::closed(in(3600))},
        {"door now", with(withRun(K::doorNow, in(-60), in(60))), Snap::SectorKey::yt, S::door(false, in(-60), in(60))},
        {"door later", with(withRun(K::doorLater, in(-60), in(60))), Snap::SectorKey::yt, S::door(true, in(-60), in(60))},
        {"run not begun: the pending opening decides", with(runAndPending), Snap::SectorKey::yt, S::door(true, in(-5), in(50))},
        {"pending opening later", with(withPending(in(30), in(90))), Snap::SectorKey::yt, S::pending(in(30))},
        {"pending opening now is a door", with(withPending(kStateNow, in(90))), Snap::SectorKey::yt, S::door(true, kStateNow, in(90))},
        {"pending ended now is passed over", with(withPending(in(-90), kStateNow)), Snap::SectorKey::yt, S::closed(in(3600))},
        {"day ended now: the whole allowance", with(area(0, kStateNow)), Snap::SectorKey::yt, S::open(900, false)},
        {"exactly one second left", with(area(1, in(60))), Snap::SectorKey::yt, S::open(1, true)},
        {"under a second left", with(area(0.999, in(60))), Snap::SectorKey::yt, S::closed(in(60))},
        {"no day end, time left", with(area(600)), Snap::SectorKey::yt, S::open(600, false)},
        {"no day end, nothing left", with(area(0)), Snap::SectorKey::yt, S::closed(std::nullopt)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.snapshot.state(c.key, kStateNow), c.expected) << c.what;
}
