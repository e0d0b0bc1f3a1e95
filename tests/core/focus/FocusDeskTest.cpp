// The focus desk against the engine stand-in: reloads, the price cache, the
// deep-end toast, the pass-end sheet, and the small memories it keeps.
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusEngine.h"
#include "core/kit/V3Words.h"
#include "FocusSim.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

QString text(const char* key)
{
    return V3Words{"en"}.t(QString::fromLatin1(key));
}

// Buys a pass from the wallet in the engine's two steps, pricing it first and then spending the
// intent's id. If the pricing is refused, the spend is never sent. The desk is not involved, so a
// test must reload it to see the pass.
bool buyPass(qint64 minutes)
{
    const FocusReply intent = FocusEngine::intent(QStringLiteral("pass.%1").arg(minutes), std::nullopt);
    const auto id = intent.json.value("intent").toObject().value("intent_id").toString();
    return intent.ok && FocusEngine::spend(id).ok;
}

} // namespace

TEST(FocusDeskTest, ReloadsOneAtATimeAndKeepsPricesFiveMinutes)
{
    test::FocusSim s;
    s.desk->refresh(true, false);
    s.desk->refresh(true, false); // the read on its way answers it too
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->reloading(); }, 10000));
    // Two refreshes led to one request of each kind, so the second call joined the read already
    // running.
    EXPECT_EQ(s.sent("deep", "get"), 1);
    EXPECT_EQ(s.sent("wallet", "pricing"), 1);
    EXPECT_EQ(s.sent("wallet", "get"), 1);
    ASSERT_TRUE(s.desk->pricing());
    ASSERT_TRUE(s.desk->limits());
    EXPECT_EQ(s.desk->limits()->balanceMinor, 50000);
    EXPECT_EQ(s.desk->pricing()->deepDurations, (QList<qint64>{15, 25, 45, 60, 90, 120, 0}));

    // A read that finds nothing new tells nobody.
    int changes = 0;
    // Connected only after the first load, so that load's own signals are not counted.
    QObject::connect(s.desk.get(), &FocusDesk::changed, [&] { ++changes; });
    ASSERT_TRUE(s.reload());
    EXPECT_EQ(changes, 0);

    // The prices were read at second 0. At 299 they are still kept, and the two seconds added
    // below make 301, past the limit of 300, so they are asked for again. The deep state has no
    // such cache and is read on every reload.
    s.clock.advance(299);
    ASSERT_TRUE(s.reload(true, true));
    EXPECT_EQ(s.sent("wallet", "pricing"), 1);
    EXPECT_EQ(s.sent("deep", "get"), 3);
    EXPECT_EQ(s.engine->requests().last().items.value("fresh"), "1");
    s.clock.advance(2);
    ASSERT_TRUE(s.reload());
    EXPECT_EQ(s.sent("wallet", "pricing"), 2);
    // The wallet is read along with the prices, not on each reload: two price reads, two wallet
    // reads.
    EXPECT_EQ(s.sent("wallet", "get"), 2);

    // A refused price list keeps the old one, and is asked for again next time.
    s.engine->setReply("wallet", "pricing", {{"ok", false}, {"code", "server_unreachable"}});
    // The refusal must not start another five minutes. Both reloads below ask for prices with no
    // time passing between them, which brings the count from 2 to 4.
    s.clock.advance(301);
    ASSERT_TRUE(s.reload());
    EXPECT_TRUE(s.desk->pricing());
    ASSERT_TRUE(s.reload());
    EXPECT_EQ(s.sent("wallet", "pricing"), 4);
}

TEST(FocusDeskTest, SignedOutAsksNothingAndForgetsDeepWithoutAToast)
{
    test::FocusSim s;
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    ASSERT_TRUE(s.reload());
    ASSERT_TRUE(s.desk->deep().active);
    // Clears the requests made so far, so the empty list below speaks only for the signed-out
    // reload.
    s.engine->clearRequests();
    ASSERT_TRUE(s.reload(false));
    EXPECT_TRUE(s.engine->requests().isEmpty());
    EXPECT_FALSE(s.desk->deep().active);
    EXPECT_FALSE(s.desk->pricing());
    // The desk goes from an active session to none, which would look like an ending. Signing out
    // must not be announced as one.
    EXPECT_FALSE(s.toast());

    // Signed in again, the prices are asked for at once, not five minutes on,
    // even when asked while a signed-out read is on its way.
    s.desk->refresh(false, false);
    // Unlike two signed-in calls, this one can't be answered by the read already running, because
    // that read asks the engine for nothing. It has to lead to a read of its own.
    s.desk->refresh(true, false);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->reloading(); }, 10000));
    EXPECT_EQ(s.sent("wallet", "pricing"), 1);
    EXPECT_TRUE(s.desk->pricing());
    EXPECT_TRUE(s.desk->deep().active);
}

// The desk's read of the deep state is the engine's versioned one: an engine
// before 43 is asked nothing about it.
TEST(FocusDeskTest, TheDeepStateIsReadOnlyFromAnEngineThatKeepsIt)
{
    test::FocusSim s;
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    // The session was started before the version is lowered, so the engine really has one. The
    // desk showing none proves that it did not ask.
    s.engine.folder().version("42");
    s.engine->clearRequests();
    ASSERT_TRUE(s.reload(true, true));
    EXPECT_EQ(s.sent("deep", "get"), 0);
    EXPECT_FALSE(s.desk->deep().active);

    s.engine.folder().version("43");
    ASSERT_TRUE(s.reload(true, true));
    EXPECT_EQ(s.sent("deep", "get"), 1);
    EXPECT_EQ(s.engine->requests().last().items.value("fresh"), "1");
    EXPECT_TRUE(s.desk->deep().active);
}

TEST(FocusDeskTest, DeepEndToastOncePerSessionByOutcome)
{
    struct Case {
        const char* name;
        std::function<void(test::FocusSim&)> end;
        // The words key of the toast expected, or empty when this ending must stay silent.
        std::optional<const char*> key;
    };
    const Case cases[] = {
        {"ran out", [](test::FocusSim& s) { s.clock.advance(26 * 60); }, "toast.deepDone2"},
        {"freed", [](test::FocusSim& s) { s.world.endDeepSession("freed"); }, "toast.deepSlow"},
        {"cancelled elsewhere", [](test::FocusSim& s) { s.world.endDeepSession("cancelled"); }, "toast.deepCancelled"},
        {"a paid break", [](test::FocusSim& s) { s.world.endDeepSession("broken"); }, std::nullopt},
    };
    for (const Case& c : cases) {
        test::FocusSim s;
        ASSERT_TRUE(FocusEngine::deepStart(25).ok);
        ASSERT_TRUE(s.reload());
        // A second read while the session still runs must not be taken for its end.
        ASSERT_TRUE(s.reload());
        EXPECT_FALSE(s.toast()) << c.name;
        c.end(s);
        ASSERT_TRUE(s.reload());
        EXPECT_EQ(s.toast(), c.key ? std::optional<QString>(text(*c.key)) : std::nullopt) << c.name;
        // Takes the first toast away. Left in place, it would look like a second one in the check
        // below.
        NVToastCenter::shared().setCurrent(std::nullopt);
        ASSERT_TRUE(s.reload());
        EXPECT_FALSE(s.toast()) << c.name << ": a second time";
    }
}

// The engine answers that nothing is active and names no session, so the desk has only the end
// time it remembers. After 20 of 25 minutes the session can't have run out and no toast comes;
// after 30 minutes it counts as done.
TEST(FocusDeskTest, ASessionNoLongerReportedEndsByItsClock)
{
    for (const int minutes : {20, 30}) {
        test::FocusSim s;
        ASSERT_TRUE(FocusEngine::deepStart(25).ok);
        ASSERT_TRUE(s.reload());
        s.engine->setReply("deep", "get", {{"ok", true}, {"active", false}});
        s.clock.advance(minutes * 60);
        ASSERT_TRUE(s.reload());
        EXPECT_FALSE(s.desk->deep().active);
        EXPECT_EQ(s.toast(), minutes > 25 ? std::optional<QString>(text("toast.deepDone2")) : std::nullopt) << minutes;
    }
}

// A Deep Focus session's start ends the scrolling pass that runs: only the
// apps and sites allowed stay open, and no pass counts down beneath them.
TEST(FocusDeskTest, ASessionsStartEndsTheRunningPass)
{
    test::FocusSim s;
    ASSERT_TRUE(buyPass(15));
    ASSERT_TRUE(s.reload());
    ASSERT_TRUE(s.desk->scroll().openUntil);
    s.clock.advance(60);
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    ASSERT_TRUE(s.reload());
    EXPECT_TRUE(s.desk->deep().active);
    // Only a minute of the fifteen has passed, so it is the session's start that closed the pass
    // and not the pass's own clock.
    EXPECT_FALSE(s.desk->scroll().openUntil);
    EXPECT_TRUE(s.desk->openGrants().isEmpty());
}

// The sheet is due only for a short while after the pass ends: 9 minutes later it still comes, at
// 10 it no longer does. Counted from the purchase, that is minute 24 against minute 25.
TEST(FocusDeskTest, PassEndSheetComesDueOnceShortlyAfterThePass)
{
    for (const int afterMinutes : {9, 10}) {
        test::FocusSim s;
        ASSERT_TRUE(buyPass(15));
        ASSERT_TRUE(s.reload());
        ASSERT_TRUE(s.desk->scroll().openUntil);
        EXPECT_FALSE(s.desk->passEndDue());
        EXPECT_EQ(s.desk->scroll().last->n, 1);

        s.clock.advance((15 + afterMinutes) * 60);
        ASSERT_TRUE(s.reload());
        EXPECT_FALSE(s.desk->scroll().openUntil);
        ASSERT_EQ(s.desk->passEndDue().has_value(), afterMinutes < 10) << afterMinutes;
        // The checks below read the sheet, so they apply only to the round in which it is due.
        if (!s.desk->passEndDue())
            continue;
        EXPECT_EQ(s.desk->passEndDue()->n, 1);
        EXPECT_EQ(s.desk->passEndDue()->leftToday, 2);
        ASSERT_TRUE(s.desk->passEndDue()->buyAnother);
        EXPECT_EQ(s.desk->passEndDue()->buyAnother->item, "pass.15");

        // After a restart the same pass brings no second sheet.
        s.desk = std::make_unique<FocusDesk>();
        ASSERT_TRUE(s.reload());
        // The new desk shares no members with the old one, so what was already shown has to be
        // remembered outside the object.
        EXPECT_FALSE(s.desk->passEndDue());
    }
}

TEST(FocusDeskTest, PaymentFailuresAreRememberedUnlessOnlyTheNetworkFailed)
{
    // While the internet works, "offline" and "engine_unreachable" leave no mark. The same
    // "offline" without internet is noted, and so are a low balance and a failure without a code.
    struct Case {
        std::optional<QString> code;
        bool internet;
        bool records;
    };
    for (const Case& c : {Case{"offline", true, false}, Case{"engine_unreachable", true, false},
                          Case{"offline", false, true}, Case{std::nullopt, true, true}, Case{"balance_low", true, true}}) {
        test::FocusSim t;
        platform::OSInternet::shared().setWorks(c.internet);
        t.desk->notePayFailed(c.code);
        EXPECT_EQ(t.desk->payFailedAt().has_value(), c.records) << c.code.value_or("none").toStdString();
    }
    // This object is shared by the whole test program, so the last case's setting must not reach
    // the tests that follow.
    platform::OSInternet::shared().setWorks(true);
}

TEST(FocusDeskTest, SlowExitDayAndTips)
{
    test::FocusSim s;
    // A minute before midnight: 30 seconds later it is still 5 March, while 61 seconds later it is
    // one second into 6 March and the slow exit is free again.
    const QDateTime late(QDate(2026, 3, 5), QTime(23, 59), QTimeZone::utc());
    s.desk->markSlowExitUsed(late);
    EXPECT_TRUE(s.desk->slowUsedToday(late.addSecs(30)));
    EXPECT_FALSE(s.desk->slowUsedToday(late.addSecs(61)));
    EXPECT_EQ(Prefs::shared().text(FocusDesk::kSlowExitDayKey), "2026-03-05");
    FocusDesk again; // reads the day back at start
    // The stored value is a bare date, so comparing it with a moment needs a time zone. Fixing UTC
    // keeps the result independent of the machine's own zone.
    again.setTimeZone(QTimeZone::utc());
    EXPECT_TRUE(again.slowUsedToday(late));

    // The first tip is listed twice. Marking it seen must remove both copies, or it would show
    // again at once, yet it sends just one request.
    s.world.setDeepTips({"deep_shorter", "other", "deep_shorter"});
    ASSERT_TRUE(s.reload());
    s.desk->tipSeen();
    // Checked before waiting for the request: the desk drops the tip itself and doesn't wait for
    // the engine to confirm.
    EXPECT_EQ(s.desk->deep().tips, QStringList{"other"});
    EXPECT_TRUE(nv::test::waitUntil([&] { return s.sent("deep", "tip-seen") == 1; }, 5000));
}

TEST(FocusDeskTest, TakesTheStoresReadingOfTheStateFile)
{
    test::FocusSim s;
    // Seconds with a fraction, the unit in which the window below gives its start and end. It
    // opened a minute ago and has 15 minutes left, so it counts as open.
    const double now = double(s.clock.now().toMSecsSinceEpoch()) / 1000.0;
    const QJsonObject window{{"tgt", "yt"}, {"at", now - 60}, {"until", now + 900}};
    // Signed out, so the engine is not asked; the open window can come only from the state passed
    // in here.
    s.desk->refresh(false, false, QJsonObject{{"paid", QJsonObject{{"p1", window}}}});
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->reloading(); }, 10000));
    ASSERT_EQ(s.desk->openGrants().size(), 1);
    EXPECT_EQ(s.desk->openGrants().first().target, "yt");

    // Given nothing, it reads the file, which holds no paid window.
    ASSERT_TRUE(s.reload(false));
    // The window passed in earlier has not run out, so its absence shows that each reload replaces
    // the grants and does not add to them.
    EXPECT_TRUE(s.desk->openGrants().isEmpty());
}
