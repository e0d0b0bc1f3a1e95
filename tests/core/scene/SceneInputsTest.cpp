#include "core/scene/SceneInputs.h"

#include "support/EngineStateFixture.h"
#include "support/GuardStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace nv;
using namespace nv::test::guard;

TEST(SceneInputsTest, MoodByPrecedenceAndThresholds)
{
    const auto with = [](auto change) {
        SceneInputs in;
        change(in);
        return in.mood();
    };
    EXPECT_EQ(with([](SceneInputs& i) { i.focusRunning = i.budgetClosed = i.paidRunning = i.walletRuns = true; }),
              SceneMood::focus);
    EXPECT_EQ(with([](SceneInputs& i) { i.paidRunning = i.walletRuns = i.budgetClosed = true; }), SceneMood::hooked);
    EXPECT_EQ(with([](SceneInputs& i) { i.paidRunning = i.budgetClosed = true; }), SceneMood::caged)
        << "paid time without the wallet in the build";

    const struct {
        double share;
        SceneMood mood;
    } shares[] = {{0.4999, SceneMood::free},     {0.5, SceneMood::watching}, {0.7499, SceneMood::watching},
                  {0.75, SceneMood::creeping},   {0.9, SceneMood::chase},    {3.0, SceneMood::chase},
                  {-0.1, SceneMood::free},       {std::nan(""), SceneMood::free},
                  {std::numeric_limits<double>::infinity(), SceneMood::free}};
    for (const auto& c : shares)
        EXPECT_EQ(with([&](SceneInputs& i) { i.usedShare = c.share; }), c.mood) << c.share;

    EXPECT_TRUE(SceneMoods::isTrapped(SceneMood::caged));
    EXPECT_TRUE(SceneMoods::isTrapped(SceneMood::hooked));
    EXPECT_FALSE(SceneMoods::isTrapped(SceneMood::chase));
    EXPECT_EQ(SceneMoods::from(QStringLiteral("creeping")), SceneMood::creeping);
    EXPECT_FALSE(SceneMoods::from(QStringLiteral("Creeping")));
    EXPECT_EQ(SceneMoods::rawValue(SceneMood::hooked), QStringLiteral("hooked"));
}

TEST(SceneInputsTest, FromTheProtectionState)
{
    Store s;
    // YouTube: 900 s allowance, 700 used; Instagram: paid for ten more minutes.
    test::EngineStateFixture()
        .window(QStringLiteral("yt"), T0 - 600, 700)
        .window(QStringLiteral("ig"), T0 - 600, 900)
        .paid(QStringLiteral("ig"), T0 - 60, T0 + 600)
        .writeTo(s.folder);
    GuardState& g = s.make();
    const SceneInputs in = sceneInputs(g, at(T0));
    EXPECT_NEAR(in.usedShare, 700.0 / 900.0, 1e-9);
    EXPECT_EQ(in.minutesLeft, 3);
    EXPECT_TRUE(in.paidRunning);
    EXPECT_EQ(in.paidUntil, at(T0 + 600));
    EXPECT_FALSE(in.budgetClosed);
    EXPECT_EQ(in.mood(), SceneMood::hooked) << "the store's build counts one server key";

    // Both sites used up, nothing paid: caged, with no minutes left to tell.
    Store t;
    test::EngineStateFixture()
        .window(QStringLiteral("yt"), T0 - 600, 900)
        .window(QStringLiteral("ig"), T0 - 600, 900)
        .writeTo(t.folder);
    const SceneInputs closed = sceneInputs(t.make(), at(T0));
    EXPECT_TRUE(closed.budgetClosed);
    EXPECT_EQ(closed.minutesLeft, 0);
    EXPECT_EQ(closed.mood(), SceneMood::caged);
}
