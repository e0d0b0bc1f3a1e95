/*
 * Checks how a settings row words the moment a shield turns off and how its button follows the
 * state. The second test drives the row through a desk whose backend is a pair of lambdas, with
 * the engine's side played by files in a temporary store.
 */
#include "gui/settings/ShieldOffRow.h"
#include "support/Patience.h"

#include "core/settingsdesks/ShieldOffDesk.h"
#include "gui/kit/NVButton.h"
#include "support/GuardStore.h"

#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(ShieldOffRowTest, TheOffMomentReadsInEnglishWords)
{
    EXPECT_EQ(ShieldOffRow::offText(QDateTime(QDate(2024, 11, 12), QTime(9, 5))), u"Tuesday 12 November 09:05");
}

TEST(ShieldOffRowTest, TheButtonFollowsTheWaitingTurnOffAndRestsWhileARequestRuns)
{
    test::guard::Store store;
    store.install(54);
    store.folder.file(QStringLiteral("removal-shield"), "");
    GuardState& state = store.make();
    // Starts at 0, so the reply waits in acquire() until the test releases it; without that the
    // request could finish before the disabled row is seen.
    auto gate = std::make_shared<QSemaphore>(0);
    ShieldOffDesk desk({[gate] {
                            gate->acquire();
                            return ControlReply{200, QJsonObject{{QStringLiteral("ok"), true}}};
                        },
                        [] { return ControlReply{}; }});
    ShieldOffRow row(state, desk);
    ASSERT_TRUE(row.button());
    EXPECT_EQ(row.button()->objectName(), u"nv.set.shieldOff");

    row.button()->click();
    EXPECT_FALSE(row.isEnabled());
    // The engine writes the moment the shield turns off; the answer comes.
    store.folder.file(QStringLiteral("removal-shield.off-at"),
                      QByteArray::number(qint64(test::guard::T0) + 86400) + "\n");
    // Released only after the off-at file is written, so a state read that follows the answer
    // finds the moment.
    gate->release();
    ASSERT_TRUE(nv::test::waitUntil([&] { return row.isEnabled(); }, 5000));
    ASSERT_TRUE(state.removalShieldOffAt());
    EXPECT_EQ(row.button()->objectName(), u"nv.set.shieldKeepOn");
}
