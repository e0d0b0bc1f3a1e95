#include "DeskTesting.h"
#include "core/accountdesks/EngineAccountDesks.h"
#include "core/accountdesks/ReferralDesk.h"
#include "core/install/DemoTestBuild.h"
#include "support/Patience.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;
using test::DeskSim;

namespace {

const QString kReferralAccount = QStringLiteral("account");
const QString kReferrals = QStringLiteral("referrals");
const QString kIncomplete = QStringLiteral("The answer about your invite code was incomplete.");

// Text that does not parse becomes an empty object, so a typing error in a case shows up as
// missing fields and not as an error of its own.
QJsonObject referralObject(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Gives up after five seconds and returns false, so a request that never ends fails the caller's
// ASSERT.
bool settleReferral(const ReferralDesk& desk)
{
    return nv::test::waitUntil([&] { return !desk.asking(); }, 5000);
}

} // namespace

TEST(ReferralDeskTest, ReadsTheRecord)
{
    const QString link = QStringLiteral("https://norvale.app/i/x");
    // The code keeps its spaces, 3.9 invitations are cut to 3, and the unknown key x is ignored.
    EXPECT_EQ(NVReferral::fromJson(referralObject(R"({"code": " AB 1 ", "link": "https://norvale.app/i/x", "invited": 3.9, "x": 1})")),
              (NVReferral{" AB 1 ", QUrl(link), 3}));
    EXPECT_FALSE(NVReferral::fromJson(std::nullopt));

    // The code's limit of 32 counts characters as a reader sees them: a flag takes four UTF-16
    // units, so 32 flags are 128 units long and still pass. The link needs a host and https, in
    // either letter case. A bad code or link voids the record, while an invited count that is
    // negative, huge or not a number only becomes 0.
    const struct {
        const char* json;
        bool record;
        qint64 invited;
    } cases[] = {
        {R"({"code": "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456", "link": "https://a.b/c"})", true, 0},   // 32 characters
        {R"({"code": "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567", "link": "https://a.b/c"})", false, 0}, // 33
        {R"({"code": "🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳🇮🇳", "link": "https://a.b"})", true, 0}, // 32 flags
        {R"({"code": "", "link": "https://a.b/c"})", false, 0},
        {R"({"code": 1234, "link": "https://a.b/c"})", false, 0},
        {R"({"code": "AB", "link": "http://a.b/c"})", false, 0},
        {R"({"code": "AB", "link": "HTTPS://a.b/c"})", true, 0},
        {R"({"code": "AB", "link": 7})", false, 0},
        {R"({"code": "AB", "link": "https://"})", false, 0},
        {R"({"code": "AB", "link": "https://a.b", "invited": -4})", true, 0},
        {R"({"code": "AB", "link": "https://a.b", "invited": true})", true, 0},
        {R"({"code": "AB", "link": "https://a.b", "invited": "7"})", true, 0},
        {R"({"code": "AB", "link": "https://a.b", "invited": 1e300})", true, 0},
        {R"({"code": "AB", "link": "https://a.b", "invited": 12})", true, 12},
    };
    for (const auto& c : cases) {
        const auto r = NVReferral::fromJson(referralObject(c.json));
        EXPECT_EQ(r.has_value(), c.record) << c.json;
        if (r) {
            EXPECT_EQ(r->invited, c.invited) << c.json;
        }
    }
}

TEST(ReferralDeskTest, TheRequestAgainstTheStandIn)
{
    DeskSim sim;
    auto r = Engine::referrals();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value()->code, "FLY-4821");
    EXPECT_EQ(sim.engine->requests().last().items.value("op"), kReferrals);

    // Switched off is a successful answer without a record, even when a code and a link come
    // along. The text "no" switches it off just as false does.
    for (const char* off : {R"({"enabled": false, "code": "AB", "link": "https://a.b"})", R"({"enabled": "no"})"}) {
        sim.desks.setReferral(referralObject(off));
        r = Engine::referrals();
        ASSERT_TRUE(r.ok()) << off;
        EXPECT_FALSE(r.value()) << off;
    }
    // Nothing says "enabled" here, so the record itself is judged, and its http link makes the
    // answer an error and not an empty success.
    sim.desks.setReferral(referralObject(R"({"code": "AB", "link": "http://a.b"})"));
    EXPECT_EQ(Engine::referrals().error(), (AccountError{"unexpected", kIncomplete, {}, {}, {}, {}}));
}

TEST(ReferralDeskTest, LoadsKeepsTheRecordOnFailureAndClosesWhenSwitchedOff)
{
    DeskSim sim;
    ReferralDesk desk;
    desk.refresh(test::linkedState());
    EXPECT_EQ(desk.load(), ReferralDesk::Load::loading());
    desk.refresh(test::linkedState()); // one request at a time
    ASSERT_TRUE(settleReferral(desk));
    EXPECT_EQ(sim.asked(kReferralAccount, kReferrals), 1);
    ASSERT_TRUE(desk.current());
    EXPECT_EQ(desk.current()->link, QUrl("https://www.norvale.app/norvale/i/FLY-4821"));

    // A failed refresh leaves the loaded record on screen, without a waiting state.
    sim.desks.refuse(kReferralAccount, kReferrals, "engine_unreachable");
    // The kind is checked while the request is still out: it stays loaded and does not go back to
    // loading.
    desk.refresh(test::linkedState());
    EXPECT_EQ(desk.load().kind, ReferralDesk::Load::Kind::loaded);
    ASSERT_TRUE(settleReferral(desk));
    EXPECT_EQ(desk.current()->code, "FLY-4821");

    sim.desks.clearRefusals();
    // Being switched off is an answer and not a failure, so unlike the refusal above it does
    // replace the loaded record.
    sim.desks.setReferral(referralObject(R"({"enabled": false})"));
    desk.refresh(test::linkedState());
    ASSERT_TRUE(settleReferral(desk));
    EXPECT_EQ(desk.load(), ReferralDesk::Load::closed());
    EXPECT_FALSE(desk.current());
}

TEST(ReferralDeskTest, FailuresOfAFirstLoadAreWorded)
{
    // Three different codes share the sentence about an engine update; offline has one of its own.
    const struct {
        QString code;
        QString text;
    } cases[] = {
        {"unknown_operation", "It shows here after an engine update."},
        {"unknown_op", "It shows here after an engine update."},
        {"engine_outdated", "It shows here after an engine update."},
        {"offline", "Norvale couldn't reach its server. Check the internet connection and try again."},
    };
    DeskSim sim;
    for (const auto& c : cases) {
        sim.desks.refuse(kReferralAccount, kReferrals, c.code);
        // A new desk for each code makes each failure a first load, with no earlier record that
        // could stay on screen.
        ReferralDesk desk;
        desk.refresh(test::linkedState());
        ASSERT_TRUE(settleReferral(desk));
        EXPECT_EQ(desk.load(), ReferralDesk::Load::failed(c.text)) << c.code.toStdString();
    }
    sim.desks.clearRefusals();
    // An empty reply does not count as switched off. It lacks the code and the link, so the load
    // fails as incomplete.
    sim.desks.setReferral({});
    ReferralDesk desk;
    desk.refresh(test::linkedState());
    ASSERT_TRUE(settleReferral(desk));
    EXPECT_EQ(desk.load(), ReferralDesk::Load::failed(kIncomplete));
}

TEST(ReferralDeskTest, SigningOutForgetsAndDropsTheAnswerOnItsWay)
{
    DeskSim sim;
    ReferralDesk desk;
    desk.refresh(test::linkedState());
    // Signing out ends the wait at once, without the answer to the request that is still out.
    desk.refresh(test::signedOutState());
    EXPECT_EQ(desk.load(), ReferralDesk::Load::idle());
    EXPECT_FALSE(desk.asking());
    ASSERT_TRUE(sim.answered(kReferralAccount, kReferrals));
    EXPECT_EQ(desk.load(), ReferralDesk::Load::idle());
    EXPECT_FALSE(desk.asking());

    desk.refresh(test::signedOutState()); // signed out: nothing is sent
    // The pause gives a wrongly sent request time to be counted; the 1 is the request made before
    // signing out.
    QTest::qWait(50);
    EXPECT_EQ(sim.asked(kReferralAccount, kReferrals), 1);
}

TEST(ReferralDeskTest, TheTestEditionAndDemonstrationsShowAndSendNothing)
{
    DeskSim sim;
    ReferralDesk desk;
    desk.refresh(test::linkedState());
    ASSERT_TRUE(settleReferral(desk));
    ASSERT_TRUE(desk.current());

    // The demonstration hides the record from current() but does not discard it.
    DemoTestBuild::setState(DemoTestBuild::Case::tour);
    EXPECT_FALSE(desk.current());
    // Outside a demonstration a signed-out state would set the desk to idle. Here the refresh
    // changes nothing, so the record is still loaded.
    desk.refresh(test::signedOutState());
    EXPECT_EQ(desk.load().kind, ReferralDesk::Load::Kind::loaded);
    // Clearing the state brings the same record back without a new request. It also keeps the
    // demonstration from reaching tests that run later in this process.
    DemoTestBuild::setState(std::nullopt);
    EXPECT_TRUE(desk.current());
    EXPECT_EQ(sim.asked(kReferralAccount, kReferrals), 1);
}
