/*
 * Checks the filter names, the parsed filter state and the sentences built from them, without an
 * engine. NVFilters maps raw names and free text to a filter and words the questions, while
 * NVFilterState reads the engine's JSON and words the pending turn-off and the outcome of a
 * change. The sentences that name a day take the current time as an argument, so the tests pass
 * kNow and need no real clock.
 */
#include "core/engine/EFDay.h"
#include "core/settings/NVFilterState.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}
const QDateTime kNow = at(1767225600);
// Three days after kNow, the pending turn-off day shared by the tests below.
const QDateTime kOff = at(1767225600 + 3 * 86400);
} // namespace

TEST(NVFilterTest, NamesAndQuestions)
{
    EXPECT_EQ(NVFilters::fromRaw("adult"), NVFilter::adult);
    EXPECT_EQ(NVFilters::fromRaw("strict"), NVFilter::strict);
    // Raw names are matched by exact case, unlike named() further down, which searches free text
    // and ignores case.
    EXPECT_EQ(NVFilters::fromRaw("Adult"), std::nullopt);
    EXPECT_EQ(NVFilters::sentenceName(NVFilter::adult), "The adult filter");
    EXPECT_EQ(NVFilters::sentenceName(NVFilter::strict), "Strict network mode");

    // The last argument is false and turning on is still put as a question. It matters for turning
    // off: true gives a question, false gives a statement that the change waits.
    EXPECT_EQ(NVFilters::questionTitle(NVFilter::adult, true, false), "Turn on the adult filter?");
    EXPECT_EQ(NVFilters::questionTitle(NVFilter::strict, false, true), "Turn off strict network mode?");
    EXPECT_EQ(NVFilters::questionTitle(NVFilter::strict, false, false), "Turning off strict network mode waits.");
    EXPECT_EQ(NVFilters::offQuestion(NVFilter::adult, true),
              "Turning a filter off waits a random 3 to 4 days. The adult filter stays on until then, and you can keep "
              "it on at any time before. The day it turns off shows here.");
    // With false the text says that this engine can't schedule the wait yet, and that the filter
    // stays on.
    EXPECT_EQ(NVFilters::offQuestion(NVFilter::strict, false),
              "Looser changes wait a random delay that is shown before you agree. The engine on this computer can't "
              "schedule that wait yet; it comes with an engine update. Strict network mode stays on.");

    EXPECT_EQ(NVFilters::named("Your ADULT FILTER turns off at 21:00"), NVFilter::adult);
    EXPECT_EQ(NVFilters::named("strict network mode turns off"), NVFilter::strict);
    // Two names in one text are ambiguous, so the result is empty, the same as when no filter is
    // named.
    EXPECT_EQ(NVFilters::named("the adult filter and strict network mode"), std::nullopt);
    EXPECT_EQ(NVFilters::named("a site was blocked"), std::nullopt);
}

TEST(NVFilterTest, ReadsTheState)
{
    // Mixes value types on purpose: "off" is accepted as false, the padded source is trimmed, and
    // the number given as message is dropped without failing the whole state.
    const auto state = NVFilterState::fromJson(QJsonObject{
        {"filters", QJsonObject{{"adult", true}, {"strict", "off"}, {"adult_off_at", 0}, {"strict_off_at", 1767225600}}},
        {"source", " engine "},
        {"change", "kept"},
        {"message", 5}});
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->adult);
    EXPECT_FALSE(state->strict);
    EXPECT_EQ(state->adultOffAt, std::nullopt); // 0 is no date
    EXPECT_EQ(state->strictOffAt, at(1767225600));
    // strictOffAt itself holds the date, as checked just above. offAt() also looks at whether the
    // filter is on, so callers that want a pending turn-off should ask offAt().
    EXPECT_EQ(state->offAt(NVFilter::strict), std::nullopt); // off: its date does not count
    EXPECT_EQ(state->waitingLine(NVFilter::adult, kNow), std::nullopt);
    EXPECT_EQ(state->source, "engine");
    EXPECT_EQ(state->change, "kept");
    EXPECT_EQ(state->message, std::nullopt);

    // Both filters must be present and readable. An absent "strict", the number 1 and the word
    // "maybe" each make the whole state fail, so an unclear answer is not taken for on or off.
    const QJsonObject broken[] = {
        {},
        {{"filters", "on"}},
        {{"filters", QJsonObject{{"adult", true}}}},
        {{"filters", QJsonObject{{"adult", 1}, {"strict", false}}}},
        {{"filters", QJsonObject{{"adult", "maybe"}, {"strict", false}}}},
    };
    for (const auto& reply : broken)
        EXPECT_FALSE(NVFilterState::fromJson(reply));

    NVFilterState waiting;
    waiting.adult = true;
    waiting.adultOffAt = kOff;
    EXPECT_EQ(waiting.waitingLine(NVFilter::adult, kNow),
              "Turns off on " + EFDay::dayOnly(kOff, kNow) + ". You can keep it on until then.");
    // Off dates beyond any calendar are no dates.
    const auto far = NVFilterState::fromJson(
        QJsonObject{{"filters", QJsonObject{{"adult", true}, {"strict", true}, {"adult_off_at", 1e300}}}});
    // The state is still valid; just the unusable date is dropped.
    ASSERT_TRUE(far);
    EXPECT_EQ(far->adultOffAt, std::nullopt);
}

TEST(NVFilterTest, WordsTheOutcomeOfAChange)
{
    const QString day = EFDay::dayOnly(kOff, kNow);
    const QString turnsOff = "The adult filter turns off on " + day + ". You can keep it on until then.";
    // "kept" is what the user asked for, true meaning keep it on, and "on" is what the engine
    // reports. A filter that is off wins over the rest, whatever the change or date says. When
    // keeping, the change "kept" alone decides whether a turn-off was cancelled, and the date
    // plays no part. When turning off, a missing date gives "stays on" even for "scheduled". With
    // a date, "unchanged" means it was already set, and a missing change reads as newly set.
    const struct {
        bool kept;
        bool on;
        std::optional<QString> change;
        std::optional<QDateTime> offAt;
        QString lead;
        QString text;
    } cases[] = {
        {true, true, "kept", kOff, "The adult filter stays on.", "The turn-off was cancelled."},
        {true, true, "kept", std::nullopt, "The adult filter stays on.", "The turn-off was cancelled."},
        {true, true, std::nullopt, std::nullopt, "The adult filter stays on.", "No turn-off was waiting."},
        {true, true, "other", kOff, "The adult filter stays on.", "No turn-off was waiting."},
        {true, false, "kept", std::nullopt, "The adult filter is off.", ""},
        {false, false, "unchanged", kOff, "The adult filter is off.", ""},
        {false, true, "scheduled", std::nullopt, "The adult filter stays on.", ""},
        {false, true, "unchanged", kOff, "The turn-off was already set.", turnsOff},
        {false, true, "scheduled", kOff, "The turn-off is set.", turnsOff},
        {false, true, std::nullopt, kOff, "The turn-off is set.", turnsOff},
    };
    for (const auto& c : cases) {
        // Built afresh for each row so that a date or change from the row before can't leak in.
        NVFilterState state;
        state.adult = c.on;
        state.adultOffAt = c.offAt;
        state.change = c.change;
        // The three inputs are printed on failure because many rows share the same lead; "-"
        // stands for no change.
        EXPECT_EQ(state.outcome(NVFilter::adult, c.kept, kNow), (NVFilterOutcome{c.lead, c.text}))
            << c.kept << c.on << c.change.value_or("-").toStdString();
    }
}
