// The sign-in flow against the engine stand-in over a real socket (a sign-in,
// wrong codes, a sign-up, under 18, the device limit), then its rules with a
// backend the test answers: what typed text sends, crossing replies after a
// retry, and the resend countdown and other-channel offer over time.
#include "core/accountdesks/SignInFlow.h"
#include "support/Patience.h"

#include "core/l10n/NVText.h"
#include "support/HeldSignIn.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/AccountReplies.h"

#include <QMutex>
#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>

using namespace nv;
using Step = SignInFlow::Step;

namespace {

// A flow on the live backend with a simulated engine behind it. Only signedIn is replaced, to note
// which accounts are reported. The flow is declared last and so destroyed first, while the engine
// and the list its callback writes to still exist.
struct Live {
    test::SimEngine engine;
    QList<AccountUser> noted;
    std::unique_ptr<SignInFlow> flow;

    Live()
    {
        // Installed before the flow is made, so its first request already finds the account
        // replies.
        sim::installAccountReplies(engine.sim());
        SignInFlow::Backend b = SignInFlow::Backend::live(nullptr);
        // The callback holds this, so a Live has to stay where it was built.
        b.signedIn = [this](const AccountUser& u) { noted << u; };
        flow = std::make_unique<SignInFlow>(b);
    }
    bool settled() { return nv::test::waitUntil([&] { return !flow->busy(); }, 10'000); }
    void sendTo(const QString& who)
    {
        flow->setWho(who);
        flow->send();
        // Without this check a send that never started would pass as settled, since settled() only
        // waits for the flow not to be busy. A failed ASSERT leaves this helper but not the test
        // that called it.
        ASSERT_TRUE(flow->busy());
        ASSERT_TRUE(settled());
    }
    void type(const QString& code)
    {
        // There is no check for busy here: five digits send nothing, and then settled() returns at
        // once.
        flow->setCode(code);
        ASSERT_TRUE(settled());
    }
    // Keeps only the code checks from the engine's requests, in the order they came, so sends do
    // not disturb the tests. Callers that take last() need at least one check to have gone out.
    QList<sim::Request> verifies()
    {
        QList<sim::Request> out;
        for (const sim::Request& r : engine.sim().requests())
            if (r.op == u"otp-verify")
                out << r;
        return out;
    }
};

} // namespace

TEST(SignInFlowTest, SignsInWithTheCodeAfterWrongOnes)
{
    Live l;
    l.sendTo(QStringLiteral("  Ada@Example.org "));
    ASSERT_EQ(l.flow->step(), Step::code);
    // Trimmed, letter case kept.
    EXPECT_EQ(l.engine->requests().last().items.value("to"), u"Ada@Example.org");
    EXPECT_EQ(l.engine->requests().last().items.value("channel"), u"email");
    EXPECT_EQ(l.flow->sentTo(), u"Ada@Example.org");
    EXPECT_EQ(l.flow->currentChannel(), OTPChannel::email);

    // The sixth digit checks at once; a wrong code empties it and counts.
    l.type(QStringLiteral("11111"));
    EXPECT_TRUE(l.verifies().isEmpty());
    l.type(QStringLiteral("111111"));
    EXPECT_EQ(l.flow->step(), Step::code);
    // One wrong code leaves two tries. The next leaves one, which has its own sentence and no
    // number.
    EXPECT_EQ(l.flow->error(), nv::tr(QStringLiteral("mac.acct.err.triesLeft"), qint64(2)));
    EXPECT_TRUE(l.flow->code().isEmpty());
    EXPECT_EQ(l.flow->failedTries(), 1);
    EXPECT_FALSE(l.flow->offeredChannel(QDateTime::currentDateTimeUtc()).has_value());
    l.type(QStringLiteral("222222"));
    EXPECT_EQ(l.flow->error(), nv::tr(QStringLiteral("mac.acct.err.oneTryLeft")));
    // Two wrong codes offer the other channel at once, but text messages are off.
    EXPECT_EQ(l.flow->failedTries(), 2);
    EXPECT_FALSE(l.flow->offeredChannel(QDateTime::currentDateTimeUtc()).has_value());

    l.type(QStringLiteral("123456"));
    EXPECT_EQ(l.flow->step(), Step::done);
    EXPECT_TRUE(l.flow->error().isEmpty());
    // The account signed in is the one whose address was given, masked.
    EXPECT_EQ(l.flow->signedInAs(), QStringLiteral("a***@example.org"));
    // Three codes were checked, but only the right one reported an account.
    ASSERT_EQ(l.noted.size(), 1);
    EXPECT_EQ(l.noted[0].emailMasked, QStringLiteral("a***@example.org"));
    // A plain sign-in carries none of the sign-up answers.
    EXPECT_FALSE(l.verifies().last().items.contains("birth_year"));
}

TEST(SignInFlowTest, ASignUpSendsItsAnswersAndAnUnder18AnswerForgetsEverything)
{
    Live l;
    l.sendTo(QStringLiteral("new@example.org"));
    l.type(QStringLiteral("000000"));
    ASSERT_EQ(l.flow->step(), Step::signup);
    EXPECT_EQ(l.flow->legal()->termsVersion, u"t2");
    // The button's title names what is still missing: first the birth month and year, then the
    // tick for the terms.
    EXPECT_EQ(l.flow->createTitle(), nv::tr(QStringLiteral("mac.signup.chooseFirst")));
    l.flow->setBirthMonth(3);
    l.flow->setBirthYear(1990);
    EXPECT_EQ(l.flow->createTitle(), nv::tr(QStringLiteral("mac.signup.tickFirst")));
    l.flow->createAccount();
    EXPECT_FALSE(l.flow->busy()); // not agreed: nothing sent
    l.flow->setAgreed(true);
    l.flow->createAccount();
    ASSERT_TRUE(l.settled());
    EXPECT_EQ(l.flow->step(), Step::done);
    // The sign-up has no operation of its own. It is another otp-verify with the answers added:
    // the month goes as plain 3, marketing is 0 because product emails were not chosen, and the
    // terms version is the t2 that the flow showed.
    const sim::Request sent = l.verifies().last();
    EXPECT_EQ(sent.items.value("birth_month"), u"3");
    EXPECT_EQ(sent.items.value("birth_year"), u"1990");
    EXPECT_EQ(sent.items.value("marketing"), u"0");
    EXPECT_EQ(sent.items.value("terms"), u"t2");
    EXPECT_EQ(sent.items.value("privacy"), u"p3");
    EXPECT_FALSE(sent.items.contains("tester"));
    // Once the account exists the answers are forgotten; month 0 means none is chosen.
    EXPECT_FALSE(l.flow->signup().has_value());
    EXPECT_EQ(l.flow->birthMonth(), 0);

    // A second Live has its own engine and its own list, so nothing from the first sign-up can
    // satisfy the checks below.
    Live young;
    young.sendTo(QStringLiteral("kid@example.org"));
    young.type(QStringLiteral("000000"));
    young.flow->setBirthMonth(5);
    young.flow->setBirthYear(2015);
    young.flow->setAgreed(true);
    // Both ticks are set so that the checks below can see them being cleared.
    young.flow->setProductEmails(true);
    young.flow->createAccount();
    ASSERT_TRUE(young.settled());
    EXPECT_EQ(young.flow->step(), Step::under18);
    EXPECT_TRUE(young.flow->who().isEmpty());
    EXPECT_TRUE(young.flow->sentTo().isEmpty());
    EXPECT_TRUE(young.flow->code().isEmpty());
    EXPECT_FALSE(young.flow->challenge().has_value());
    EXPECT_FALSE(young.flow->signup().has_value());
    EXPECT_EQ(young.flow->birthYear(), 0);
    EXPECT_FALSE(young.flow->agreed() || young.flow->productEmails());
    // No account may be reported for someone turned away.
    EXPECT_TRUE(young.noted.isEmpty());
}

TEST(SignInFlowTest, TheDeviceLimitReplacesTheChosenDevice)
{
    Live l;
    l.sendTo(QStringLiteral("full@example.org"));
    l.type(QStringLiteral("999999"));
    ASSERT_EQ(l.flow->step(), Step::deviceLimit);
    ASSERT_EQ(l.flow->devices().size(), 2);
    EXPECT_FALSE(l.flow->chosenDevice().has_value());
    // A check without a chosen device is allowed. The engine answers with the limit again and the
    // flow stays on this step.
    l.flow->verify(); // the code is kept for the replacing check
    ASSERT_TRUE(l.settled());
    EXPECT_EQ(l.flow->step(), Step::deviceLimit); // again, with no device named
    // The choice is made by id, and chosenDevice() finds the entry in the list of devices.
    l.flow->chooseDevice(QStringLiteral("phone-1"));
    EXPECT_EQ(l.flow->chosenDevice()->name, u"Phone");
    l.flow->verify();
    ASSERT_TRUE(l.settled());
    EXPECT_EQ(l.flow->step(), Step::done);
    // The last check names the device to replace and sends the same code again, though it was
    // typed only once.
    EXPECT_EQ(l.verifies().last().items.value("replace"), u"phone-1");
    EXPECT_EQ(l.verifies().last().items.value("code"), u"999999");
}

using Held = test::HeldSignIn;

// From here on the backend is HeldSignIn. Replies are queued in order and each waits at a numbered
// gate, the first at 0, until the test opens it. So the test decides which reply lands first.
TEST(SignInFlowTest, WhatATypedIdentitySends)
{
    struct Case {
        const char* who;
        bool sms;
        WalletAvailability::Kind availability;
        const char* errorKey; // empty: a code is asked for
        OTPChannel channel;
        const char* to;
    };
    using K = WalletAvailability::Kind;
    // Being offline does not stop a send, but an outdated engine does, even for a good address.
    // With text messages on and region DE, "0151 2345 6789" loses its spaces and leading 0 and
    // goes out as +4915123456789; with them off the same number is refused. In the refused rows
    // the channel and address are placeholders that are not compared.
    const Case cases[] = {
        {"a@b.co", false, K::Offline, "", OTPChannel::email, "a@b.co"},
        {"a@b.c", false, K::SignedOut, "mac.signin.badEmail", {}, ""},
        {"a b@c.de", false, K::SignedOut, "mac.signin.badEmail", {}, ""},
        {"a@@c.de", false, K::SignedOut, "mac.signin.badEmail", {}, ""},
        {"0151 2345 6789", false, K::SignedOut, "mac.signin.noPhoneCodes", {}, ""},
        {"0151 2345 6789", true, K::SignedOut, "", OTPChannel::sms, "+4915123456789"},
        {"12", true, K::SignedOut, "mac.signin.badPhone", {}, ""},
        {"a@b.co", false, K::EngineOutdated, "mac.wallet.engineOutdated", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        Held h;
        h.availability = c.availability;
        if (c.sms)
            h.flags.insert(QStringLiteral("sign_in.sms"), QStringLiteral("true"));
        h.sendReplies << Held::code(QStringLiteral("c1"));
        SignInFlow flow(h.backend());
        flow.setRegion(QStringLiteral("DE"));
        flow.setWho(QString::fromUtf8(c.who));
        flow.send();
        // These refusals are decided inside send() itself, so there is nothing to wait for: the
        // flow is not busy and the backend was not asked.
        if (*c.errorKey) {
            EXPECT_FALSE(flow.busy());
            EXPECT_EQ(flow.error(), nv::tr(QString::fromLatin1(c.errorKey)));
            EXPECT_EQ(h.sentCount(), 0);
            continue;
        }
        // The gate has to open before the wait, or the reply stays held and the flow stays busy.
        h.sends->open(0);
        ASSERT_TRUE(nv::test::waitUntil([&] { return !flow.busy(); }));
        ASSERT_EQ(h.sentCount(), 1);
        EXPECT_EQ(h.sent->at(0).first, c.channel);
        EXPECT_EQ(h.sent->at(0).second, QString::fromLatin1(c.to));
        EXPECT_EQ(flow.step(), Step::code);
    }

    // Nothing typed sends nothing and says nothing.
    Held h;
    SignInFlow flow(h.backend());
    flow.setWho(QStringLiteral("   "));
    flow.send();
    EXPECT_EQ(h.sentCount(), 0);
    EXPECT_TRUE(flow.error().isEmpty());
}

TEST(SignInFlowTest, AFailedSendOffersOnlyAnotherAllowedChannel)
{
    struct Case {
        const char* other;
        bool sms;
        std::optional<OTPChannel> offered;
    };
    // The refused reply names another channel. It is offered only if it is allowed and is not the
    // one just tried; an empty name offers nothing.
    const Case cases[] = {
        {"sms", true, OTPChannel::sms},
        {"sms", false, std::nullopt},  // text messages are off
        {"email", true, std::nullopt}, // the channel just used
        {"", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        Held h;
        if (c.sms)
            h.flags.insert(QStringLiteral("sign_in.sms"), QStringLiteral("1"));
        h.sendReplies << Held::refused(QString::fromLatin1(c.other));
        SignInFlow flow(h.backend());
        flow.setWho(QStringLiteral("a@b.co"));
        flow.send();
        h.sends->open(0);
        ASSERT_TRUE(nv::test::waitUntil([&] { return !flow.busy(); }));
        EXPECT_EQ(flow.error(), u"No.");
        // A failed send counts as a failed try, as a wrong code does.
        EXPECT_EQ(flow.failedTries(), 1);
        EXPECT_EQ(flow.sendFailedOther(), c.offered);
        if (c.offered) {
            // An email address is no use for a text message, so switching empties the field. It
            // also starts the tries again at 0 and withdraws the offer.
            flow.useOther(*c.offered);
            EXPECT_TRUE(flow.who().isEmpty());
            EXPECT_EQ(flow.failedTries(), 0);
            EXPECT_EQ(flow.switchedTo(), c.offered);
            EXPECT_FALSE(flow.sendFailedOther().has_value());
        }
    }
}

TEST(SignInFlowTest, AfterARetryOnlyALateCodeOnTheIdentityStepOrALateSignInCounts)
{
    const auto idle = [](SignInFlow& f) { return nv::test::waitUntil([&] { return !f.busy(); }); };
    {
        // The given-up send fails late: dropped; the repeated one is taken.
        Held h;
        // The replies are taken in this order, so the refusal belongs to the first send and the
        // code to the repeated one.
        h.sendReplies << Held::refused() << Held::code(QStringLiteral("second"));
        SignInFlow flow(h.backend());
        flow.setWho(QStringLiteral("a@b.co"));
        flow.send();
        ASSERT_TRUE(nv::test::waitUntil([&] { return h.sentCount() == 1; })); // the first holds gate 0
        // The retry sends again at once while the first send is still held, so two sends are out
        // together.
        flow.retry();
        EXPECT_TRUE(nv::test::waitUntil([&] { return h.sentCount() == 2; }));
        h.sends->open(0);
        // A dropped reply changes nothing that could be waited for, hence the fixed pause. Still
        // being busy shows that the flow waits for the second send.
        QTest::qWait(150);
        EXPECT_TRUE(flow.busy());
        EXPECT_TRUE(flow.error().isEmpty());
        EXPECT_EQ(flow.failedTries(), 0);
        h.sends->open(1);
        ASSERT_TRUE(idle(flow));
        EXPECT_EQ(flow.challenge()->id, u"second");
    }
    Held h;
    h.sendReplies << Held::code(QStringLiteral("first")) << Held::code(QStringLiteral("second"));
    // Both checks end in a sign-in, so the step alone cannot tell whether the second was taken;
    // the signIns count at the end can.
    h.checkReplies << VerifyOutcome{VerifyOutcome::SignedIn{}} << VerifyOutcome{VerifyOutcome::SignedIn{}};
    SignInFlow flow(h.backend());
    flow.setWho(QStringLiteral("a@b.co"));
    flow.send();
    ASSERT_TRUE(nv::test::waitUntil([&] { return h.sentCount() == 1; }));
    flow.retry();
    ASSERT_TRUE(nv::test::waitUntil([&] { return h.sentCount() == 2; }));
    // The given-up send brings a code while the identity step still shows: taken.
    h.sends->open(0);
    // The first code ends the wait even though the repeated send is still held.
    ASSERT_TRUE(idle(flow));
    EXPECT_EQ(flow.step(), Step::code);
    EXPECT_EQ(flow.challenge()->id, u"first");
    // The repeated one, arriving on the code step, is not.
    h.sends->open(1);
    QTest::qWait(150);
    EXPECT_EQ(flow.challenge()->id, u"first");

    // The sixth digit starts the check by itself, without a call to verify().
    flow.setCode(QStringLiteral("123456"));
    ASSERT_TRUE(flow.busy());
    // The first check must have taken gate 0 before the retry, otherwise the two could swap gates
    // and the replies would land in another order than the test means.
    ASSERT_TRUE(nv::test::waitUntil([&] { return h.checks->next == 1; }));
    flow.retry();
    ASSERT_TRUE(nv::test::waitUntil([&] { return h.checks->next == 2; }));
    EXPECT_EQ(flow.waitStep(), NVWaitStep::signInCheck);
    // The check that was given up succeeds first and completes the sign-in.
    h.checks->open(0);
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.step() == Step::done; }));
    h.checks->open(1);
    QTest::qWait(150);
    // The second success arrives after done and is dropped, so the account is reported once and
    // not twice.
    EXPECT_EQ(h.signIns, 1);
}

TEST(SignInFlowTest, ResendWaitsAndTheOtherChannelIsOfferedOverTime)
{
    struct Case {
        double resendAfter;
        std::optional<NVOTPFallback> fallback;
        double after;       // seconds since the code went
        int resendLeft;
        bool sms;
        std::optional<OTPChannel> offered;
    };
    const NVOTPFallback soon = *NVOTPFallback::fromJson(QJsonObject{{"channel", "sms"}, {"offer_after_seconds", 0.2}});
    const NVOTPFallback now = *NVOTPFallback::fromJson(QJsonObject{{"channel", "sms"}, {"offer_now", true}});
    // The countdown rounds up and stops at 0: after 44.2 of 45 seconds 0.8 are left and 1 shows,
    // and after 60 of 30 it is 0 and not -30. Without a fallback in the reply nothing is offered
    // at 45 seconds, but text messages are at 60. A fallback can bring the offer forward, to one
    // second or to the start, while the resend still has to wait.
    const Case cases[] = {
        {45, std::nullopt, 0, 45, true, std::nullopt},
        {45, std::nullopt, 0.5, 45, true, std::nullopt}, // a part of a second counts whole
        {45, std::nullopt, 44.2, 1, true, std::nullopt},
        {45, std::nullopt, 45, 0, true, std::nullopt},
        {30, std::nullopt, 60, 0, true, OTPChannel::sms},
        {30, std::nullopt, 60, 0, false, std::nullopt}, // never offers text messages that are off
        {30, soon, 0.5, 30, true, std::nullopt},         // raised to one second
        {30, soon, 1, 29, true, OTPChannel::sms},
        {30, now, 0, 30, true, OTPChannel::sms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        Held h;
        if (c.sms)
            h.flags.insert(QStringLiteral("sign_in.sms"), QStringLiteral("true"));
        h.sendReplies << Held::code(QStringLiteral("c"), c.resendAfter, c.fallback);
        SignInFlow flow(h.backend());
        flow.setWho(QStringLiteral("a@b.co"));
        flow.send();
        h.sends->open(0);
        ASSERT_TRUE(nv::test::waitUntil([&] { return flow.step() == Step::code; }));
        // The moment is worked out from the backend's own clock and passed in, so a case of 60
        // seconds takes no real time.
        const QDateTime at = h.now.addMSecs(qint64(c.after * 1000));
        EXPECT_EQ(flow.resendLeft(at), c.resendLeft);
        EXPECT_EQ(flow.offeredChannel(at), c.offered);
    }
}

TEST(SignInFlowTest, ASignUpWithoutTheTermsVersionsSendsThemEmpty)
{
    Held h;
    h.sendReplies << Held::code(QStringLiteral("c1"));
    // This sign-up request comes without legal details, yet it still opens the sign-up step and
    // shows no error.
    h.checkReplies << VerifyOutcome{VerifyOutcome::SignupRequired{LegalInfo::fromJson(std::nullopt)}}
                   << VerifyOutcome{VerifyOutcome::SignedIn{}};
    SignInFlow flow(h.backend());
    const auto idle = [&] { return nv::test::waitUntil([&] { return !flow.busy(); }); };
    flow.setWho(QStringLiteral("new@example.org"));
    flow.send();
    h.sends->open(0);
    ASSERT_TRUE(idle());
    // Opened before the code is typed, so the check that setCode() starts finds its gate open.
    // Gate 1 is opened ahead of createAccount() in the same way.
    h.checks->open(0);
    flow.setCode(QStringLiteral("000000"));
    ASSERT_TRUE(idle());
    ASSERT_EQ(flow.step(), Step::signup);
    EXPECT_TRUE(flow.error().isEmpty());

    flow.setBirthMonth(3);
    flow.setBirthYear(1990);
    flow.setAgreed(true);
    h.checks->open(1);
    flow.createAccount();
    ASSERT_TRUE(idle());
    // The first entry belongs to the check of the code alone; the sign-up's answers are at index
    // 1.
    ASSERT_EQ(h.answers->size(), 2);
    ASSERT_TRUE(h.answers->at(1).has_value());
    // The versions go out as empty text. Their absence neither stops the sign-up nor leaves out
    // the other answers.
    EXPECT_EQ(h.answers->at(1)->termsVersion, u"");
    EXPECT_EQ(h.answers->at(1)->privacyVersion, u"");
    EXPECT_EQ(h.answers->at(1)->birthYear, 1990);
    EXPECT_EQ(flow.step(), Step::done);
}

TEST(SignInFlowTest, APausedSignInContinuesAtItsStep)
{
    // The three blocks below share this record, and each changes only what it needs. The legal
    // details set in the first are therefore still there in the later ones.
    SignInResume paused;
    paused.who = QStringLiteral("a@b.co");
    paused.challenge = OTPChallenge{QStringLiteral("ch_7"), 30, 600, std::nullopt, std::nullopt};
    paused.code = QStringLiteral("000000");
    {
        Held h;
        SignInFlow flow(h.backend());
        paused.step = SignInResume::Step::signup;
        paused.legal = LegalInfo::fromJson(QJsonObject{{"terms_version", "t2"}, {"privacy_version", "p3"}});
        // No gate is opened in this test: resume() sets the step by itself, without waiting for a
        // reply. The address that was typed also becomes the one the code was sent to.
        flow.resume(paused);
        EXPECT_EQ(flow.step(), Step::signup);
        EXPECT_EQ(flow.legal()->termsVersion, u"t2");
        EXPECT_EQ(flow.code(), u"000000");
        EXPECT_EQ(flow.challenge()->id, u"ch_7");
        EXPECT_EQ(flow.sentTo(), u"a@b.co");
        flow.backToCode(); // the sign-up's way back keeps the code
        EXPECT_EQ(flow.step(), Step::code);
        EXPECT_EQ(flow.code(), u"000000");
    }
    {
        Held h;
        SignInFlow flow(h.backend());
        paused.step = SignInResume::Step::deviceLimit;
        // One device is enough to see the list return. None is chosen yet, so there is no id to
        // replace.
        paused.devices = {DeviceInfo{}};
        flow.resume(paused);
        EXPECT_EQ(flow.step(), Step::deviceLimit);
        EXPECT_EQ(flow.devices().size(), 1);
        EXPECT_FALSE(flow.replaceID().has_value());
    }
    {
        Held h;
        SignInFlow flow(h.backend());
        paused.step = SignInResume::Step::under18;
        // The record still holds an address, a code and a challenge, but resuming at this step
        // forgets them, as an under-18 answer does in a running flow.
        flow.resume(paused);
        EXPECT_EQ(flow.step(), Step::under18);
        EXPECT_TRUE(flow.who().isEmpty());
        EXPECT_TRUE(flow.code().isEmpty());
        EXPECT_FALSE(flow.challenge().has_value());
    }
}
