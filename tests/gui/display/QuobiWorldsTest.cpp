/*
 * Checks that QuobiWorlds::of answers trapped when one sector is closed, pending or under a focus
 * lock, and free when the sectors are open, paid or have a door open.
 */
#include "gui/display/QuobiWorlds.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

NVSector worldSector(NVSector::Key key, NVSector::State state)
{
    NVSector s;
    s.key = key;
    s.state = state;
    return s;
}

TEST(QuobiWorldsTest, OneShutSectorTrapsAndOpenPaidOrDoorStayFree)
{
    using State = NVSector::State;
    using Key = NVSector::Key;
    const QDateTime later = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const State open = State::open(600), paid = State::paid(later, 900), door = State::door(NVDoorKind::now, later, 300);
    // Each trapped row shuts a different sector, vert, then yt, then ig, so looking at one
    // position alone would fail.
    const struct {
        State yt, ig, vert;
        QuobiWorld world;
    } cases[] = {
        {open, open, open, QuobiWorld::free},
        {paid, door, open, QuobiWorld::free},
        {open, open, State::closed(), QuobiWorld::trapped},
        {State::pending(later), open, open, QuobiWorld::trapped},
        {open, State::focusLock(later), paid, QuobiWorld::trapped},
    };
    for (const auto& c : cases) {
        const QList<NVSector> sectors{worldSector(Key::yt, c.yt), worldSector(Key::ig, c.ig), worldSector(Key::vert, c.vert)};
        EXPECT_EQ(QuobiWorlds::of(sectors), c.world);
    }
    // With no sectors, none is shut.
    EXPECT_EQ(QuobiWorlds::of(QList<NVSector>{}), QuobiWorld::free);
}

} // namespace
} // namespace nv
