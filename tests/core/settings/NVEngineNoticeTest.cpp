/*
 * Follows engine notices from the raw queue to the text a person sees. NVNoticeList parses and
 * sorts the queue, NVNoticePolicy decides whether a notice needs the filter state and words it,
 * and NVNoticeRound joins both steps using the engine's answers. The first two tests work on plain
 * values, and the last two go through a simulated engine and also check which requests were sent.
 */
#include "core/engine/EFDay.h"
#include "core/settings/NVNoticePolicy.h"
#include "core/settings/NVNoticeRound.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Keeps the list's own order and its duplicates, so comparing the result also checks sorting.
QList<qint64> ids(const NVNoticeList& list)
{
    QList<qint64> out;
    for (const auto& n : list.items)
        out << n.id;
    return out;
}

NVEngineNotice notice(const QString& kind, const QString& text)
{
    // The id is fixed at 1 and the time is left empty, because the wording tests vary just the
    // kind and the text.
    return {1, std::nullopt, kind, text};
}

// The leading space matters: this is appended to "The adult filter's turn-off" or "A filter's
// turn-off" when no day can be told.
const QString kElsewhere = " was set on one of your devices. Settings › Protection on this computer shows the day.";

} // namespace

TEST(NVEngineNoticeTest, ReadsTheQueue)
{
    // The items mix usable and unusable ids and texts, out of order, so that one parse covers
    // sorting, number reading and dropping.
    const auto list = NVNoticeList::fromJson(QJsonDocument::fromJson(R"({
        "last_id": 9, "acked": 3,
        "items": [
            {"id": 5, "text": "five"}, {"id": 3, "text": "three"}, {"id": 4, "text": "four", "kind": "blocked"},
            {"id": "7", "text": "seven", "at": 0}, {"id": 7.9, "text": "seven again", "at": 1767225600},
            {"id": 0, "text": "zero"}, {"id": -2, "text": "negative"}, {"id": true, "text": "bool"},
            {"text": "no id"}, {"id": 8}, {"id": 8, "text": "  "}, {"id": 1e30, "text": "huge"},
            {"id": "nan", "text": "nan"}, "text"
        ]})").object());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->lastID, 9);
    EXPECT_EQ(list->acked, 3);
    // With acked at 3, item 3 is gone and 4 and 5 stay, sorted. "7" is read as a number and 7.9 is
    // cut to 7, and the two sevens are both kept. Zero, negative, boolean, missing, huge and
    // non-numeric ids are dropped, and so are both items with id 8, one having no text and the
    // other just spaces.
    EXPECT_EQ(ids(*list), (QList<qint64>{4, 5, 7, 7}));
    EXPECT_EQ(list->items[0].kind, "blocked");
    EXPECT_EQ(list->items[1].kind, ""); // no kind: empty, shown with its own text
    EXPECT_EQ(list->items[2].text, "seven");
    EXPECT_EQ(list->items[2].at, std::nullopt);
    EXPECT_EQ(list->items[3].at, QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC));
    // Taken from the items that were kept, so it is 7 even though last_id says 9.
    EXPECT_EQ(list->highestID(), 7);

    // Unusable counters fall back to 0 without losing the list. An "items" value that is missing
    // or not an array, as checked below, gives no list at all.
    const auto bad = NVNoticeList::fromJson(QJsonObject{{"items", QJsonArray{}}, {"last_id", 1e300}, {"acked", "x"}});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->lastID, 0);
    EXPECT_EQ(bad->acked, 0);
    EXPECT_EQ(bad->highestID(), std::nullopt);
    EXPECT_FALSE(NVNoticeList::fromJson(QJsonObject{{"items", "none"}}));
    EXPECT_FALSE(NVNoticeList::fromJson({}));
}

TEST(NVEngineNoticeTest, ScheduledTurnOffsAreWordedWithADay)
{
    // A notice needs the filter state when its kind matches exactly, including case, and its text
    // holds a clock time. Both 21:00 and 7.30 count. In "121:00" and "21:005" an extra digit
    // touches the time, so neither counts.
    const struct {
        QString kind;
        QString text;
        bool needs;
    } cases[] = {
        {"filters_scheduled", "The adult filter turns off at 21:00.", true},
        {"filters_scheduled", "Turns off 7.30 tomorrow", true},
        {"filters_scheduled", "21:00", true},
        {"filters_scheduled", "at 121:00", false},
        {"filters_scheduled", "at 21:005", false},
        {"filters_scheduled", "turns off soon", false},
        {"Filters_scheduled", "at 21:00", false},
        {"blocked", "at 21:00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVNoticePolicy::needsFilterState(notice(c.kind, c.text)), c.needs) << c.text.toStdString();

    const QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    const QDateTime off = now.addDays(3);
    NVFilterState state;
    state.adult = true;
    state.adultOffAt = off;

    // The name is written with capitals here to show that the filter is still recognised in the
    // text.
    const auto adult = notice("filters_scheduled", "The Adult Filter turns off at 21:00.");
    EXPECT_EQ(NVNoticePolicy::body(adult, state, now),
              "The adult filter turns off on " + EFDay::dayOnly(off, now) + ". You can keep it on until then.");
    // Without a filter state there is no day to give, so the text points to the settings instead.
    EXPECT_EQ(NVNoticePolicy::body(adult, std::nullopt, now), "The adult filter's turn-off" + kElsewhere);
    state.adult = false; // off here: no day to tell
    EXPECT_EQ(NVNoticePolicy::body(adult, state, now), "The adult filter's turn-off" + kElsewhere);
    // Both filters are named, so neither can be picked and the sentence speaks of "A filter".
    EXPECT_EQ(NVNoticePolicy::body(notice("filters_scheduled", "The adult filter and strict network mode at 21:00"), state, now),
              "A filter's turn-off" + kElsewhere);
    // Another kind keeps its text unchanged, even though it contains a time.
    EXPECT_EQ(NVNoticePolicy::body(notice("", "Something else at 21:00"), state, now), "Something else at 21:00");
}

TEST(NVEngineNoticeTest, ARoundWordsWhatItShowsAndReadsTheFiltersOnlyWhenAsked)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
    const qint64 now = 1767225600;
    features.setNow([=] { return now; });
    // Sets the pending turn-off directly in the simulator. No request is recorded for it, which
    // the exact request list at the end of this test relies on.
    features.setFilter("adult", {true, now + 3 * 86400});

    features.pushNotice("blocked", "news.example.org was blocked.");
    features.pushNotice("filters_scheduled", "The adult filter turns off at 21:00.");
    features.pushNotice("", "Your limit for YouTube went up on your phone.");
    features.pushNotice("spend_returned", "A spend was returned.");

    const QDateTime clock = QDateTime::fromSecsSinceEpoch(now, Qt::UTC);
    const auto round = NVNoticeRound{}.read(clock);
    ASSERT_TRUE(round);
    QStringList texts;
    for (const NVNoticeRound::Shown& shown : round->shown)
        texts << shown.body;
    // Four notices went in and two come out: "blocked" and "spend_returned" are left out of the
    // round. The time 21:00 is replaced by the day taken from the filter state, and the notice
    // with an empty kind keeps its own words.
    EXPECT_EQ(texts, (QStringList{"The adult filter turns off on " + EFDay::dayOnly(clock.addSecs(3 * 86400), clock)
                                      + ". You can keep it on until then.",
                                  "Your limit for YouTube went up on your phone."}));
    // Reading acknowledges nothing: the notice desk does, for what it posted.
    EXPECT_EQ(features.acked(), 0);
    QStringList sent;
    for (const auto& r : engine->requests())
        sent << r.action + "/" + r.op;
    // The list is read first. The filter status follows because the filters_scheduled notice
    // contains a time and so needs the state for its day.
    EXPECT_EQ(sent, (QStringList{"notices/list", "filters/status"}));
}

TEST(NVEngineNoticeTest, RequestsAndTheirGates)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
    EXPECT_TRUE(Engine::acknowledgeNotices(42));
    ASSERT_EQ(engine->requests().size(), 1);
    // The id is passed as the number 42 but travels as text.
    EXPECT_EQ(engine->requests()[0].items.value("id"), "42");

    // A successful answer without "items" is an error, not an empty queue.
    engine->setReply("notices", "list", {{"ok", true}});
    EXPECT_EQ(Engine::notices().error(),
              (AccountError{"unexpected", "The answer about the notices was incomplete. Try again.", {}, {}, {}, {}}));
    engine->setReply("notices", "list", {{"ok", false}, {"error", "unknown_op"}});
    EXPECT_EQ(Engine::notices().error().code, "engine_outdated");
    // The canned unknown_op reply is still in place, so the round has no list to work on and
    // returns nothing.
    EXPECT_FALSE(NVNoticeRound{}.read(QDateTime::currentDateTimeUtc()));

    // Earlier requests must be cleared first, or the final check could not show that version 34
    // stops both calls before sending.
    engine->clearRequests();
    engine.folder().version("34");
    EXPECT_EQ(Engine::notices().error().code, "engine_outdated");
    EXPECT_FALSE(Engine::acknowledgeNotices(3));
    EXPECT_TRUE(engine->requests().isEmpty());
}
