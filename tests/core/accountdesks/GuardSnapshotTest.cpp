/*
 * Fills a store's folder with a health report, an account, limits and the engine state, takes one
 * GuardSnapshot of the store made from it, and checks that the values come through in the
 * snapshot's fields.
 */
#include "core/accountdesks/GuardSnapshot.h"

#include "support/EngineStateFixture.h"
#include "support/GuardStore.h"

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test::guard;

TEST(GuardSnapshotTest, TakesWhatTheStorePublishes)
{
    Store s;
    s.install(54);
    s.folder.json(QStringLiteral("health.json"), test::healthyReport(T0));
    s.folder.json(QStringLiteral("account.json"),
                  QJsonObject{{QStringLiteral("linked"), true}, {QStringLiteral("shared_budget"), true}});
    s.folder.json(QStringLiteral("limits.json"),
                  QJsonObject{{QStringLiteral("yt"), QJsonObject{{QStringLiteral("daily"), 600}}}});
    test::EngineStateFixture().writeTo(s.folder);
    // Taken after the last file is written: the snapshot is built once, from what the folder holds
    // now.
    const GuardSnapshot snap = GuardSnapshot::of(s.make());
    EXPECT_TRUE(snap.installed);
    EXPECT_TRUE(snap.engineRunning);
    EXPECT_EQ(snap.engineVersion, 54);
    EXPECT_TRUE(snap.account.linked);
    EXPECT_TRUE(snap.sharedBudget);
    ASSERT_TRUE(snap.health);
    EXPECT_EQ(snap.limits.yt.daily, 600);
}
