/*
 * Pins which table answers for a key and how its placeholders and plural form are filled. The
 * catalogue comes first, the extra file answers for keys that have no English there, and then trEn
 * falls to its literal and tr to the key itself. The fixture tests work on small made-up tables;
 * the last test reads the shipped texts.
 */
#include "core/l10n/NVText.h"
#include "core/l10n/NVExtraStrings.h"
#include "core/l10n/QuobiLocale.h"
#include "L10nFixture.h"

#include <gtest/gtest.h>

using nv::inLanguage;
using nv::tr;
using nv::trEn;

// The keys differ in what is known about them. "hollow" has an English entry without a text,
// "hindiOnly" has English only in the extra table, and "extra.hiOnly" has no English anywhere.
// Changing one of them changes which step of the lookup a test reaches.
class NVTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables are set first and load() closes the chain. "fil" is listed without being
        // ready and is named in the beta list, which makes it a beta language.
        fixture
            .main(R"({
  "both": {"localizations": {"en": {"stringUnit": {"value": "Hello"}}, "hi": {"stringUnit": {"value": "नमस्ते"}}}},
  "count": {"localizations": {"en": {"variations": {"plural": {
    "one": {"stringUnit": {"value": "%1$@ site"}},
    "other": {"stringUnit": {"value": "%1$@ sites"}}}}}}},
  "hollow": {"localizations": {"en": {}}},
  "hindiOnly": {"localizations": {"hi": {"stringUnit": {"value": "केवल"}}}},
  "beta": {"localizations": {"en": {"stringUnit": {"value": "Beta English"}}, "fil": {"stringUnit": {"value": "Beta Filipino"}}}}
})")
            .beta(R"(["fil"])", "{}")
            .extra(R"({
  "extra.both": {"en": "Extra %1$@", "hi": "अतिरिक्त %1$@"},
  "extra.hiOnly": {"hi": "सिर्फ़"},
  "hollow": {"en": "from extra"},
  "hindiOnly": {"en": "extra English"}
})")
            .languages({"en:ready", "hi:ready", "fil"})
            .load();
    }

    // The test framework builds a new object of this class for each test, so every test gets its
    // own fixture.
    nv::test::L10nFixture fixture;
};

TEST_F(NVTextTest, TrRendersTheCatalogInTheGivenLanguage)
{
    EXPECT_EQ(tr("both", inLanguage("hi")), "नमस्ते");
    // A regional code finds its base language, and a language with no text of its own gets the
    // English.
    EXPECT_EQ(tr("both", inLanguage("hi-IN")), "नमस्ते");
    EXPECT_EQ(tr("both", inLanguage("de")), "Hello");
    EXPECT_EQ(tr("nothing.knows.this", inLanguage("hi")), "nothing.knows.this");
    // The default language is NVLanguage::current (the preferred "en-GB").
    EXPECT_EQ(tr("both"), "Hello");
}

TEST_F(NVTextTest, TheExtraTableAnswersForKeysTheCatalogLacksInEnglish)
{
    EXPECT_EQ(tr("extra.both", "x", inLanguage("hi")), "अतिरिक्त x");
    EXPECT_EQ(tr("extra.both", "x", inLanguage("fr")), "Extra x");
    // French has no text here and there is no English to fall back on, so the key shows, though
    // Hindi has one.
    EXPECT_EQ(tr("extra.hiOnly", inLanguage("fr")), "extra.hiOnly");
    EXPECT_EQ(tr("extra.hiOnly", inLanguage("hi")), "सिर्फ़");
    // Known in English but not renderable: the key, never the extra table.
    EXPECT_EQ(tr("hollow", inLanguage("fr")), "hollow");
    // The catalog has no English for it, so the extra file answers.
    EXPECT_EQ(tr("hindiOnly", inLanguage("hi")), "extra English");
}

TEST_F(NVTextTest, TrEnUsesItsLiteralOnlyWhenNoTableKnowsTheKeyInEnglish)
{
    // The literal's own placeholders are filled like a catalogue text's.
    EXPECT_EQ(trEn("unknown.key", "Literal %1$@", "x"), "Literal x");
    EXPECT_EQ(trEn("both", "Literal"), "Hello");
    EXPECT_EQ(trEn("extra.both", "Literal %1$@", "x"), "Extra x");
    // A Hindi text alone doesn't make the key known in English, so the literal is used.
    EXPECT_EQ(trEn("extra.hiOnly", "Literal"), "Literal");
    EXPECT_EQ(trEn("hindiOnly", "Literal"), "extra English");
    // The empty English entry still counts as known: the literal is passed over and the key shows.
    EXPECT_EQ(trEn("hollow", "Literal"), "hollow");
}

TEST_F(NVTextTest, OnlySignedWholeNumbersCountForPlurals)
{
    EXPECT_EQ(tr("count", 1), "1 site");
    EXPECT_EQ(tr("count", 3), "3 sites");
    // qint64 is long long and 1L is long, two separate types in C++ even where both have 64 bits,
    // so each is tried.
    EXPECT_EQ(tr("count", qint64(1)), "1 site");
    EXPECT_EQ(tr("count", 1L), "1 site");
    // Not numbers: the text form fills the placeholder, the plural is "other".
    EXPECT_EQ(tr("count", 1.0), "1.0 sites");
    EXPECT_EQ(tr("count", 2.5), "2.5 sites");
    // Unsigned and short values are whole numbers too, yet they go in as text. A caller that wants
    // the singular has to pass an int, a long or a qint64.
    EXPECT_EQ(tr("count", 1u), "1 sites");
    EXPECT_EQ(tr("count", short(1)), "1 sites");
    EXPECT_EQ(tr("count", QStringLiteral("1")), "1 sites");
    // A bool converts to int in C++ by itself; here it must stay a word and not be counted as 1.
    EXPECT_EQ(tr("count", true), "true sites");
}

TEST_F(NVTextTest, ABetaPickShowsInTrEnWhileTrStaysWithTheReadyLanguage)
{
    nv::QuobiLocale::setChoice(QStringLiteral("fil"), false);
    // The beta text shows through trEn alone. tr keeps to the ready languages, of which English is
    // the one that has this key.
    EXPECT_EQ(trEn("beta", "Literal"), "Beta Filipino");
    EXPECT_EQ(tr("beta"), "Beta English");
    EXPECT_EQ(nv::QuobiLocale::trEn("beta", "Literal"), "Beta Filipino");
}

TEST_F(NVTextTest, FloatTextLooksLikeTheUsualNumberText)
{
    // A whole value keeps one decimal so that it reads as a fraction type, but a large one goes to
    // exponent form without it.
    EXPECT_EQ(nv::NVText::floatText(3), "3.0");
    EXPECT_EQ(nv::NVText::floatText(0.1), "0.1");
    EXPECT_EQ(nv::NVText::floatText(-2.5), "-2.5");
    EXPECT_EQ(nv::NVText::floatText(1e20), "1e+20");
}

TEST(NVExtraStringsTest, AnythingButObjectsOfTextsEmptiesTheTable)
{
    EXPECT_EQ(nv::NVExtraStrings::parse(R"({"k": {"en": "a", "hi": "b"}})").value("k").value("hi"), "b");
    // The last sample holds a good entry beside a bad one: a single fault empties the whole table,
    // not just its own entry.
    const char* faults[] = {"", "[]", "{", R"({"k": "a"})", R"({"k": {"en": 1}})",
                            R"({"ok": {"en": "a"}, "bad": {"en": null}})"};
    for (const char* json : faults)
        EXPECT_TRUE(nv::NVExtraStrings::parse(json).isEmpty()) << json;
}

// The shipped texts that carry a count take it as decimal digits in a text
// argument and read as one English sentence for every count; the three whose
// count is often 1 keep a singular form of their own, chosen by the number.
TEST(NVTextShippedTest, CountsGoInAsTextAndReadAsTheirEnglish)
{
    // Comes before the first lookup, as this test reads the shipped texts and not a fixture's
    // tables.
    nv::L10nTables::reset();
    const struct {
        const char* key;
        QStringList args;
        QString english;
    } asText[] = {
        {"wallet.aboutMinutes", {"25"}, "About 25 minutes of opening"},
        {"receipt.open", {"15"}, "15 minutes open"},
        {"notice.monthText2", {"\u20B91,200", "40"}, "\u20B91,200 spent, 40 minutes opened"},
        {"mac.help.messageHint", {"10", "4000"}, "10 to 4000 characters."},
        {"mac.days.afterGoodH", {"3"}, "After 3 good days in a row"},
        {"mac.days.afterGoodT", {"10"},
         "The next day, from 04:00 until midnight, YouTube and Instagram each get 10 more minutes."},
        {"mac.days.afterHardH", {"2"}, "After 2 hard days in a row"},
        {"mac.days.afterHardT", {"5"},
         "The next day, from 04:00 until midnight, is one step stricter: YouTube and Instagram each get 5 minutes "
         "less, never below 5. If one of them is already at 5 minutes, door 1 (\u201C3 min now\u201D) is closed that "
         "day."},
    };
    for (const auto& c : asText) {
        nv::QuobiStrings::Args args;
        for (const QString& a : c.args)
            args << nv::QuobiStrings::Arg::text(a);
        EXPECT_EQ(nv::NVText::text(QString::fromLatin1(c.key), args, QStringLiteral("en")), c.english) << c.key;
        // One text for every count: no form of its own for a count of 1.
        nv::QuobiStrings::Args asNumber = args, asDigits = args;
        // Only the last argument is swapped, so each case above must keep its count in last place:
        // in "notice.monthText2" that is the 40, not the sum of money.
        asNumber.back() = nv::QuobiStrings::Arg::number(1);
        asDigits.back() = nv::QuobiStrings::Arg::text(QStringLiteral("1"));
        // Equal texts show that a real number 1 picks no singular form in these entries.
        EXPECT_EQ(nv::NVText::text(QString::fromLatin1(c.key), asNumber, QStringLiteral("en")),
                  nv::NVText::text(QString::fromLatin1(c.key), asDigits, QStringLiteral("en")))
            << c.key;
    }

    const struct {
        const char* key;
        QString one, two;
    } singular[] = {
        {"toast.stillOpen", "YouTube still has 1 free minute.", "YouTube still has 2 free minutes."},
        {"mac.prog.focus.eyebrow", "0\u2013100 \u00B7 last day", "0\u2013100 \u00B7 last 2 days"},
        {"mac.weekly.refusedSpoken", "1 time; it did not play", "2 times; none of them played"},
    };
    for (const auto& c : singular) {
        // This entry takes the app's name before the count; the other two take the count alone.
        const bool named = QString::fromLatin1(c.key) == QStringLiteral("toast.stillOpen");
        // The count is a signed whole number here, as one passed as text would always get the
        // plural form.
        const auto say = [&](qint64 n) {
            return named ? tr(QString::fromLatin1(c.key), QStringLiteral("YouTube"), n) : tr(QString::fromLatin1(c.key), n);
        };
        EXPECT_EQ(say(1), c.one) << c.key;
        EXPECT_EQ(say(2), c.two) << c.key;
    }
}
