// The e-mail change: the proof road's words, the steps through a proof to the
// phone and back to the new address's code, the has-e-mail answers, and the
// numbered openings that drop an answer arriving after the flow was closed
// or opened again.
#include "core/accountdesks/AddEmailDesk.h"
#include "support/Patience.h"

#include "core/accountdesks/NVAddEmailWords.h"
#include "support/QuietGuard.h"

#include <QMutex>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace nv;
using MailStep = AddEmailDesk::Step;
using MailAnswer = AddEmailDesk::Answer;

namespace {

// A refusal with a code and a message. In the has-e-mail test the row that leaves the message at
// "No." must still show kHasEmail, which proves that the message was not used there.
AccountError mailFailure(const QString& code, const QString& message = QStringLiteral("No."))
{
    return AccountError{code, message, {}, {}, {}, {}};
}

// Scripted answers, one list per call, taken in order.
struct MailScript {
    // Held while next() takes an answer and notes the call, since the calls run beside the test's
    // own thread. The tests read asked without it, so they wait until the desk is no longer busy.
    QMutex lock;
    QList<MailAnswer> sends, confirms, proofs;
    QStringList asked;
    // How long each call sleeps before it answers, which lets a test act while an answer is still
    // on its way.
    int delayMs = 0;
    QStringList announced;
    int added = 0;

    // Sleeps before it takes the lock, so a slow call doesn't hold up another. An empty list
    // answers "offline", so a call that the test didn't plan shows as a wrong step or an extra
    // entry in asked.
    MailAnswer next(QList<MailAnswer>& list, const QString& what)
    {
        QThread::msleep(ulong(delayMs));
        QMutexLocker l(&lock);
        asked << what;
        return list.isEmpty() ? MailAnswer(err(mailFailure("offline"))) : list.takeFirst();
    }
    // The functions keep a pointer to this script, so it must outlive the desk. The tests declare
    // the script first, which makes the desk go first at the end of the scope.
    AddEmailDesk::Backend backend()
    {
        AddEmailDesk::Backend b;
        b.addEmail = [this](const QString& a) { return next(sends, "send " + a); };
        // Proof codes and the new address's code share one function and one list; the prefix keeps
        // them apart in asked.
        b.confirmContact = [this](const QString& ch, const QString& c, bool proof) {
            return next(confirms, (proof ? "proof " : "confirm ") + ch + " " + c);
        };
        b.sendContactProof = [this](const QString& v) { return next(proofs, "verify " + v); };
        b.now = [] { return QDateTime::currentDateTimeUtc(); };
        b.announce = [this](const QString& t) { announced << t; };
        b.added = [this](GuardState&, const NVContactStep::Done&) { ++added; };
        b.openDelayMs = 0;
        return b;
    }
};

// A true replaces leads to the code step only when a proof was made in this flow, and to the
// has-e-mail step otherwise.
NVContactStep mailCodeSent(const QString& challenge, bool replaces)
{
    return {NVContactStep::CodeSent{challenge, std::nullopt, 30, 600, replaces}};
}
// verify names the proof to make now, and needs lists the kinds that the change takes, from which
// the counter is worked out.
NVContactStep mailProofNeeded(const QString& verify, QStringList needs, std::optional<QString> masked = std::nullopt)
{
    return {NVContactStep::ProofNeeded{verify, masked, std::nullopt, needs}};
}

// Says that no request is running, not which step was reached. Where a proof sets off a second
// send, the tests wait for the code step as well.
bool mailSettle(const AddEmailDesk& desk)
{
    return nv::test::waitUntil([&] { return !desk.busy(); }, 3000);
}

} // namespace

TEST(AddEmailDeskTest, ProofRoadWords)
{
    using namespace NVAddEmailWords;
    // The link goes together with the colon before it, and a full stop closes what is left.
    EXPECT_EQ(reason("We need an address for receipts: https://norvale.app/why "), "We need an address for receipts.");
    EXPECT_EQ(reason("  Add one.  "), "Add one.");
    EXPECT_EQ(reason(" \n "), std::nullopt);
    EXPECT_EQ(proofCount(1, 1), "");
    EXPECT_EQ(proofCount(2, 2), "Code 2 of 2");
    EXPECT_EQ(proofText("email", "a•••@x.com", {"email", "phone"}),
              "Changing your email address needs a code sent to a•••@x.com and one sent to your phone number first.");
    // An empty masked address reads like a missing one, so the words fall back to "your current
    // email address".
    EXPECT_EQ(proofText("email", "", {"email"}),
              "Changing your email address needs a code sent to your current email address first.");
    EXPECT_EQ(proofText("phone", std::nullopt, {"phone"}),
              "Your account also has a phone number, so changing its email address needs a code sent to your phone "
              "number first.");
    // An empty list is worded as the current email address alone. Two kinds turn the sentence to
    // the plural and keep the order given, here phone first, unlike the counter with its fixed
    // order.
    EXPECT_EQ(proofRanOut({}), "Nothing was changed yet: the code sent to your current email address ran out before "
                               "the change, so it is asked for again.");
    EXPECT_EQ(proofRanOut({"phone", "email"}),
              "Nothing was changed yet: the codes sent to your phone number and your current email address ran out "
              "before the change, so they are asked for again.");
    EXPECT_EQ(proofButton("email", std::nullopt), "Send the code to your current email address");
    // The lifetime comes in seconds and is shown in minutes: 600 gives 10.
    EXPECT_EQ(proofCodeLine("phone", "+91 •• 42", 600), "We sent it to your phone number, +91 •• 42. It works for 10 minutes.");
}

TEST(AddEmailDeskTest, ProofToThePhoneThenTheNewAddressCode)
{
    MailScript s;
    // The second answer belongs to a send that the desk makes by itself once the proof is
    // accepted.
    s.sends = {mailProofNeeded("phone", {"phone", "email"}, "+91 •• 42"), mailCodeSent("ch_new", true)};
    s.proofs = {NVContactStep{NVContactStep::ProofCodeSent{"ch_p", "+91 •• 42", 45, 300}}};
    // Three calls draw on this list: the wrong proof code, the right one, then the code of the new
    // address.
    s.confirms = {err(mailFailure("bad_code", "That code isn't right.")), NVContactStep{NVContactStep::Proved{600}},
                  NVContactStep{NVContactStep::Done{"changed", "email", "n•••@x.com", {}}}};
    AddEmailDesk desk(s.backend());
    auto guard = test::quietGuard();
    desk.open();
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.request().has_value(); }, 1000));

    // White space within the address is refused before the backend is asked; white space around it
    // is trimmed, as the next address shows.
    desk.setAddress("  a b@x.com");
    desk.send();
    EXPECT_EQ(desk.error(), AddEmailDesk::kBadAddress);
    EXPECT_TRUE(s.asked.isEmpty());

    desk.setAddress("  new@example.com ");
    desk.send();
    ASSERT_TRUE(mailSettle(desk));
    EXPECT_EQ(s.asked.last(), "send new@example.com");
    EXPECT_EQ(desk.step(), MailStep::proof);
    EXPECT_EQ(desk.proofCount(), "Code 2 of 2"); // both count, in their fixed order: e-mail, then phone
    desk.sendProof();
    ASSERT_TRUE(mailSettle(desk));
    EXPECT_EQ(desk.step(), MailStep::proofCode);
    EXPECT_EQ(desk.resendAfter(), 45);

    desk.setProofCode("111111");
    desk.confirmProof();
    ASSERT_TRUE(mailSettle(desk));
    EXPECT_EQ(desk.error(), "That code isn't right.");
    EXPECT_EQ(desk.proofCode(), ""); // a wrong code empties its own field only
    EXPECT_EQ(desk.step(), MailStep::proofCode);

    desk.setProofCode("123456");
    desk.confirmProof();
    // Proved: the same address again, and its code went out.
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.step() == MailStep::code && !desk.busy(); }, 3000));
    // The proof remembered here is what lets an answer that replaces an address go on to the code
    // step.
    EXPECT_EQ(desk.provedHere(), QStringList{"phone"});
    EXPECT_TRUE(desk.replaces());
    EXPECT_EQ(desk.sentTo(), "new@example.com");

    desk.setCode("123456");
    desk.confirm(*guard);
    ASSERT_TRUE(mailSettle(desk));
    EXPECT_EQ(desk.step(), MailStep::done);
    EXPECT_EQ(desk.added(), "n•••@x.com");
    EXPECT_EQ(s.added, 1);
    EXPECT_EQ(s.announced.last(), "Email changed.");
    // Six calls in order. The malformed address left no trace, and both proof codes went to the
    // same challenge, so a wrong code doesn't ask for a new one.
    EXPECT_EQ(s.asked, (QStringList{"send new@example.com", "verify phone", "proof ch_p 111111", "proof ch_p 123456",
                                     "send new@example.com", "confirm ch_new 123456"}));
}

TEST(AddEmailDeskTest, AnswersThatEndInTheHasEmailStep)
{
    const struct {
        const char* name;
        MailAnswer answer;
        QString text;
    } cases[] = {
        {"replaces without a proof made here", mailCodeSent("ch", true), AddEmailDesk::kHasEmail},
        {"already yours, with its message", err(mailFailure("already_yours", "It is yours.")), "It is yours."},
        {"already yours, without one", err(mailFailure("already_yours", "")), AddEmailDesk::kHasEmail},
        {"only the account page may change it", err(mailFailure("current_code_required")), AddEmailDesk::kHasEmail},
    };
    for (const auto& c : cases) {
        MailScript s;
        s.sends = {c.answer};
        AddEmailDesk desk(s.backend());
        // Sending works without open(), which only the tests about the request and the openings
        // call.
        desk.setAddress("new@example.com");
        desk.send();
        ASSERT_TRUE(mailSettle(desk));
        EXPECT_EQ(desk.step(), MailStep::hasEmail) << c.name;
        EXPECT_EQ(desk.hasEmailText(), c.text) << c.name;
        // The first row's answer carries the challenge "ch", and even that must not stay behind
        // once the flow ends in this step.
        EXPECT_EQ(desk.challenge(), std::nullopt) << c.name;
    }
}

TEST(AddEmailDeskTest, ConfirmAnsweredByAProofAlreadyMadeSaysItRanOut)
{
    MailScript s;
    s.sends = {mailProofNeeded("email", {"email"}), mailCodeSent("ch", true)};
    s.proofs = {NVContactStep{NVContactStep::ProofCodeSent{"ch_p", std::nullopt, 30, 600}}};
    // The new address's code is met with a fresh demand for a proof although one was just
    // accepted. The desk takes that as the proof having run out and goes back to the proof step.
    s.confirms = {NVContactStep{NVContactStep::Proved{}}, mailProofNeeded("email", {"email"})};
    AddEmailDesk desk(s.backend());
    auto guard = test::quietGuard();
    desk.setAddress("new@example.com");
    desk.send();
    ASSERT_TRUE(mailSettle(desk));
    EXPECT_EQ(desk.proofCount(), ""); // one proof only: no counter
    desk.sendProof();
    ASSERT_TRUE(mailSettle(desk));
    desk.setProofCode("123456");
    desk.confirmProof();
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.step() == MailStep::code && !desk.busy(); }, 3000));
    desk.setCode("123456");
    desk.confirm(*guard);
    ASSERT_TRUE(mailSettle(desk));
    EXPECT_EQ(desk.step(), MailStep::proof);
    EXPECT_EQ(desk.error(), NVAddEmailWords::proofRanOut({"email"}));
}

TEST(AddEmailDeskTest, AnAnswerOfAnEarlierOpeningIsDropped)
{
    MailScript s;
    // Holds the old answer back for 250 ms, time enough to close and open again. The 400 ms wait
    // further down outlasts it, so the answer has come in before the checks.
    s.delayMs = 250;
    s.sends = {mailCodeSent("ch_old", false)};
    AddEmailDesk desk(s.backend());
    desk.open();
    desk.setAddress("new@example.com");
    desk.send();
    ASSERT_TRUE(desk.busy());
    desk.close();
    desk.open(); // opened again while the code is on its way
    // Opening again frees the desk at once, although the old call is still running.
    EXPECT_FALSE(desk.busy());
    desk.setAddress("other@example.com");
    QTest::qWait(400);
    EXPECT_EQ(desk.step(), MailStep::address);
    // An old answer that got through would leave "ch_old" here and move the step on from the
    // address.
    EXPECT_EQ(desk.challenge(), std::nullopt);
    EXPECT_EQ(desk.address(), "other@example.com");
    EXPECT_TRUE(desk.request().has_value());
    EXPECT_TRUE(s.announced.isEmpty());

    // A request set 0.4 seconds after an opening that was closed meanwhile never shows.
    AddEmailDesk::Backend b = s.backend();
    // The delay is 100 ms here and the wait below 200 ms, so a request still pending after close()
    // would have shown by then.
    b.openDelayMs = 100;
    AddEmailDesk later(b);
    later.open();
    later.close();
    QTest::qWait(200);
    EXPECT_FALSE(later.request().has_value());
}
