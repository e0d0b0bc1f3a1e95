/*
 * Follows a LegalUpdateDesk from learning that newer terms need agreement to showing the sheet and
 * saving or refusing the answer. LegalSim wires the desk to a real SupportDesk over a simulated
 * engine, so a record travels from help through support into the desk. Tests either call ask(),
 * which takes that path, or hand a record over with took() and start the showing with
 * considerShowing(). Showing and agreeing both finish later, hence the polling.
 */
#include "core/support/LegalUpdateDesk.h"
#include "support/Patience.h"

#include "core/accountdesks/SupportDesk.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/DeskEngine.h"
#include "tools/engine-sim/HelpEngine.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Only the versions make up the key, here "terms:4|privacy:3". The summary is not part of it.
const QJsonObject kRecord{{"terms", "4"}, {"privacy", "3"}, {"summary", "Clearer refunds"}};

// The callbacks capture this, so an instance must stay where it was built. The desk is declared
// after support and therefore destroyed before it, which keeps the support pointer used by
// refreshLegal valid for the desk's whole life.
struct LegalSim {
    explicit LegalSim(qint64 version = 45)
        : engine(version), desks(engine.sim()), help(engine.sim(), desks)
    {
        help.setLegalRequired(kRecord);
        SupportDesk::Backend b;
        b.runningVersion = [version] { return std::optional<qint64>(version); };
        b.took = [](const std::optional<NVWeeklySchedule>&) {};
        support = std::make_unique<SupportDesk>(b);
        LegalUpdateDesk::Setup s;
        s.engineVersion = [version] { return version; };
        s.refreshLegal = [this](std::function<void(const std::optional<QJsonObject>&)> then) {
            support->refreshLegal(std::move(then));
        };
        s.linked = [this] { return linked; };
        // Nothing ever occupies the window here, so it cannot hold the sheet back.
        s.windowFree = [] { return true; };
        s.toast = [this](const QString& lead, const QString& text) { toasts << lead + u' ' + text; };
        desk = std::make_unique<LegalUpdateDesk>(s);
    }
    bool presents()
    {
        return nv::test::waitUntil([&] { return desk->presented().has_value(); }, 5000);
    }

    test::SimEngine engine;
    sim::DeskEngine desks;
    sim::HelpEngine help;
    std::unique_ptr<SupportDesk> support;
    std::unique_ptr<LegalUpdateDesk> desk;
    bool linked = true;
    QStringList toasts;
};

} // namespace

TEST(LegalUpdateDeskTest, AgreeingSavesOnTheAccountAndWithdrawsTheSheet)
{
    LegalSim s;
    QElapsedTimer clock;
    clock.start();
    s.desk->ask();
    ASSERT_TRUE(s.presents());
    // The clock started before ask(), so it covers the request as well as the delay. The 50 ms of
    // slack let a slightly early timer pass.
    EXPECT_GE(clock.elapsed(), LegalUpdateDesk::kAskDelayMs - 50) << "the sheet waits for the window to settle";
    EXPECT_EQ(s.desk->presented()->key(), "terms:4|privacy:3");

    s.desk->agree();
    // Set before agree() returns, so the second call finds an agreement under way and sends
    // nothing. The request count below stays at 1.
    EXPECT_TRUE(s.desk->accepting());
    s.desk->agree(); // once at a time
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->accepting(); }, 10000));
    EXPECT_FALSE(s.desk->presented());
    EXPECT_FALSE(s.desk->required());
    EXPECT_EQ(s.toasts, QStringList({"Thank you. Your agreement is saved on your account."}));
    qsizetype accepts = 0;
    for (const auto& r : s.engine->requests())
        if (r.op == u"legal-accept") {
            ++accepts;
            // The versions agreed to go out with the request, so the server can tell which texts
            // were meant.
            EXPECT_EQ(r.items.value("terms"), "4");
            EXPECT_EQ(r.items.value("privacy"), "3");
        }
    EXPECT_EQ(accepts, 1);
    EXPECT_FALSE(s.desks.legal().contains("legal_required"));
}

TEST(LegalUpdateDeskTest, NotNowHoldsForTheRunAndOnlyForThatVersion)
{
    LegalSim s;
    s.desk->ask();
    ASSERT_TRUE(s.presents());
    s.desk->notNowPressed();
    EXPECT_FALSE(s.desk->presented());
    s.desk->ask();
    // Proving that nothing shows takes a wait longer than the delay after which it would.
    QTest::qWait(LegalUpdateDesk::kAskDelayMs + 300);
    EXPECT_FALSE(s.desk->presented()) << "not again this run";

    s.help.setLegalRequired({{"terms", "5"}});
    s.desk->ask();
    ASSERT_TRUE(s.presents()) << "a newer version asks again";
    // A document missing from the record appears as "-". The key differs from the declined
    // "terms:4|privacy:3", so the earlier "not now" does not cover it.
    EXPECT_EQ(s.desk->presented()->key(), "terms:5|privacy:-");

    // Stepping aside for another sheet cancels a pending showing too.
    s.desk->stepAside();
    s.desk->took(NVLegalRequired::fromJson(QJsonObject{{"terms", "6"}}));
    // The showing is due in 50 ms, is cancelled right away, and the 200 ms wait goes well past the
    // moment it would have come.
    s.desk->considerShowing(50);
    s.desk->stepAside();
    QTest::qWait(200);
    EXPECT_FALSE(s.desk->presented());

    // Signed out: never shown.
    s.linked = false;
    // The desk asks through the linked callback, so flipping the member is enough to sign it out.
    s.desk->considerShowing(10);
    QTest::qWait(100);
    EXPECT_FALSE(s.desk->presented());
}

TEST(LegalUpdateDeskTest, RefusalsShowTheirMessageAndANewerRecordTakesThePlace)
{
    LegalSim s;
    s.desk->ask();
    ASSERT_TRUE(s.presents());
    // The server moved on meanwhile: it refuses and names the newer versions.
    s.help.setLegalRequired({{"terms", "5"}, {"privacy", "3"}});
    // The desk still holds terms 4 and sends that. The refusal brings terms 5, which replaces the
    // presented record while the sheet stays up with an error.
    s.desk->agree();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->accepting(); }, 10000));
    ASSERT_TRUE(s.desk->presented());
    EXPECT_EQ(s.desk->presented()->key(), "terms:5|privacy:3");
    EXPECT_TRUE(s.desk->error());

    // Now the versions match, so the same press succeeds without another ask().
    s.desk->agree();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->presented(); }, 10000));
    EXPECT_FALSE(s.desk->error()) << "cleared when an agreement starts";
}

TEST(LegalUpdateDeskTest, AnEngineTooOldForAgreeingSaysSo)
{
    LegalSim s(35);
    // The record is handed over directly, so the sheet can show without asking the engine for it.
    s.desk->took(NVLegalRequired::fromJson(kRecord));
    s.desk->considerShowing(0);
    ASSERT_TRUE(s.presents());
    s.desk->agree();
    // Also passes at once if the desk refuses without starting a request.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->accepting(); }, 10000));
    EXPECT_EQ(s.desk->error(), "Update the engine in Settings to use your account and wallet.");
    EXPECT_TRUE(s.desk->presented()) << "the sheet stays open";
}
