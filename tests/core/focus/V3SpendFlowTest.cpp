// Paying for a break or a pass against the engine stand-in: the locked
// notice, wallet and exact payments, the watch that waits for the server to
// list the intent as paid, and every refusal in the user's words.
#include "core/focus/V3SpendFlow.h"
#include "core/focus/DeepStakeModel.h"
#include "core/focus/V3Intent.h"
#include "core/money/NoticeLines.h"
#include "core/wallet/EngineWallet.h"
#include "core/focus/FocusEngine.h"
#include "core/kit/V3Words.h"
#include "core/l10n/NVText.h"
#include "core/wallet/SpendFlow.h"
#include "FocusSim.h"
#include "support/FakeUrlOpener.h"
#include "support/Patience.h"

#include <QSemaphore>

#include <gtest/gtest.h>

using namespace nv;
using Step = V3SpendFlow::Phase::Step;

namespace {

// Drives one V3SpendFlow on an uptime clock that moves only when a test moves it, and records how
// often and with what the finish callback ran. The clock function captures `this`, so a Flow must
// stay where it was built: a copy or move would leave the function reading the old object.
// `uptime` stands before `flow` so that it outlives it.
struct Flow {
    double uptime = 500;
    std::unique_ptr<V3SpendFlow> flow;
    int finished = 0;
    std::optional<QString> how;

    Flow(V3SpendFlow::Kind kind, V3SpendFlow::Backend backend = V3SpendFlow::Backend::live())
    {
        backend.uptime = [this] { return uptime; };
        flow = std::make_unique<V3SpendFlow>(kind, backend);
        // The watch on a web payment looks again after short pauses, so the fixed waits below
        // leave room for it to see a change.
        flow->setWatchPauses(20, 10);
    }
    // Answers arrive through the event loop, so a phase is waited for, not read straight after a
    // call. Returns false when the time is up.
    bool reaches(Step step, int ms = 5000)
    {
        return nv::test::waitUntil([&] { return flow->phase().step == step; }, ms);
    }
    // Works from a failed phase too, which is how the tests ask again.
    bool notice(FocusDesk& desk)
    {
        flow->start(desk);
        return reaches(Step::notice);
    }
    void confirm(FocusDesk& desk)
    {
        // Moves the clock to the unlock, as a confirm before it sends nothing. The maximum keeps
        // the clock from running backwards, so a test can first move it past the offer's expiry.
        // The method returns before the payment has an answer; the caller waits for the next
        // phase.
        uptime = std::max(uptime, flow->unlockUptime());
        flow->confirm(desk, [this](const std::optional<QString>& h) {
            how = h;
            ++finished;
        });
    }
};

// Builds the expected text from the same English word list that the flow uses.
QString words(const char* key, QuobiStrings::Args args = {})
{
    return V3Words{"en"}.t(QString::fromLatin1(key), args);
}

// An hour of Deep Focus running with an empty wallet, so a break is paid in the browser.
V3DeepSession brokeInSession(test::FocusSim& s)
{
    // EXPECT is used throughout this helper because gtest's ASSERT macros return without a value
    // and can't stand in a function that returns one. The reload brings the new session to the
    // desk. If that fails the result is an empty session, so the callers check endsAt before using
    // it.
    s.world.setBalance(0);
    EXPECT_TRUE(FocusEngine::deepStart(60).ok);
    EXPECT_TRUE(s.reload());
    EXPECT_TRUE(s.desk->deep().session);
    return s.desk->deep().session.value_or(V3DeepSession());
}

} // namespace

TEST(V3SpendFlowTest, APassFromTheWallet)
{
    test::FocusSim s;
    Flow f(V3SpendFlow::Kind::pass(30));
    ASSERT_TRUE(f.notice(*s.desk));
    // Compares the whole request, so an extra field would fail as well as a missing one.
    EXPECT_EQ(s.engine->requests().last().items, (QMap<QString, QString>{{"fmt", "json"}, {"op", "intent"}, {"item", "pass.30"}}));
    EXPECT_EQ(f.flow->warningSeconds(), 5);
    EXPECT_EQ(f.flow->shownUptime(), 500);
    // Shown at 500 plus the 5 warning seconds.
    EXPECT_EQ(f.flow->unlockUptime(), 505);

    f.uptime = 504; // a second early: nothing is sent
    f.flow->confirm(*s.desk, {});
    EXPECT_EQ(f.flow->phase().step, Step::notice);
    f.confirm(*s.desk);
    ASSERT_TRUE(f.reaches(Step::done));
    EXPECT_EQ(f.finished, 1);
    // A wallet payment reports no way of paying; a payment on the web reports "exact".
    EXPECT_FALSE(f.how);
    // The wallet's flow paid it: its notice holds the receipt.
    EXPECT_TRUE(std::holds_alternative<NVNoticePhase::Spent>(f.flow->spend().noticePhase().value));
    EXPECT_EQ(s.world.balance(), 50000 - 6000);
    // The flow is done before the desk has caught up, so the open pass has to be waited for.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->reloading() && s.desk->scroll().openUntil; }, 5000));
}

TEST(V3SpendFlowTest, WarningSecondsBelowSixCountFive)
{
    for (const auto& [sent, shown] : {std::pair<qint64, qint64>{3, 5}, {8, 8}}) {
        test::FocusSim s;
        // Must come before the notice is asked for, because the warning seconds arrive with the
        // intent.
        s.world.setIntentTiming(sent, 120);
        Flow f(V3SpendFlow::Kind::pass(15));
        ASSERT_TRUE(f.notice(*s.desk));
        EXPECT_EQ(f.flow->warningSeconds(), shown) << sent;
    }
}

TEST(V3SpendFlowTest, AnExactPaymentLandsOnlyWhenTheServerListsItPaid)
{
    test::FocusSim s;
    // Records the pay page's address. It has to exist before the confirm, which is when the page
    // is opened.
    test::FakeUrlOpener opener;
    const V3DeepSession session = brokeInSession(s);
    ASSERT_TRUE(session.endsAt);
    // Ten minutes of the 60 have gone, so the session is still running when the break is asked
    // for.
    s.clock.advance(600);

    Flow f(V3SpendFlow::Kind::deepBreak(session.id, *session.endsAt));
    ASSERT_TRUE(f.notice(*s.desk));
    ASSERT_TRUE(f.flow->intent()->isExact());
    const QString intent = f.flow->intent()->id();
    f.confirm(*s.desk);
    ASSERT_TRUE(f.reaches(Step::payPageOpen));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl("https://pay.example.com/x/" + intent));

    // The session ending for another reason is no payment.
    s.world.endDeepSession("cancelled");
    // That something does not happen can't be waited for by condition. The fixed pause gives the
    // watch time to look again and wrongly take the ended session for a payment.
    QTest::qWait(400);
    EXPECT_EQ(f.flow->phase().step, Step::payPageOpen);
    EXPECT_EQ(f.finished, 0);

    ASSERT_TRUE(s.world.payExact(intent));
    ASSERT_TRUE(f.reaches(Step::done));
    EXPECT_EQ(f.flow->phase().text, "exact");
    EXPECT_EQ(f.finished, 1);
    // The callback ran once, and only after the server listed this very intent as paid.
    EXPECT_EQ(f.how, "exact");
}

// The month's "minutes opened" counts the minutes every door and pass bought
// this month opened, paid from the wallet or at the checkout: the pass notice
// and a door's spend notice both say the same figure.
TEST(V3SpendFlowTest, EveryNoticeCountsTheMinutesEveryDoorAndPassOpenedThisMonth)
{
    test::FocusSim s;
    test::FakeUrlOpener opener;
    {
        Flow wallet(V3SpendFlow::Kind::pass(15));
        ASSERT_TRUE(wallet.notice(*s.desk));
        wallet.confirm(*s.desk);
        ASSERT_TRUE(wallet.reaches(Step::done));
    }
    // Twenty minutes later the 15-minute pass is over, so the next pass can be bought.
    s.clock.advance(20 * 60);
    // 100 does not cover the 6000 for pass.30, so this one goes to the checkout.
    s.world.setBalance(100);
    {
        Flow checkout(V3SpendFlow::Kind::pass(30));
        ASSERT_TRUE(checkout.notice(*s.desk));
        ASSERT_TRUE(checkout.flow->intent()->isExact());
        checkout.confirm(*s.desk);
        ASSERT_TRUE(checkout.reaches(Step::payPageOpen));
        ASSERT_TRUE(s.world.payExact(checkout.flow->intent()->id()));
        ASSERT_TRUE(checkout.reaches(Step::done));
    }
    // Filled up again so that the door below is paid from the wallet.
    s.world.setBalance(50000);
    const auto intentOf = [](const Engine::Items& items) {
        return MoneyIntent::fromJson(Engine::walletAction("intent", items).json, QDateTime::currentDateTimeUtc(), 0);
    };
    const std::optional<MoneyIntent> door = intentOf({{"item", "minutes.10"}, {"target", "yt"}});
    ASSERT_TRUE(door);
    ASSERT_TRUE(FocusEngine::spend(door->id).ok);

    // 15 from the wallet pass, 30 from the checkout pass and 10 from the door make 55. The door
    // asked for next is not paid, so its 10 minutes must not be in the sum.
    const QString want = "55 minutes opened";
    const std::optional<MoneyIntent> nextDoor = intentOf({{"item", "minutes.10"}, {"target", "ig"}});
    ASSERT_TRUE(nextDoor);
    NoticeLines::Input in;
    in.intent = *nextDoor;
    const NVNoticeModel spend = NoticeLines::model(in);
    ASSERT_FALSE(spend.rows.isEmpty());
    EXPECT_TRUE(spend.rows[0].text.contains(want)) << spend.rows[0].text.toStdString();

    // The pass text needs the desk's price list, which the reload brings in.
    ASSERT_TRUE(s.reload());
    ASSERT_TRUE(s.desk->pricing());
    const FocusReply pass = FocusEngine::intent("pass.15", std::nullopt);
    const std::optional<V3Intent> passIntent = V3Intent::from(pass.json);
    ASSERT_TRUE(passIntent);
    const QString passText = V3NoticeMoney::monthText(*passIntent, *s.desk->pricing(), V3Words{"en"});
    EXPECT_TRUE(passText.contains(want)) << passText.toStdString();
}

TEST(V3SpendFlowTest, APassOpenedAnotherWayIsNoPayment)
{
    test::FocusSim s;
    test::FakeUrlOpener opener;
    // Too little for pass.30, so the flow ends up waiting at the pay page.
    s.world.setBalance(100);
    Flow f(V3SpendFlow::Kind::pass(30));
    ASSERT_TRUE(f.notice(*s.desk));
    f.confirm(*s.desk);
    ASSERT_TRUE(f.reaches(Step::payPageOpen));

    // With money in the wallet again, a 15-minute pass is bought outside the flow. The desk then
    // shows an open pass while the flow's own intent is still unpaid.
    s.world.setBalance(50000);
    const FocusReply other = FocusEngine::intent("pass.15", std::nullopt);
    ASSERT_TRUE(FocusEngine::spend(other.json.value("intent").toObject().value("intent_id").toString()).ok);
    // The desk must know of the other pass before the check below, or the flow would have had
    // nothing to mistake for its payment.
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.desk->scroll().openUntil.has_value(); }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(f.flow->phase().step, Step::payPageOpen);
    // Only the payment of its own intent completes the flow, which shows that it was still
    // watching.
    ASSERT_TRUE(s.world.payExact(f.flow->intent()->id()));
    ASSERT_TRUE(f.reaches(Step::done));
}

TEST(V3SpendFlowTest, ABreakPaidInTheBrowserButCreditedToTheBalanceBuysNothing)
{
    test::FocusSim s;
    test::FakeUrlOpener opener;
    const V3DeepSession session = brokeInSession(s);
    ASSERT_TRUE(session.endsAt);
    QString intent;
    V3SpendFlow::Backend backend = V3SpendFlow::Backend::live();
    // Reports the payment as received but credited to the balance. The id is captured by reference
    // because it is known only once the notice is there; it is filled in before the confirm that
    // starts the payment.
    backend.paid = [&intent] { return QList<IntentPaid>{{intent, "credited_to_balance", {}, {}}}; };
    Flow f(V3SpendFlow::Kind::deepBreak(session.id, *session.endsAt), backend);
    ASSERT_TRUE(f.notice(*s.desk));
    intent = f.flow->intent()->id();
    f.confirm(*s.desk);
    ASSERT_TRUE(f.reaches(Step::failed));
    // The money arrived but bought no break, so the flow fails with its own text for that and the
    // finish callback must not run.
    EXPECT_EQ(f.flow->phase().text, nv::tr("spend.x.settledCredited"));
    EXPECT_EQ(f.finished, 0);
    // Unlike a refused break, this one leaves no failure time on the desk, since a payment did go
    // through.
    EXPECT_FALSE(s.desk->payFailedAt());
}

TEST(V3SpendFlowTest, ACheckoutAddressThatIsNotHttpsIsRefused)
{
    test::FocusSim s;
    test::FakeUrlOpener opener;
    // An empty wallet sends the payment to the web, where the address matters.
    s.world.setBalance(0);
    s.world.setCheckoutBase("http://pay.example.com/i/");
    Flow f(V3SpendFlow::Kind::pass(15));
    ASSERT_TRUE(f.notice(*s.desk));
    f.confirm(*s.desk);
    ASSERT_TRUE(f.reaches(Step::failed));
    // The address is checked before it is opened: the refused page never reaches the browser.
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(f.flow->phase().text, words("spend.failedNothingTaken",
                                          {QuobiStrings::Arg::text("The engine didn't send a pay page. Try again.")}));
    EXPECT_FALSE(f.flow->phase().askAgain);
    EXPECT_EQ(f.finished, 0);
}

TEST(V3SpendFlowTest, TooEarlyMovesTheUnlock)
{
    // Milliseconds win over seconds when both are sent, even at 0, which then becomes the least
    // step of 0.001. 2500 ms are 2.5 seconds. The fields may stand at the top or inside "error",
    // and with neither of them the delay is 1 second.
    const struct {
        QJsonObject reply;
        double delay;
    } cases[] = {
        {{{"ok", false}, {"code", "too_early"}, {"retry_in_ms", 2500}}, 2.5},
        {{{"ok", false}, {"error", QJsonObject{{"code", "too_early"}, {"retry_in", 3}}}}, 3},
        {{{"ok", false}, {"code", "too_early"}}, 1},
        // No bounds but the least step on: nothing still moves it a millisecond, a long wait stays long.
        {{{"ok", false}, {"code", "too_early"}, {"retry_in_ms", 0}, {"retry_in", 3}}, 0.001},
        {{{"ok", false}, {"code", "too_early"}, {"retry_in", 600}}, 600},
        {{{"ok", false}, {"code", "too_early"}, {"retry_in", 0.2}}, 0.2},
        // The account errors' "retry_after" is no delay of this hold.
        {{{"ok", false}, {"code", "too_early"}, {"retry_after", 7}}, 1},
    };
    for (const auto& c : cases) {
        test::FocusSim s;
        s.engine->setReply("wallet", "spend", c.reply);
        Flow f(V3SpendFlow::Kind::pass(15));
        ASSERT_TRUE(f.notice(*s.desk));
        f.confirm(*s.desk);
        // The step is `notice` both before the spend and after its refusal. Waiting for the
        // request first keeps the next line from passing on the old notice.
        ASSERT_TRUE(nv::test::waitUntil([&] { return s.sent("wallet", "spend") == 1; }, 5000));
        ASSERT_TRUE(f.reaches(Step::notice));
        // The test's clock stands still meanwhile, so the new unlock is exactly the delay away.
        EXPECT_DOUBLE_EQ(f.flow->unlockUptime(), f.uptime + c.delay);
    }
}

// The focus flow's hold and the wallet's, side by side: only the wallet's is bounded.
TEST(V3SpendFlowTest, TheHoldAfterTooEarlyBesideTheWalletsOwn)
{
    // `retryInGiven` is set along with `retryIn`, as for a delay the server sent under "retry_in".
    // The last case of the table leaves it unset: the wallet then still waits the 7 seconds, while
    // the focus flow falls back to 1.
    const auto refusal = [](std::optional<double> ms, std::optional<double> s) {
        MoneyError e(QStringLiteral("too_early"), QString());
        e.retryInMs = ms;
        e.retryIn = s;
        e.retryInGiven = s;
        return e;
    };
    // The wallet's hold stays between 1 and 120 seconds: 0.2 becomes 1 and 600 becomes 120. The
    // focus flow only lifts values to 0.001, so −5000 ms gives 0.001 and 1e15 ms gives 1e12
    // seconds. For 0 ms with 3 seconds the wallet passes over the zero and the focus flow doesn't.
    const struct {
        MoneyError error;
        double focus;
        double wallet;
    } cases[] = {
        {refusal(2500, std::nullopt), 2.5, 2.5},
        {refusal(0, 3), 0.001, 3},
        {refusal(std::nullopt, std::nullopt), 1, 1},
        {refusal(std::nullopt, 600), 600, 120},
        {refusal(std::nullopt, 0.2), 0.2, 1},
        {refusal(-5000, std::nullopt), 0.001, 1},
        {refusal(1e15, std::nullopt), 1e12, 120},
        {[] {
             MoneyError fromRetryAfter(QStringLiteral("too_early"), QString());
             fromRetryAfter.retryIn = 7;
             return fromRetryAfter;
         }(), 1, 7},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(V3SpendFlow::holdFor(c.error), c.focus);
        EXPECT_DOUBLE_EQ(SpendFlow::boundedHold(c.error), c.wallet);
    }
}

TEST(V3SpendFlowTest, RefusalsAndAskingAgain)
{
    test::FocusSim s;
    ASSERT_TRUE(FocusEngine::deepStart(60).ok);
    ASSERT_TRUE(s.reload());
    const V3DeepSession session = *s.desk->deep().session;
    // Only the spend is answered by hand; the intents still come from the simulated world, so
    // asking again gets a real offer.
    s.engine->setReply("wallet", "spend", {{"ok", false}, {"code", "intent_expired"}});
    Flow f(V3SpendFlow::Kind::deepBreak(session.id, *session.endsAt));
    ASSERT_TRUE(f.notice(*s.desk));
    EXPECT_EQ(s.engine->requests().last().items.value("item"), "break");
    f.confirm(*s.desk);
    ASSERT_TRUE(f.reaches(Step::failed));
    EXPECT_TRUE(f.flow->phase().askAgain);
    EXPECT_TRUE(s.desk->payFailedAt()); // a break's failure is remembered
    ASSERT_TRUE(f.notice(*s.desk));
    // An offer that lapsed on screen is not sent, and may be asked again.
    f.uptime = f.flow->expiresUptime() + 1;
    f.confirm(*s.desk);
    // Read without waiting: the flow compares the clock with the expiry itself and fails within
    // the call.
    EXPECT_EQ(f.flow->phase().step, Step::failed);
    EXPECT_TRUE(f.flow->phase().askAgain);
    QTest::qWait(100);
    // The one request is the refused spend from the start of the test; the lapsed offer added
    // none.
    EXPECT_EQ(s.sent("wallet", "spend"), 1);
    ASSERT_TRUE(f.notice(*s.desk));

    // A refused intent for a session that is not running.
    Flow other(V3SpendFlow::Kind::deepBreak("not-this-one", *session.endsAt));
    // Started directly, because the helper would wait for a notice that never comes. The session
    // id differs from the running one, so the intent is refused, and asking again would not help.
    other.flow->start(*s.desk);
    ASSERT_TRUE(other.reaches(Step::failed));
    EXPECT_EQ(other.flow->phase().text, words("spend.failedNothingTaken", {QuobiStrings::Arg::text("No Deep Focus session is running.")}));
    EXPECT_FALSE(other.flow->phase().askAgain);
}

// Only an intent that lapsed or that the server does not know is worth asking
// for again; a password prompt the person cancelled is not.
TEST(V3SpendFlowTest, OnlyALapsedOrUnknownIntentAsksAgain)
{
    // Each case sends the same message, so only the code can decide whether asking again is
    // offered.
    const struct {
        const char* code;
        bool askAgain;
    } cases[] = {{"intent_expired", true}, {"intent_unknown", true}, {"os_auth_cancelled", false}, {"intent_used", false}};
    for (const auto& c : cases) {
        test::FocusSim s;
        s.engine->setReply("wallet", "spend",
                           {{"ok", false}, {"code", c.code}, {"message", "Nothing was paid. The password wasn't confirmed."}});
        Flow f(V3SpendFlow::Kind::pass(15));
        ASSERT_TRUE(f.notice(*s.desk));
        f.confirm(*s.desk);
        ASSERT_TRUE(f.reaches(Step::failed)) << c.code;
        EXPECT_EQ(f.flow->phase().askAgain, c.askAgain) << c.code;
    }
}

TEST(V3SpendFlowTest, AnOlderFailedAskIsDropped)
{
    test::FocusSim s;
    QSemaphore firstMayAnswer;
    int calls = 0;
    V3SpendFlow::Backend backend = V3SpendFlow::Backend::live();
    // The first ask waits on the semaphore and then fails; later asks go to the engine. This works
    // because the flow calls the backend away from the test's thread, which would otherwise block
    // here before it could release the semaphore.
    backend.intent = [&](const QString& item, const std::optional<QString>& deep) {
        if (++calls == 1) {
            firstMayAnswer.acquire();
            return ControlReply{200, {{"ok", false}, {"code", "server_unreachable"}}};
        }
        return FocusEngine::intentReply(item, deep);
    };
    Flow f(V3SpendFlow::Kind::pass(15), backend);
    f.flow->start(*s.desk);
    // Gives the first ask time to reach the backend, so that it is the one counted as call 1 and
    // held back.
    QTest::qWait(100);
    ASSERT_TRUE(f.notice(*s.desk));
    // The old failure now arrives while the newer notice is on screen. It must be dropped, or it
    // would replace an offer that still stands.
    firstMayAnswer.release();
    QTest::qWait(300);
    EXPECT_EQ(f.flow->phase().step, Step::notice);
}

TEST(FocusTextsTest, RefusalWords)
{
    const auto say = [](std::optional<QString> code, std::optional<QString> message) {
        return FocusTexts::refusal({false, code, message, {}});
    };
    EXPECT_EQ(say("spend_cap_reached", std::nullopt), QStringLiteral("You reached today's spending limit."));
    // For the spending limit the server's own message wins over the built-in text.
    EXPECT_EQ(say("spend_cap_reached", "Daily limit reached."), "Daily limit reached.");
    // For a lost connection it is the other way round: the message is passed over and the built-in
    // text shown.
    for (const char* code : {"offline", "engine_unreachable", "server_unreachable"})
        EXPECT_EQ(say(QString(code), "ignored"), words("deep.needsOnline")) << code;
    // Any other code used here puts its message into the sentence saying that nothing was taken;
    // with neither code nor message only the general text remains.
    EXPECT_EQ(say("buying_off", "Buying is off."), words("spend.failedNothingTaken", {QuobiStrings::Arg::text("Buying is off.")}));
    EXPECT_EQ(say(std::nullopt, std::nullopt), words("deep.payFailed"));
}
