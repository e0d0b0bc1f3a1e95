/*
 * Runs the step that finishes trusting the certificate with scripted answers for three questions:
 * is it trusted already, does trusting it work, and is there a file to trust. Each case follows
 * the press through to the outcome callback and the refreshed guard state, then checks whether the
 * pending mark in the preferences was cleared. The mark may go only when the outcome is trusted.
 */
#include "core/settingsdesks/NVFinishProtection.h"

#include "core/base/Prefs.h"
#include "core/install/InstallFlow.h"
#include "support/GuardStore.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

using namespace nv;

TEST(NVFinishProtectionTest, ThePendingMarkGoesOnlyWhenTrustHolds)
{
    test::guard::Store store;
    // A state file to read, so every refresh is told.
    store.folder.json(QStringLiteral("state.json"), {}).dataJson(QStringLiteral("state.json"), {});
    GuardState& state = store.make();
    store.ping.gate->release(100);
    const struct {
        const char* name;
        bool trusted;
        bool trustWorks;
        bool asksTheSystem;
        bool markLeft;
        // The first two rows leave out the file and the outcome, so they run with the file present
        // and expect trusted.
        bool fileThere = true;
        NVFinishProtection::Outcome outcome = NVFinishProtection::Outcome::trusted;
    } cases[] = {
        {"already trusted: nobody is asked", true, false, false, false},
        {"trusted now", false, true, true, false},
        {"declined or failed", false, false, true, true, true, NVFinishProtection::Outcome::refused},
        {"no file: nobody is asked", false, true, false, true, false, NVFinishProtection::Outcome::nothingToTrust},
    };
    for (const auto& c : cases) {
        // Set again for each case, because a case that ends in trust removes the mark and the next
        // one would start without it.
        Prefs::shared().setBool(InstallFlow::kCertPendingKey, true);
        std::atomic<int> asked = 0;
        // The spy must exist before trust is called, so that a refresh can't slip past it.
        QSignalSpy refreshed(&state, &GuardState::refreshed);
        // Stays empty until the callback runs, so an outcome that was never delivered fails the
        // comparison instead of passing as some default.
        std::optional<NVFinishProtection::Outcome> outcome;
        NVFinishProtection::trust(state,
                                  {[&] { return c.trusted; },
                                   [&] {
                                       ++asked;
                                       return c.trustWorks;
                                   },
                                   [&] { return c.fileThere; }},
                                  [&](NVFinishProtection::Outcome o) { outcome = o; });
        ASSERT_TRUE(refreshed.wait(5000)) << c.name;
        EXPECT_EQ(asked > 0, c.asksTheSystem) << c.name;
        EXPECT_EQ(outcome, c.outcome) << c.name;
        // The store learns what the press found, as every screen reads it.
        EXPECT_EQ(state.certificateTrusted(), c.outcome == NVFinishProtection::Outcome::trusted) << c.name;
        EXPECT_EQ(Prefs::shared().contains(InstallFlow::kCertPendingKey), c.markLeft) << c.name;
    }
    // The preferences are shared, and the last case leaves the mark in place, so it is removed
    // here before other tests read it.
    Prefs::shared().remove(InstallFlow::kCertPendingKey);
}
