/*
 * Checks the texts shown during setup in English, in German and in a language that has no
 * translations. English wording comes from the code and the built-in table, and the catalog
 * supplies translations on top. A table text is translated only while the catalog's English still
 * equals it, so that a changed table never shows an outdated translation. The plain tests at the
 * end cover the sentences about daily limits and the stopwatch that counts presses up to the
 * install step.
 */
#include "core/l10n/L10nFixture.h"
#include "core/setup/NVLimitsCopy.h"
#include "core/setup/NVSetupBuiltIn.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupStopwatch.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A German catalog that differs from the built-in wording on purpose where
// the table texts must stay untranslated.
class NVSetupCopyTest : public ::testing::Test {
protected:
    // The catalog's English for "common.back" and for the text of level 1 differs from the
    // built-in wording, which lets the tests tell the two sources apart. French is listed as ready
    // but has no entries, so it exercises the fallback.
    void SetUp() override
    {
        fixture
            .main(R"({
  "common.back": {"localizations": {"en": {"stringUnit": {"value": "Go back"}}, "de": {"stringUnit": {"value": "Zurück"}}}},
  "setup.status.installed": {"localizations": {"en": {"stringUnit": {"value": "Norvale is installed."}},
     "de": {"stringUnit": {"value": "Norvale ist installiert. Norvale schützt dich."}}}},
  "setup.s2.place.status_found": {"localizations": {"de": {"stringUnit": {"value": "Gefunden: %1$@."}}}},
  "setup.level.1.name": {"localizations": {"en": {"stringUnit": {"value": "Sometimes"}}, "de": {"stringUnit": {"value": "Manchmal"}}}},
  "setup.level.1.text": {"localizations": {"en": {"stringUnit": {"value": "Other words"}}, "de": {"stringUnit": {"value": "Andere Worte"}}}},
  "setup.level.0.name": {"localizations": {"en": {"stringUnit": {"value": "Rarely"}}, "de": {"stringUnit": {"value": "Selten"}}}},
  "setup.level.5.name": {"localizations": {"en": {"stringUnit": {"value": "Can't stop"}}, "de": {"stringUnit": {"value": "Kann nicht aufhören"}}}},
  "setup.level.4.text": {"localizations": {"en": {"stringUnit": {"value": "Always blocked"}}, "de": {"stringUnit": {"value": "Immer gesperrt"}}}},
  "setup.s3.slider.spoken": {"localizations": {"de": {"stringUnit": {"value": "Stufe %1$@ von %2$@: %3$@, %4$@"}}}},
  "setup.s3.slider.spoken_free": {"localizations": {"de": {"stringUnit": {"value": "Stufe %1$@ von %2$@: %3$@"}}}},
  "setup.category.yt_ig.fixed_text": {"localizations": {"de": {"stringUnit": {"value": "%1$@ Min. am Tag"}}}},
  "setup.category.always_blocked": {"localizations": {"en": {"stringUnit": {"value": "Always blocked"}}, "de": {"stringUnit": {"value": "Immer gesperrt"}}}}
})")
            .languages({"en:ready", "de:ready", "fr:ready"})
            .load();
    }
    // The choice is made through a static call and not kept in the fixture, so a test picks its
    // language before it asks for a text.
    void pick(const char* code) { QuobiLocale::setChoice(QString::fromLatin1(code), false); }

    test::L10nFixture fixture;
    const NVSetupTable& table = NVSetupBuiltIn::table();
};

} // namespace

TEST_F(NVSetupCopyTest, EnglishComesFromTheCodeAndMissingTranslationsFallBackToIt)
{
    pick("en");
    EXPECT_EQ(NVSetupCopy::back(), "Back");
    EXPECT_EQ(NVSetupCopy::installedStatus("Norvale"), "Norvale is installed. You're protected.");
    EXPECT_EQ(NVSetupCopy::found("Bavaria"), "Found: Bavaria.");
    pick("fr");
    EXPECT_EQ(NVSetupCopy::back(), "Back");
    EXPECT_EQ(NVSetupCopy::found("Bavaria"), "Found: Bavaria.");
    EXPECT_EQ(NVSetupCopy::installingStatus("Norvale Test"), "Installing Norvale Test with your answers.");
    pick("de");
    EXPECT_EQ(NVSetupCopy::back(), "Zurück");
    EXPECT_EQ(NVSetupCopy::found("Bayern"), "Gefunden: Bayern.");
    EXPECT_EQ(NVSetupCopy::installedStatus("Norvale"), "Norvale ist installiert. Norvale schützt dich.");
    // The German text has the product name written out twice and no placeholder; both places take
    // the name that is passed in.
    EXPECT_EQ(NVSetupCopy::installedStatus("Norvale Test"), "Norvale Test ist installiert. Norvale Test schützt dich.");
}

TEST_F(NVSetupCopyTest, TableTextsAreTranslatedOnlyWhileTheyMatchTheCatalog)
{
    pick("de");
    // The table's name for level 1 equals the catalog's English, "Sometimes", so the translation
    // is used.
    EXPECT_EQ(NVSetupCopy::levelName(table, 1), "Manchmal");
    EXPECT_EQ(NVSetupCopy::rule(table, 1), "15 minutes a day, in 5-minute opens"); // the catalog says "Other words"
    // Levels outside the range go to the nearest end: -1 reads as level 0 and 9 as level 5.
    EXPECT_EQ(NVSetupCopy::levelName(table, -1), "Selten");
    EXPECT_EQ(NVSetupCopy::levelName(table, 9), "Kann nicht aufhören");
    // Level 4 is spoken without a rule, through the template with three placeholders. Its name has
    // no catalog entry and stays English inside the German sentence.
    EXPECT_EQ(NVSetupCopy::spokenValue(table, 4), "Stufe 4 von 5: Hours a day");
    // Each part is looked up by itself: the name is translated, but the rule stays English because
    // its catalog text no longer matches.
    EXPECT_EQ(NVSetupCopy::spokenValue(table, 1), "Stufe 1 von 5: Manchmal, 15 minutes a day, in 5-minute opens");
    // The minutes passed in matter only for yt-ig. Shorts is blocked whatever the number, and a
    // category without a fixed value gives an empty string.
    EXPECT_EQ(NVSetupCopy::fixedValue(table, "yt-ig", 20), "20 Min. am Tag");
    EXPECT_EQ(NVSetupCopy::fixedValue(table, "shorts", 20), "Immer gesperrt");
    EXPECT_EQ(NVSetupCopy::fixedValue(table, "social", 20), "");
    pick("en");
    EXPECT_EQ(NVSetupCopy::levelName(table, 1), "Sometimes");
    EXPECT_EQ(NVSetupCopy::spokenValue(table, 1), table.spokenValue(1));
    EXPECT_EQ(NVSetupCopy::fixedValue(table, "yt-ig", 20), "20 min a day");
}

TEST(NVLimitsCopyTest, SentencesNameTheSiteAndTheWait)
{
    EXPECT_EQ(NVLimitsCopy::stays("yt", 10), "YouTube stays at 10 min a day.");
    EXPECT_EQ(NVLimitsCopy::stays("ig", 5), "Instagram stays at 5 min a day.");
    // Any site other than "ig" used here, including "both" and the empty string, is named YouTube.
    EXPECT_EQ(NVLimitsCopy::lowered("both", 5), "YouTube is now 5 min a day on all your devices.");
    EXPECT_EQ(NVLimitsCopy::raising("ig", 15, QStringLiteral("Friday 3 May (in 3 days)"), 10),
              "Instagram goes up to 15 min on Friday 3 May (in 3 days). Until then it stays at 10 min.");
    // Without a date the sentence gives the random wait instead of a day.
    EXPECT_EQ(NVLimitsCopy::raising("yt", 15, std::nullopt, 10),
              "YouTube goes up to 15 min after a random 3 to 4 days. Until then it stays at 10 min.");
    EXPECT_EQ(NVLimitsCopy::lower("", 5), "Lower YouTube to 5 min now");
    EXPECT_EQ(NVLimitsCopy::raise("ig", 15), "Raise Instagram to 15 min in 3 to 4 days");
    EXPECT_EQ(NVLimitsCopy::waiting(15, std::nullopt, 10), "Going up to 15 min after a random 3 to 4 days. Until then 10 min.");
    // The numbers are put in as they come: -1 is neither raised to 0 nor left out.
    EXPECT_EQ(NVLimitsCopy::waiting(15, QStringLiteral("Monday 5 May (tomorrow)"), -1),
              "Going up to 15 min on Monday 5 May (tomorrow). Until then -1 min.");
    EXPECT_EQ(NVLimitsCopy::choiceSpoken("ig", 15), "Instagram, 15 minutes a day");
}

TEST(NVSetupStopwatchTest, TheFirstStartAndTheFirstArrivalWin)
{
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    NVSetupStopwatch w;
    w.presses = 7;
    // Reaching the install step is recorded even before a start, with the 7 presses made so far,
    // and it does not set startedAt.
    w.reachInstall(t0); // before any start
    EXPECT_EQ(w.pressesToInstall, 7);
    EXPECT_FALSE(w.startedAt);
    w.start(t0);
    w.start(t0.addSecs(60));
    w.presses += 2;
    w.reachInstall(t0.addSecs(90));
    // The second start and the second arrival change nothing, so both times stay t0 and
    // pressesToInstall stays 7. Starting does not reset presses either, which go on from 7 to 9.
    EXPECT_EQ(w, (NVSetupStopwatch{t0, 9, t0, 7}));
}
