// The Focus Lock command against the engine stand-in: what travels, and how
// every caller reads the answer onto the protection store.
#include "core/focus/EngineFocusLock.h"
#include "core/focus/FocusLockAnswer.h"
#include "core/protection/GuardState.h"
#include "core/focus/FocusSim.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

QDateTime utcMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

struct Locking {
    test::FocusSim s;
    std::unique_ptr<GuardState> state;

    Locking()
    {
        state = s.installedGuard();
    }

    FocusLockAnswer lock(const QDateTime& until)
    {
        return FocusLockAnswer::take(*state, Engine::startFocus(until), until);
    }
};

} // namespace

TEST(EngineFocusLockTest, TheEndTravelsInWholeSecondsRoundedUp)
{
    const qint64 t = 1'772'705'400'000; // a whole second
    const QList<std::pair<qint64, QString>> cases{
        {t, QString::number(t / 1000)},
        {t + 200, QString::number(t / 1000 + 1)},
        {t + 999, QString::number(t / 1000 + 1)},
    };
    for (const auto& [ms, sent] : cases) {
        const Engine::Items items = Engine::startFocusItems(utcMs(ms));
        EXPECT_EQ(items.value("op"), "start");
        EXPECT_EQ(items.value("until"), sent) << ms;
    }
}

TEST(EngineFocusLockTest, TheEngineEndIsNotedAtOnceAndALongerRunningLockWins)
{
    Locking l;
    const QDateTime asked = l.s.clock.now().addSecs(3600).addMSecs(200);
    const FocusLockAnswer first = l.lock(asked);
    ASSERT_TRUE(first.ok) << first.failure.toStdString();
    ASSERT_EQ(l.s.sent("focus", "start"), 1);
    for (const auto& r : l.s.engine.sim().requests()) {
        if (r.action == "focus") {
            EXPECT_EQ(r.items.value("until"), QString::number(asked.toSecsSinceEpoch() + 1));
        }
    }
    EXPECT_EQ(first.end.toSecsSinceEpoch(), asked.toSecsSinceEpoch() + 1);
    EXPECT_EQ(l.state->focusUntil(), first.end);

    // A shorter ask while a longer lock runs: the engine's end is the one shown.
    const QDateTime longer = l.s.clock.now().addSecs(5 * 3600);
    l.s.world.setFocusUntil(double(longer.toSecsSinceEpoch()));
    const FocusLockAnswer second = l.lock(l.s.clock.now().addSecs(2 * 3600));
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.end, longer);
    EXPECT_EQ(l.state->focusUntil(), longer);
}

TEST(EngineFocusLockTest, ARefusalGivesTheEngineSentenceAndNotesNothing)
{
    Locking l;
    l.s.world.refuseFocusLock(QString("Focus Lock is paused on this account."));
    const FocusLockAnswer answer = l.lock(l.s.clock.now().addSecs(3600));
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.failure, "Focus Lock is paused on this account.");
    EXPECT_FALSE(l.state->focusUntil());

    // No engine at all: the channel's own sentence.
    l.s.engine.sim().stop();
    EXPECT_EQ(l.lock(l.s.clock.now().addSecs(3600)).failure, Engine::Text::noAnswer);
}
