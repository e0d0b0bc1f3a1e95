// The server's prompt through the engine stand-in, setup reported once per
// account, and the screens that come due on the Today page as the clock moves.
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusEngine.h"
#include "core/kit/V3Words.h"
#include "FocusSim.h"
#include "support/Patience.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace nv;

// No account id, or an empty one, must send nothing. With an id, one request both reports the
// setup and brings back the prompt.
TEST(FocusPromptsTest, SetupIsReportedOncePerAccount)
{
    test::FocusSim s;
    s.desk->setupDoneIfNeeded(std::nullopt);
    s.desk->setupDoneIfNeeded(QString());
    // A request that never comes gives no signal to wait for, so the test allows a short time for
    // one to turn up.
    QTest::qWait(100);
    EXPECT_TRUE(s.engine->requests().isEmpty());

    s.world.setPromptSheet(true);
    s.desk->setupDoneIfNeeded(QString("dev-1"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.desk->promptLoaded(); }, 5000));
    EXPECT_EQ(s.engine->requests().last().items.value("event"), "setup_done");
    EXPECT_TRUE(s.desk->prompt().sheet.show);
    EXPECT_EQ(s.desk->prompt().sheet.buttons.size(), 4);
    // The mark is stored under the account's id in the preferences, which outlive the desk. That
    // is how a later run knows the report was made.
    EXPECT_TRUE(*Prefs::shared().boolValue("nv.prompt.setupDone.dev-1"));

    // Loaded: nothing more. A new desk (a new run) only loads the prompt.
    s.desk->setupDoneIfNeeded(QString("dev-1"));
    QTest::qWait(100);
    EXPECT_EQ(s.engine->requests().size(), 1);
    // The new desk has no prompt in memory but finds the stored mark. It therefore sends a plain
    // prompt request, and the count of events stays at one.
    s.desk = std::make_unique<FocusDesk>();
    s.desk->setupDoneIfNeeded(QString("dev-1"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.desk->promptLoaded(); }, 5000));
    EXPECT_EQ(s.sent("wallet", "prompt"), 1);
    EXPECT_EQ(s.sent("wallet", "prompt-event"), 1);
}

// The session and the pass are made through the engine directly, so the desk learns of them only
// at a reload. That is why each step on the clock is followed by one before the due screens are
// asked for.
TEST(FocusPromptsTest, DueScreensOnADrivenClock)
{
    test::FocusSim s;
    FocusRouter router;
    s.world.setPromptSheet(true);
    s.desk->loadPrompt();
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.desk->promptLoaded(); }, 5000));
    ASSERT_TRUE(s.reload());

    // A running session holds every sheet back; the tip toast still shows, once.
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    s.world.setDeepTips({"deep_shorter"});
    ASSERT_TRUE(s.reload());
    s.desk->presentDueScreens(router);
    EXPECT_EQ(s.toast(), V3Words{"en"}.t("deep.tipShorter"));
    EXPECT_FALSE(router.sheet());
    // Showing the tip also takes it off the desk's state, so another pass over the due screens has
    // nothing to repeat.
    EXPECT_TRUE(s.desk->deep().tips.isEmpty());

    // Session over: the top-up sheet, once a run.
    s.clock.advance(26 * 60);
    ASSERT_TRUE(s.reload());
    s.desk->presentDueScreens(router);
    ASSERT_TRUE(router.sheet());
    EXPECT_EQ(router.sheet()->kind, FocusSheet::Kind::emergency);
    // The slot is emptied before asking again, so what keeps the sheet away is the desk's own
    // memory and not a sheet already up.
    router.setSheet(std::nullopt);
    s.desk->presentDueScreens(router);
    EXPECT_FALSE(router.sheet());

    // A pass runs out: nine minutes later its sheet comes due, even after the top-up sheet.
    const FocusReply intent = FocusEngine::intent("pass.15", std::nullopt);
    // The spend needs the id from the intent's reply, so the two calls cannot change places.
    ASSERT_TRUE(FocusEngine::spend(intent.json.value("intent").toObject().value("intent_id").toString()).ok);
    ASSERT_TRUE(s.reload());
    s.desk->presentDueScreens(router);
    EXPECT_FALSE(router.sheet());
    // 24 minutes are the pass's 15 plus the 9 that have to go by after it.
    s.clock.advance(24 * 60);
    ASSERT_TRUE(s.reload());
    router.setSheet(FocusSheet::emergency()); // another sheet is up: wait
    s.desk->presentDueScreens(router);
    // An occupied slot must not use up the pass-end sheet: it stays due, and is cleared once it
    // has really been shown.
    EXPECT_TRUE(s.desk->passEndDue());
    router.setSheet(std::nullopt);
    s.desk->presentDueScreens(router);
    ASSERT_TRUE(router.sheet());
    EXPECT_EQ(router.sheet()->kind, FocusSheet::Kind::passEnd);
    EXPECT_EQ(router.sheet()->passEnd->n, 1);
    EXPECT_FALSE(s.desk->passEndDue());
}

TEST(FocusPromptsTest, SignedOutSuggestionOncePerDayAndRun)
{
    test::FocusSim s;
    FocusRouter router;
    s.world.setPromptSheet(true);
    // Without a first day there is nothing to send as day0, so no request may go out.
    s.desk->signedOutSuggestionIfDue(std::nullopt, "2026-03-05", router);
    QTest::qWait(100);
    EXPECT_TRUE(s.engine->requests().isEmpty());

    s.desk->signedOutSuggestionIfDue(QString("2026-02-01"), "2026-03-05", router);
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.desk->signedOutPrompt(); }, 5000));
    EXPECT_EQ(s.engine->requests().last().items.value("day0"), "2026-02-01");
    EXPECT_TRUE(s.desk->pricing());
    // The first call only fetches. The suggestion is shown by a later call, once the reply is
    // there.
    EXPECT_FALSE(router.sheet());
    // A signed-out reload keeps these prices.
    ASSERT_TRUE(s.reload(false));
    EXPECT_TRUE(s.desk->pricing());

    // A call made while another sheet is up must not spend the one showing of this run; the next
    // call with the slot empty still shows it.
    router.setSheet(FocusSheet::emergency());
    s.desk->signedOutSuggestionIfDue(QString("2026-02-01"), "2026-03-05", router);
    router.setSheet(std::nullopt);
    s.desk->signedOutSuggestionIfDue(QString("2026-02-01"), "2026-03-05", router);
    ASSERT_TRUE(router.sheet());
    router.setSheet(std::nullopt);
    // The next day asks again; the sheet itself stays once a run.
    s.desk->signedOutSuggestionIfDue(QString("2026-02-01"), "2026-03-06", router);
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.sent("wallet", "prompt-signed-out") == 2; }, 5000));
    // The count rises when the request arrives, before the desk has its reply. The extra wait lets
    // the reply land, so that the last check tests the once-a-run rule and not a missing prompt.
    QTest::qWait(100);
    s.desk->signedOutSuggestionIfDue(QString("2026-02-01"), "2026-03-06", router);
    EXPECT_FALSE(router.sheet());
}

TEST(FocusPromptsTest, PromptEventsCarryTheWordingVersion)
{
    test::FocusSim s;
    // No button text was given, so neither the language nor the wording version is sent, although
    // "en" was passed in.
    s.desk->promptEvent("sheet_choice", QString("topup.100"), std::nullopt, "en");
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.sent("wallet", "prompt-event") == 1; }, 5000));
    EXPECT_EQ(s.engine->requests().last().items,
              (QMap<QString, QString>{{"fmt", "json"}, {"op", "prompt-event"}, {"event", "sheet_choice"}, {"choice", "topup.100"}}));

    s.desk->promptEvent("sheet_choice", QString("topup.100"), QString("Add ₹100"), "hi");
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.sent("wallet", "prompt-event") == 2; }, 5000));
    const auto items = s.engine->requests().last().items;
    EXPECT_EQ(items.value("button_text"), "Add ₹100");
    EXPECT_EQ(items.value("lang"), "hi");
    // The version is the text's key, an @ and twelve lowercase hex digits.
    EXPECT_TRUE(QRegularExpression("^emerg\\.remind2@[0-9a-f]{12}$").match(items.value("text_version")).hasMatch());
    EXPECT_EQ(items.value("text_version"), FocusDesk::textVersion("hi"));
    EXPECT_EQ(FocusDesk::textVersion("en"), FocusDesk::textVersion("en"));
}
