#include "core/account/EngineAccount.h"
#include "core/account/EngineContact.h"
#include "core/account/NVAddEmail.h"
#include "core/account/OTPChallenge.h"
#include "core/engine/RunningEngine.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/AccountReplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

using namespace nv;

namespace {

const QString kWhichCode = QStringLiteral("The engine didn't say which code it sent. Try again.");
const QString kIncomplete = QStringLiteral("The answer about your email address was incomplete. Try again.");

ControlReply contactReply(const char* json)
{
    return {200, QJsonDocument::fromJson(json).object()};
}

const char* kDemand = R"({"ok": false, "error": {"code": "other_contact_code_required", "verify": "email",
    "masked": "a•••@x.org", "needs": [" phone ", "email", "fax", 3]}, "message": "  Prove it first.  "})";

class EngineContactTest : public ::testing::Test {
protected:
    void SetUp() override { RunningEngine::shared().setVersion(std::nullopt); }
    void TearDown() override { RunningEngine::shared().setVersion(std::nullopt); }
    test::SimEngine engine;
};

} // namespace

TEST_F(EngineContactTest, VersionRule)
{
    engine.folder().version(QStringLiteral("35"));
    engine->clearRequests();
    const auto old = Engine::addEmail(QStringLiteral("a@b.org"));
    EXPECT_EQ(old.error().code, u"engine_outdated");
    EXPECT_EQ(old.error().message, u"This computer adds an email after its engine update (Settings › Advanced › Updates). "
                                   u"You can add one on your account page now.");
    EXPECT_TRUE(engine->requests().isEmpty());
    RunningEngine::shared().setVersion(36);
    Engine::addEmail(QStringLiteral("a@b.org"));
    ASSERT_EQ(engine->requests().size(), 1);
    EXPECT_EQ(engine->requests().last().items.value(QStringLiteral("type")), u"email");
    EXPECT_EQ(engine->requests().last().items.value(QStringLiteral("value")), u"a@b.org");

    engine->clearRequests();
    EXPECT_EQ(Engine::sendContactProof(QStringLiteral("Email")).error().code, u"bad_type");
    EXPECT_TRUE(engine->requests().isEmpty());
    // An engine that answers it does not know the operation is outdated too.
    EXPECT_EQ(Engine::addEmail(QStringLiteral("a@b.org")).error().code, u"engine_outdated");
}

TEST_F(EngineContactTest, ReadingSteps)
{
    const auto sent = Engine::addEmailAnswer(contactReply(
        R"({"ok": true, "step": "code_sent", "challenge_id": "c_1", "resend_after": 5, "expires_in": -1})"));
    ASSERT_TRUE(sent.ok());
    EXPECT_EQ(*sent.value().get<NVContactStep::CodeSent>(),
              (NVContactStep::CodeSent{QStringLiteral("c_1"), std::nullopt, 30, 600, false}));
    for (const char* bad : {R"({"ok": true, "step": "code_sent", "challenge": "c 1"})",
                            R"({"ok": true, "step": "code_sent", "challenge": "c!"})", R"({"ok": true, "step": "done"})"})
        EXPECT_EQ(Engine::addEmailAnswer(contactReply(bad)).error().message, kWhichCode) << bad;
    QJsonObject long65 = contactReply(R"({"ok": true, "step": "code_sent"})").json;
    long65.insert(QStringLiteral("challenge"), QString(65, u'a'));
    EXPECT_EQ(Engine::addEmailAnswer({200, long65}).error().code, u"unexpected");

    const auto done = Engine::confirmContactAnswer(contactReply(R"({"ok": true, "step": "done"})"), false);
    EXPECT_EQ(*done.value().get<NVContactStep::Done>(), (NVContactStep::Done{}));
    EXPECT_EQ(Engine::confirmContactAnswer(contactReply(R"({"ok": true, "step": "done"})"), true).error().message, kIncomplete);
    const auto proved = Engine::confirmContactAnswer(contactReply(R"({"ok": true, "step": "current_verified"})"), true);
    EXPECT_FALSE(proved.value().get<NVContactStep::Proved>()->validFor);
    const auto proof = Engine::contactProofAnswer(contactReply(R"({"ok": true, "step": "current_code_sent", "challenge": "p1", "sent_to": "+91"})"));
    EXPECT_EQ(proof.value().get<NVContactStep::ProofCodeSent>()->sentTo, u"+91");
    EXPECT_EQ(Engine::contactProofAnswer(contactReply(R"({"ok": true})")).error().message, kWhichCode);
}

TEST_F(EngineContactTest, DemandsForProof)
{
    const auto demand = Engine::addEmailAnswer(contactReply(kDemand));
    ASSERT_TRUE(demand.ok());
    const auto* p = demand.value().get<NVContactStep::ProofNeeded>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->verify, u"email");
    EXPECT_EQ(p->message, u"Prove it first.");
    EXPECT_EQ(p->masked, u"a•••@x.org");
    EXPECT_EQ(p->needs, (QStringList{QStringLiteral("email"), QStringLiteral("phone")}));

    QByteArray fax(kDemand);
    fax.replace(R"("verify": "email")", R"("verify": "fax")");
    const auto plain = Engine::addEmailAnswer({200, QJsonDocument::fromJson(fax).object()});
    EXPECT_EQ(plain.error().code, u"other_contact_code_required");
    EXPECT_EQ(plain.error().message, u"  Prove it first.  ");
    EXPECT_FALSE(Engine::confirmContactAnswer(contactReply(kDemand), true).ok());
    EXPECT_TRUE(Engine::confirmContactAnswer(contactReply(kDemand), false).ok());
    // A rate limit after adding is worded for code requests; after a code it is not.
    EXPECT_EQ(Engine::addEmailAnswer(contactReply(R"({"ok": false, "error": "rate_limited", "retry_after": 20})")).error().message,
              u"Wait 20 seconds before asking for another code.");
    EXPECT_EQ(Engine::confirmContactAnswer(contactReply(R"({"ok": false, "error": "rate_limited", "retry_after": 20})"), false)
                  .error().message,
              u"Too many requests in a short time. Try again in 20 seconds.");
}

TEST_F(EngineContactTest, WholeExchangeWithTheStandIn)
{
    sim::installAccountReplies(engine.sim());
    auto step = Engine::addEmail(QStringLiteral("new@example.com"));
    ASSERT_TRUE(step.value().is<NVContactStep::ProofNeeded>());
    step = Engine::sendContactProof(step.value().get<NVContactStep::ProofNeeded>()->verify);
    const QString proofChallenge = step.value().get<NVContactStep::ProofCodeSent>()->challenge;
    EXPECT_EQ(Engine::confirmContact(proofChallenge, QStringLiteral("000001"), true).error().code, u"bad_code");
    EXPECT_TRUE(Engine::confirmContact(proofChallenge, QStringLiteral("123456"), true).value().is<NVContactStep::Proved>());
    step = Engine::addEmail(QStringLiteral("new@example.com"));
    const auto* sent = step.value().get<NVContactStep::CodeSent>();
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->replaces);
    const auto done = Engine::confirmContact(sent->challenge, QStringLiteral("123456"), false);
    EXPECT_EQ(done.value().get<NVContactStep::Done>()->emailMasked, u"n***@example.com");
    EXPECT_EQ(done.value().get<NVContactStep::Done>()->change, u"changed");
}

TEST(NVAddEmailTest, Checks)
{
    EXPECT_EQ(NVAddEmail::validAddress(QStringLiteral("  me@example.com \n")), u"me@example.com");
    for (const char* bad : {"me@example", "m e@example.com", "me@@example.com", "@example.com", ""})
        EXPECT_FALSE(NVAddEmail::validAddress(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(NVAddEmail::validAddress(QString(243, u'a') + QStringLiteral("@example.com")));
    EXPECT_TRUE(NVAddEmail::validAddress(QString(242, u'a') + QStringLiteral("@example.com")));
    EXPECT_EQ(NVAddEmail::validCode(QStringLiteral(" 123456 ")), u"123456");
    for (const char* bad : {"123", "12345678901", "12 34", "１２３４"})
        EXPECT_FALSE(NVAddEmail::validCode(QString::fromUtf8(bad))) << bad;
}

// Waits and lifetimes of any length are taken, in both readers of a sent code,
// and the countdown of the longest still holds.
TEST(EngineContactTimesTest, WaitsAndLifetimesBeyondADayAreKept)
{
    const struct {
        QJsonValue given;
        double resend;
        double expires;
    } cases[] = {
        {45, 45, 45},
        {86'400, 86'400, 86'400},
        {86'401, 86'401, 86'401},
        {1e300, 1e300, 1e300},
        {9.2e18, 9.2e18, 9.2e18},
        {QStringLiteral("1e300"), 1e300, 1e300},
        {QStringLiteral("120"), 120, 120},
    };
    for (const auto& c : cases) {
        QJsonObject step{{"ok", true}, {"step", "code_sent"}, {"challenge_id", "c_1"}};
        step.insert("resend_after", c.given);
        step.insert("expires_in", c.given);
        const auto sent = Engine::addEmailAnswer({200, step});
        ASSERT_TRUE(sent.ok());
        EXPECT_EQ(sent.value().get<NVContactStep::CodeSent>()->resendAfter, c.resend) << c.given.toVariant().toString().toStdString();
        EXPECT_EQ(sent.value().get<NVContactStep::CodeSent>()->expiresIn, c.expires);

        const auto challenge = Engine::challenge({200, QJsonObject{{"ok", true},
                                                                   {"challenge", QJsonObject{{"challenge_id", "c_1"},
                                                                                             {"resend_after", c.given},
                                                                                             {"expires_in", c.given}}}}});
        ASSERT_TRUE(challenge.ok());
        EXPECT_EQ(challenge.value().resendAfter, c.resend);
        EXPECT_EQ(challenge.value().expiresIn, c.expires);
    }
    const QDateTime sent = QDateTime::fromSecsSinceEpoch(1'767'225'600, QTimeZone::utc());
    EXPECT_EQ(OTPChallenge::resendLeft(sent, 86'401, sent.addSecs(1)), 86'400);
    EXPECT_EQ(OTPChallenge::resendLeft(sent, 1e300, sent.addSecs(1)), std::numeric_limits<int>::max());
    EXPECT_EQ(OTPChallenge::resendLeft(sent, 9.2e18, sent), std::numeric_limits<int>::max());
}
