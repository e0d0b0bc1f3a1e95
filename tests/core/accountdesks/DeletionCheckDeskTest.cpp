/*
 * Checks the facts shown before an account is deleted: reading wallet_seconds, asking the engine
 * through DeletionCheckDesk, and wording the wallet line. The desk begins in checking, moves to
 * answered or unavailable, and goes back to checking when started again. WalletDeletionLine can
 * then put money in place of the notice's minutes.
 */
#include "DeskTesting.h"
#include "core/accountdesks/DeletionCheckDesk.h"
#include "core/accountdesks/EngineAccountDesks.h"
#include "core/accountdesks/WalletDeletionLine.h"
#include "support/Patience.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;
using test::DeskSim;

namespace {

// Ends on an answer and on a refusal alike, so the caller must look at the kind. It belongs after
// start(), because a desk that was never started says checking too.
bool settle(const DeletionCheckDesk& desk)
{
    return nv::test::waitUntil([&] { return desk.load().kind != DeletionCheckDesk::Load::Kind::checking; }, 5000);
}

} // namespace

TEST(DeletionCheckDeskTest, ReadsTheWalletSecondsOnlyWhenTheyFit)
{
    // Fractions are cut toward zero, so -300.5 gives -300 and not -301. Booleans count as 1 and 0,
    // strings as nothing. -9.3e18 lies below the smallest qint64, about -9.22e18, and is dropped
    // instead of converted.
    const struct {
        const char* json;
        std::optional<qint64> seconds;
    } cases[] = {
        {R"({"wallet_seconds": 3599})", 3599},
        {R"({"wallet_seconds": 59.9})", 59},
        {R"({"wallet_seconds": -300.5})", -300},
        {R"({"wallet_seconds": true})", 1},
        {R"({"wallet_seconds": false})", 0},
        {R"({"wallet_seconds": "600"})", std::nullopt},
        {R"({"wallet_seconds": null})", std::nullopt},
        {R"({"wallet_seconds": 1e300})", std::nullopt},
        {R"({"wallet_seconds": -9.3e18})", std::nullopt},
        {R"({"balance": 5})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVDeletionCheck::fromJson(QJsonDocument::fromJson(c.json).object())->walletSeconds, c.seconds) << c.json;
    // Without an object there is no check at all, whereas {"balance": 5} gives a check without
    // seconds.
    EXPECT_FALSE(NVDeletionCheck::fromJson(std::nullopt));
}

TEST(DeletionCheckDeskTest, AnswersFromTheStandInAndFallsBackWithoutIt)
{
    DeskSim sim;
    sim.desks.setWalletSeconds(5400.7);
    DeletionCheckDesk desk;
    EXPECT_EQ(desk.load(), DeletionCheckDesk::Load::checking());
    desk.start(test::linkedState());
    ASSERT_TRUE(settle(desk));
    EXPECT_EQ(desk.load(), DeletionCheckDesk::Load::answered(NVDeletionCheck{5400}));
    EXPECT_EQ(sim.engine->requests().last().items.value("op"), "delete-check");
    // 5400 seconds make 90 minutes; the wallet line stands at index 2.
    EXPECT_EQ(NVDeletionNotice::lines(desk.answered(), std::nullopt, "Norvale", "en").at(2).strong,
              "Your wallet balance of 90 min is deleted.");

    // A refusal: no facts from the engine, the notice words the line without an amount.
    sim.desks.refuse("account", "delete-check", "server_down");
    // Starting again drops the earlier 5400 first, so it can't outlive the refusal.
    desk.start(test::linkedState());
    EXPECT_EQ(desk.load(), DeletionCheckDesk::Load::checking());
    ASSERT_TRUE(settle(desk));
    EXPECT_EQ(desk.load(), DeletionCheckDesk::Load::unavailable());
    EXPECT_EQ(NVDeletionNotice::lines(desk.answered(), std::nullopt, "Norvale", "en").at(2).strong,
              "Your wallet balance is deleted.");
}

TEST(DeletionCheckDeskTest, TheSheetsWalletLineShowsTheEnginesBalanceAsMoney)
{
    // The wallet as the engine writes it into the account record.
    const auto wallet = WalletInfo::fromJson(QJsonDocument::fromJson(
        R"({"wallet": {"balance": {"minor": 123456, "currency": "USD", "symbol": "$", "decimals": 2}}})").object());
    ASSERT_TRUE(wallet);
    const auto notice = NVDeletionNotice::lines(NVDeletionCheck{600}, std::nullopt, "Norvale", "en");
    const auto lines = WalletDeletionLine::replaced(notice, wallet, "en");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(2).strong, "Your wallet balance of " + wallet->balanceText() + " is deleted.");
    EXPECT_TRUE(lines.at(2).strong.contains("$1,234.56")) << lines.at(2).strong.toStdString();
    EXPECT_EQ(lines.at(2).link, NVDeletionNotice::Link::refund);
    // The lines after the wallet's must come through untouched.
    EXPECT_EQ(lines.mid(3), notice.mid(3));

    // An inactive wallet is worded like a missing one, without its amount.
    auto inactive = *wallet;
    inactive.walletActive = false;
    EXPECT_EQ(WalletDeletionLine::line(inactive, "en").strong, "Your wallet balance is deleted.");
    EXPECT_EQ(WalletDeletionLine::line(std::nullopt, "en").strong, "Your wallet balance is deleted.");
}
