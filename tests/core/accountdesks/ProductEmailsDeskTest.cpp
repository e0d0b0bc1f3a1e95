#include "DeskTesting.h"
#include "core/accountdesks/ProductEmailsDesk.h"
#include "support/Patience.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <atomic>

using namespace nv;
using test::DeskSim;

namespace {

const QString kAccount = QStringLiteral("account");
const QString kOp = QStringLiteral("product-emails");

// The status is 200 for each reply made here, so the parse cases differ in their body alone.
ControlReply reply(const char* json)
{
    return ControlReply{200, QJsonDocument::fromJson(json).object()};
}

} // namespace

TEST(ProductEmailsDeskTest, ReadsTheChoiceFromAReply)
{
    // A choice need not be a JSON boolean: 1 and "yes" both read as true. With no choice in the
    // reply, with product_emails not an object, or with ok false, there is no value at all, which
    // is different from false.
    const struct {
        const char* json;
        std::optional<bool> choice;
    } cases[] = {
        {R"({"ok": true, "product_emails": {"opt_in": false}})", false},
        {R"({"ok": true, "opt_in": 1, "product_emails": {"opt_in": false}})", true}, // the top level wins
        {R"({"ok": true, "opt_in": "yes"})", true},
        {R"({"ok": true})", std::nullopt},
        {R"({"ok": true, "product_emails": 1})", std::nullopt},
        {R"({"ok": false, "opt_in": true})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProductEmailsDesk::parse(reply(c.json)), c.choice) << c.json;
}

TEST(ProductEmailsDeskTest, ReadsAndSwitchesAgainstTheStandIn)
{
    DeskSim sim;
    test::Toasts toasts;
    ProductEmailsDesk desk(ProductEmailsDesk::Backend{{}, &toasts.center});
    desk.refresh(true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.optIn().has_value(); }, 5000));
    EXPECT_EQ(desk.optIn(), true);

    desk.set(false);
    EXPECT_EQ(desk.optIn(), false); // the switch moves at once
    EXPECT_TRUE(desk.saving());
    // The count of 2 below is the first read plus the change to false; this call adds nothing.
    desk.set(true); // dropped while a change is on its way
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.saving(); }, 5000));
    EXPECT_EQ(sim.asked(kAccount, kOp), 2);
    EXPECT_FALSE(sim.desks.productEmails());
    EXPECT_EQ(sim.engine->requests().last().items.value("on"), "0");
    EXPECT_EQ(toasts.last(), "check|Saved.|Product emails are off. Receipts and sign-in codes still come.");

    // The engine refuses with its own sentence: back to the old choice.
    sim.desks.refuse(kAccount, kOp, "busy", "Try again in a minute.");
    // The wanted choice shows while the refused change is out, then the last saved one returns.
    desk.set(true);
    EXPECT_EQ(desk.optIn(), true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.saving(); }, 5000));
    EXPECT_EQ(desk.optIn(), false);
    EXPECT_EQ(toasts.last(), "warning|Nothing changed.|Try again in a minute.");
    sim.desks.clearRefusals();

    // The engine stops: no sentence of its own.
    sim.engine->stop();
    desk.set(true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.saving(); }, 5000));
    EXPECT_EQ(desk.optIn(), false);
    EXPECT_EQ(toasts.last(), "warning|Nothing changed.|The choice could not be saved. Try again.");
}

TEST(ProductEmailsDeskTest, TheServersWordWinsOverTheWantedChoice)
{
    std::atomic<int> sent{0};
    test::Toasts toasts;
    // This backend answers false whatever it is asked, so a desk that simply kept the wanted true
    // would fail here.
    ProductEmailsDesk desk(ProductEmailsDesk::Backend{[&](const Engine::Items&, bool) {
                                                          ++sent;
                                                          return reply(R"({"ok": true, "opt_in": false})");
                                                      },
                                                      &toasts.center});
    desk.set(true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.saving(); }, 5000));
    EXPECT_EQ(desk.optIn(), false);
    EXPECT_EQ(toasts.last(), "check|Saved.|Product emails are off. Receipts and sign-in codes still come.");
}

TEST(ProductEmailsDeskTest, SigningOutHidesTheChoiceAndDropsAnswersOnTheirWay)
{
    DeskSim sim;
    test::Toasts toasts;
    ProductEmailsDesk desk(ProductEmailsDesk::Backend{{}, &toasts.center});

    desk.refresh(true);
    // Signs out while the first read is still out, so its answer has no account to belong to.
    desk.refresh(false);
    EXPECT_FALSE(desk.optIn());
    ASSERT_TRUE(sim.answered(kAccount, kOp));
    EXPECT_FALSE(desk.optIn()); // the read of the account that left stays away

    desk.set(false);
    desk.refresh(false);
    // Saving still ends after the sign-out, but the change leaves neither a choice nor a toast
    // behind.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.saving(); }, 5000));
    EXPECT_FALSE(desk.optIn());
    EXPECT_EQ(toasts.last(), QString());

    desk.refresh(false); // signed out: nothing is sent
    // A request that is not sent gives nothing to wait for, hence the fixed pause. The count of 2
    // is the one read and the one change from before.
    QTest::qWait(50);
    EXPECT_EQ(sim.asked(kAccount, kOp), 2);
}
