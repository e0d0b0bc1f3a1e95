// The focus requests' vocabulary and reply rule over real sockets, and the
// records read from their replies.
#include "core/focus/FocusEngine.h"
#include "core/focus/V3Intent.h"
#include "core/focus/V3PromptState.h"
#include "core/focus/V3ScrollState.h"
#include "support/SimEngine.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;
using Items = QMap<QString, QString>;

// Each row pairs one call with the full set of items it must put on the wire. The maps are
// compared whole, so an extra item fails a row just as a missing one does.
TEST(FocusEngineTest, RequestVocabulary)
{
    test::SimEngine engine(54);
    engine->setReply("deep", "", {{"ok", true}});
    engine->setReply("wallet", "", {{"ok", true}});
    // Reads the newest request, so it has to run after the call under test. The format item is
    // dropped because it says nothing about the operation, and the rows stay limited to what sets
    // one request apart.
    const auto sent = [&] {
        Items items = engine->requests().last().items;
        items.remove("fmt");
        return items;
    };
    // Some arguments change shape on the way out: a length of 0 is sent as "0700" while 90 goes as
    // plain minutes, "fresh" is left out rather than sent as a zero, and "deep" appears in an
    // intent only when a session id is given.
    const struct {
        std::function<FocusReply()> call;
        Items items;
    } cases[] = {
        {[] { return FocusEngine::deepStart(0); }, {{"op", "start"}, {"duration", "0700"}}},
        {[] { return FocusEngine::deepStart(90); }, {{"op", "start"}, {"duration", "90"}}},
        {[] { return FocusEngine::deepGet(false); }, {{"op", "get"}}},
        {[] { return FocusEngine::deepGet(true); }, {{"op", "get"}, {"fresh", "1"}}},
        {[] { return FocusEngine::deepSlowExit("offline"); }, {{"op", "slow-exit"}, {"reason", "offline"}}},
        {[] { return FocusEngine::deepAllowSet("a.example"); }, {{"op", "allow-set"}, {"domain", "a.example"}}},
        {[] { return FocusEngine::intent("pass.30", std::nullopt); }, {{"op", "intent"}, {"item", "pass.30"}}},
        {[] { return FocusEngine::intent("break", QString("s1")); }, {{"op", "intent"}, {"item", "break"}, {"deep", "s1"}}},
        {[] { return FocusEngine::spend("in_1"); }, {{"op", "spend"}, {"intent", "in_1"}}},
        {[] { return FocusEngine::exact("in_1"); }, {{"op", "exact"}, {"intent", "in_1"}}},
        {[] { return FocusEngine::prompt(); }, {{"op", "prompt"}, {"can_sell", "1"}}},
        {[] { return FocusEngine::promptSignedOut("2026-01-01"); },
         {{"op", "prompt-signed-out"}, {"can_sell", "1"}, {"day0", "2026-01-01"}}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.call().ok);
        // The operation name is printed on failure, since the loop gives no other hint of which
        // row broke.
        EXPECT_EQ(sent(), c.items) << c.items.value("op").toStdString();
    }
}

TEST(FocusEngineTest, ReplyRule)
{
    test::SimEngine engine(54);
    // The refusal comes with status 403, yet its code and message must still reach the caller from
    // the body.
    engine->setReply("deep", "cancel", {{"ok", false}, {"code", "cancel_window_over"}, {"message", "Too late."}}, 403);
    const FocusReply refused = FocusEngine::deep("cancel");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.code, "cancel_window_over");
    EXPECT_EQ(refused.message, "Too late.");

    // A refused reply gives no price list, whatever it carries.
    engine->setReply("wallet", "pricing", {{"ok", false}, {"pricing", QJsonObject{{"rate_version", "x"}}}});
    EXPECT_FALSE(FocusEngine::pricing());
    // The same price list as before with only the ok flag turned, so the flag alone decides the
    // result.
    engine->setReply("wallet", "pricing", {{"ok", true}, {"pricing", QJsonObject{{"rate_version", "x"}}}});
    EXPECT_TRUE(FocusEngine::pricing());

    // A value can sit inside the "error" object instead of at the top level, and the lookup has to
    // find it there: 2500 comes back from error.retry_in_ms.
    const FocusReply inError{false, {}, {}, {{"error", QJsonObject{{"retry_in_ms", 2500}}}}};
    EXPECT_EQ(inError.value("retry_in_ms"), QJsonValue(2500));
    // Here "error" is plain text with nothing to look into, so the lookup gives an empty result.
    const FocusReply textError{false, {}, {}, {{"error", "too_early"}}};
    EXPECT_FALSE(textError.value("retry_in_ms"));

    // Stopping the engine comes last because the checks above need its answers. Afterwards a
    // command gives the fixed unreachable reply, and a call that returns a record gives none.
    engine->stop();
    const FocusReply none = FocusEngine::deepGet(false);
    EXPECT_EQ(none, FocusReply::unreachable());
    EXPECT_FALSE(FocusEngine::wallet());
}

TEST(FocusRecordsTest, ReadLenientlyWithTheirDefaults)
{
    // The first record has no price and the second no item. Neither becomes an intent, so a caller
    // has to test the result before using it.
    EXPECT_FALSE(V3Intent::from({{"intent_id", "a"}, {"item", "break"}}));
    EXPECT_FALSE(V3Intent::from({{"intent_id", "a"}, {"price", QJsonObject{{"minor", 5}}}}));
    const auto intent = V3Intent::from(
        {{"intent", QJsonObject{{"intent_id", "a"}, {"item", "break"}, {"price", QJsonObject{{"minor", 5}}},
                                {"pay", "exact"}, {"deep", QJsonObject{{"step", 2}}},
                                {"exact", QJsonObject{{"rail", "paddle-usd"}, {"usd_minor", 120}, {"local_minor", 9900}}}}}});
    ASSERT_TRUE(intent);
    EXPECT_TRUE(intent->isExact());
    EXPECT_EQ(intent->deepStep, 2);
    // A price list with nothing but its rate version is still accepted. The lengths and the
    // currency then come from the defaults, so the page has something to offer.
    const V3Pricing pricing = *V3Pricing::from({{"rate_version", "t"}});
    EXPECT_EQ(pricing.deepDurations, V3Pricing::defaultDurations());
    EXPECT_EQ(pricing.group.currency, "INR");
    // The dollar amount of the exact block leads the text: 120 minor units become US$1.20, and a
    // bracket follows it.
    EXPECT_TRUE(intent->priceText(pricing, "en").startsWith("US$1.20 ("));

    // An empty reply must give a state that can be used as it is: the sheet stays hidden, while
    // mode, item and day limit hold their defaults.
    const V3PromptState empty = V3PromptState::from({});
    EXPECT_FALSE(empty.sheet.show);
    EXPECT_EQ(empty.sheet.mode, "optin");
    EXPECT_EQ(empty.banner.item, "topup.1");
    EXPECT_EQ(empty.banner.maxDays, 3);

    const QJsonObject state{{"scroll", QJsonObject{{"open_until", 100.0},
                                                   {"last", QJsonObject{{"n", 2}, {"until", 100.0}}}}}};
    // The end is at 100 seconds. Read at 50 the window is open; read at 150 it is dropped, but the
    // record of the last one stays.
    EXPECT_TRUE(V3ScrollState::from(state, 50).openUntil);
    EXPECT_FALSE(V3ScrollState::from(state, 150).openUntil);
    EXPECT_EQ(V3ScrollState::from(state, 150).last->n, 2);
    // A "scroll" of the wrong type reads as the default state, not as an error.
    EXPECT_EQ(V3ScrollState::from({{"scroll", "odd"}}, 0), V3ScrollState{});
}
