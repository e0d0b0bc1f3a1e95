/*
 * Checks how the wallet page's data is turned into the inputs of the jar picture: how full it
 * looks, which mode it is in, and the values passed through for the drop.
 */
#include "core/money/WalletJarInputs.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(WalletJarInputsTest, TheJarLooksAsFullAsTheBalanceAgainstTheTopUps)
{
    struct Case {
        qint64 balance;
        std::optional<qint64> low, plenty;
        WalletJarLook look;
    };
    // The low threshold is exclusive and the plenty one inclusive: 99 is low, 100 is normal and
    // 1000 is plenty. An empty or negative balance comes first, and without thresholds a positive
    // balance looks normal.
    for (const Case& c : {Case{0, 100, 1000, WalletJarLook::empty}, Case{-5, 100, 1000, WalletJarLook::empty},
                          Case{99, 100, 1000, WalletJarLook::low}, Case{100, 100, 1000, WalletJarLook::normal},
                          Case{999, 100, 1000, WalletJarLook::normal}, Case{1000, 100, 1000, WalletJarLook::plenty},
                          Case{5, std::nullopt, std::nullopt, WalletJarLook::normal}}) {
        WalletPageData d;
        d.balanceMinor = c.balance;
        d.jarLowBelow = c.low;
        d.jarPlentyFrom = c.plenty;
        EXPECT_EQ(WalletJarInputs::lookOf(d), c.look) << c.balance;
    }
}

TEST(WalletJarInputsTest, TheModeFollowsReadinessAndTheOfflineNote)
{
    WalletPageData d;
    EXPECT_EQ(WalletJarInputs::modeOf(d, "offline"), WalletHeroMode::loading);
    d.ready = true;
    EXPECT_EQ(WalletJarInputs::modeOf(d, "offline"), WalletHeroMode::ready);
    // Offline is recognised by comparing the page's message with the offline text passed in, so
    // both must be the same string.
    d.message = "offline";
    const WalletJarInputs in = WalletJarInputs::make(d, "offline", QStringLiteral("r2"), true);
    EXPECT_EQ(in.mode, WalletHeroMode::offline);
    EXPECT_EQ(in.dropToken, "r2");
    EXPECT_TRUE(in.justAdded);
    EXPECT_EQ(in.height, 240);
}
