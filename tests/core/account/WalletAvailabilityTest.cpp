/*
 * Checks how WalletAvailability::decide turns facts about the build, engine, account and server
 * into one kind, and what equality and message() make of the result. allHold() supplies inputs
 * that meet the conditions; each row spoils some of them in a fresh copy, so the expected kind
 * shows which condition is asked first.
 */
#include "core/account/WalletAvailability.h"

#include "core/l10n/NVText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace nv;
using Kind = WalletAvailability::Kind;

namespace {

// The baseline for both tests, for which decide must answer Ready. Engine version 43 is new enough
// where 42 is not, and the balance of 1250 is the number that the message test prints.
WalletAvailability::Inputs allHold()
{
    WalletAvailability::Inputs in;
    in.builtInKeyCount = 1;
    in.engineServerKeys = 2;
    in.accountAvailable = true;
    in.linked = true;
    in.serverReachable = true;
    in.engineInstalled = true;
    in.engineVersion = 43;
    in.wallet = WalletInfo{};
    in.wallet->balanceMinor = 1250;
    return in;
}

} // namespace

// Each row breaks one or more conditions; the first in order decides.
TEST(WalletAvailabilityTest, TheFirstReasonInOrderWins)
{
    using Change = std::function<void(WalletAvailability::Inputs&)>;
    // The rows pin the order: the build comes before the engine's age, that before sign-in,
    // sign-in before reachability, and reachability before a missing wallet. Signed out and
    // offline together therefore read SignedOut. A server key count that is unknown passes, while
    // a known 0 does not.
    const struct {
        const char* name;
        Change change;
        Kind kind;
    } cases[] = {
        {"everything holds", [](auto&) {}, Kind::Ready},
        {"no key in the build", [](auto& in) { in.builtInKeyCount = 0; }, Kind::NotInBuild},
        {"engine knows no server key", [](auto& in) { in.engineServerKeys = 0; }, Kind::NotInBuild},
        {"engine's key count unknown", [](auto& in) { in.engineServerKeys.reset(); }, Kind::Ready},
        {"accounts not available, engine old, signed out",
         [](auto& in) {
             in.accountAvailable = false;
             in.engineVersion = 40;
             in.linked = false;
         },
         Kind::NotInBuild},
        {"engine not installed", [](auto& in) { in.engineInstalled = false; }, Kind::EngineOutdated},
        {"engine 42 and signed out",
         [](auto& in) {
             in.engineVersion = 42;
             in.linked = false;
         },
         Kind::EngineOutdated},
        {"signed out and offline",
         [](auto& in) {
             in.linked = false;
             in.serverReachable = false;
         },
         Kind::SignedOut},
        {"offline without a wallet",
         [](auto& in) {
             in.serverReachable = false;
             in.wallet.reset();
         },
         Kind::Offline},
        {"no wallet yet", [](auto& in) { in.wallet.reset(); }, Kind::Loading},
        {"wallet switched off", [](auto& in) { in.wallet->enabled = false; }, Kind::Disabled},
    };
    for (const auto& c : cases) {
        WalletAvailability::Inputs in = allHold();
        c.change(in);
        const WalletAvailability a = WalletAvailability::decide(in);
        EXPECT_EQ(a.kind, c.kind) << c.name;
        // The wallet travels with Ready alone. The switched-off row has a wallet in its inputs,
        // and the result must still come without it.
        EXPECT_EQ(a.wallet.has_value(), c.kind == Kind::Ready) << c.name;
    }
}

TEST(WalletAvailabilityTest, EqualityAndMessages)
{
    WalletAvailability::Inputs in = allHold();
    const WalletAvailability a = WalletAvailability::decide(in);
    // A single minor unit, 1250 against 1251, is enough to make two Ready results unequal.
    in.wallet->balanceMinor = 1251;
    EXPECT_NE(a, WalletAvailability::decide(in));
    EXPECT_EQ((WalletAvailability{Kind::Offline, std::nullopt}), (WalletAvailability{Kind::Offline, std::nullopt}));

    // A currency the formatter has no digits for shows its symbol and the raw minor units.
    WalletAvailability odd = a;
    odd.wallet->currency.code = "XQQ";
    odd.wallet->currency.symbol = "¤";
    EXPECT_EQ(odd.message(), "¤1250");
    EXPECT_EQ(WalletAvailability({Kind::SignedOut, std::nullopt}).message(), nv::tr(QStringLiteral("wallet.signedOut")));
    EXPECT_NE(WalletAvailability({Kind::Loading, std::nullopt}).message(), "wallet.x.loading");
}
