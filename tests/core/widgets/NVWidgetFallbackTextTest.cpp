/*
 * Checks how a widget text is chosen by language and how widget families map to raw strings and
 * sizes. A language comes from the user's preferred list, a table is decoded from JSON, and a key
 * is then looked up in that table; a lookup given no table reads the shipped texts.
 */
#include "core/widgets/NVWidgetFallbackText.h"
#include "core/widgets/NVWidgetFamily.h"

#include <gtest/gtest.h>

using namespace nv;
namespace F = NVWidgetFallbackText;

TEST(NVWidgetFallbackTextTest, LanguageFromTheFirstPreferredOnly)
{
    // Case is ignored and a hyphen ends the language part, so "hi-IN" and "HI" both give "hi". An
    // underscore does not split, so "hi_IN" falls to "en", while the empty part before the hyphen
    // in "-hi" is passed over.
    const QList<QPair<QStringList, QString>> cases{
        {{"hi-IN", "en-GB"}, "hi"}, {{"HI"}, "hi"},      {{"en-IN", "hi"}, "en"},
        {{}, "en"},                 {{"hi_IN"}, "en"},   {{"-hi"}, "hi"},
    };
    for (const auto& [preferred, expected] : cases)
        EXPECT_EQ(F::language(preferred), expected) << preferred.join(',').toStdString();
}

TEST(NVWidgetFallbackTextTest, LookupFallsBackToTheTablesEnglishThenTheCallers)
{
    const F::Table table = F::decode(R"({"only.hi": {"hi": "केवल"}, "only.en": {"en": "Only"}, "both": {"en": "Both", "hi": "दोनों"}})");
    // The fallback never turns to Hindi for an English reader: with no English entry the caller's
    // text is used.
    EXPECT_EQ(F::text("only.hi", "caller", "en", table), "caller");
    EXPECT_EQ(F::text("only.en", "caller", "hi", table), "Only");
    EXPECT_EQ(F::text("both", "caller", "hi", table), "दोनों");
    EXPECT_EQ(F::text("missing", "caller", "hi", table), "caller");
    // One number among the texts, or an array, empties the whole table.
    EXPECT_TRUE(F::decode(R"({"a": {"en": "A"}, "b": {"en": 5}})").isEmpty());
    EXPECT_TRUE(F::decode(R"([{"en": "A"}])").isEmpty());
    EXPECT_TRUE(F::decode(R"({"a": 3})").isEmpty());
    // The shipped file has the card's texts in both languages.
    EXPECT_EQ(F::text("widget2.noReading", "caller", "en"), "Your progress shows here soon.");
    EXPECT_NE(F::text("widget2.noReading", "caller", "hi"), "Your progress shows here soon.");
}

TEST(NVWidgetFallbackTextTest, FamilyRawValuesAndSizes)
{
    EXPECT_EQ(NVWidgetFamilies::rawValue(NVWidgetFamily::extraLarge), "extra-large");
    EXPECT_EQ(NVWidgetFamilies::fromRaw("extra-large"), NVWidgetFamily::extraLarge);
    // Raw strings must match exactly, so the enumerator's own spelling and a capital letter are
    // both refused.
    for (const char* bad : {"extraLarge", "", "Small"})
        EXPECT_EQ(NVWidgetFamilies::fromRaw(bad), std::nullopt) << bad;
    for (const NVWidgetFamily f : NVWidgetFamilies::allCases())
        EXPECT_EQ(NVWidgetFamilies::fromRaw(NVWidgetFamilies::rawValue(f)), f);
    EXPECT_EQ(NVWidgetFamilies::size(NVWidgetFamily::extraLarge), QSizeF(692, 324));
    EXPECT_EQ(NVWidgetFamilies::size(NVWidgetFamily::medium), QSizeF(364, 170));
}
