/*
 * Checks how a key, a language and arguments become a text, from the smallest step up. The first
 * tests call the pure steps directly: plural category, choice of form, placeholder filling and the
 * list of languages to try. The render tests then run all of these together on a main and a beta
 * catalog that the fixture loads before each test. A missing text must come back as nullopt or
 * nullptr, so that it can be told from an empty one.
 */
#include "core/l10n/QuobiStrings.h"
#include "L10nFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace QS = nv::QuobiStrings;
using QS::Arg;

namespace {

// Makes arguments that are all text. Even "3" stays a text here and gives plural choice no count
// to work with.
QS::Args texts(std::initializer_list<const char*> list)
{
    QS::Args args;
    for (const char* t : list)
        args << Arg::text(QString::fromUtf8(t));
    return args;
}

} // namespace

TEST(QuobiStringsTest, PluralCategoriesFollowEachLanguagesRule)
{
    struct Case {
        const char* language;
        qint64 count;
        const char* category;
    };
    // The sign is ignored, so -1 is "one" in English, and the smallest qint64 must get through
    // although its magnitude does not fit the type. Filipino goes by the last digit: 4, 6 and 9
    // give "other", as in 14 and 26. Arabic goes by the last two digits from 3 on: 103 ends in 03
    // and is "few", 111 ends in 11 and is "many", while 100 to 102 are "other". "--fr" still finds
    // the base fr.
    const Case cases[] = {
        {"en", 0, "other"}, {"en", 1, "one"}, {"en", -1, "one"}, {"en", 2, "other"},
        {"pt-BR", 0, "one"}, {"hi", 0, "one"}, {"fr", 1, "one"}, {"fr", 2, "other"},
        {"ja", 1, "other"}, {"id", 1, "other"},
        {"fil", 4, "other"}, {"fil", 6, "other"}, {"fil", 9, "other"}, {"fil", 14, "other"},
        {"fil", 26, "other"}, {"fil", 0, "one"}, {"fil", 1, "one"}, {"fil", 10, "one"},
        {"fil", 11, "one"}, {"fil", 21, "one"},
        {"ar", 0, "zero"}, {"ar", 1, "one"}, {"ar", 2, "two"}, {"ar", 3, "few"}, {"ar", 10, "few"},
        {"ar", 11, "many"}, {"ar", 99, "many"}, {"ar", 100, "other"}, {"ar", 101, "other"},
        {"ar", 102, "other"}, {"ar", 103, "few"}, {"ar", 111, "many"},
        // Exact, case-sensitive bases: capitals fall to the default rule.
        {"FR", 0, "other"}, {"--fr", 0, "one"}, {"", 1, "one"},
        {"en", std::numeric_limits<qint64>::min(), "other"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QS::pluralCategory(QString::fromUtf8(c.language), c.count), c.category)
            << c.language << " " << c.count;
}

TEST(QuobiStringsTest, FormFallsBackToOtherThenToNothing)
{
    const QS::PluralForms oneOther{{"one", QS::Form{QS::StringUnit{"1"}}}, {"other", QS::Form{QS::StringUnit{"n"}}}};
    // Arabic 2 asks for "two", which is not there, so "other" is taken.
    EXPECT_EQ(QS::form(oneOther, "ar", 2)->stringUnit->value, "n");
    EXPECT_EQ(QS::form(oneOther, "en", 1)->stringUnit->value, "1");
    // Without a count no category is worked out and "other" is taken directly.
    EXPECT_EQ(QS::form(oneOther, "en", std::nullopt)->stringUnit->value, "n");
    const QS::PluralForms fewOnly{{"few", QS::Form{QS::StringUnit{"f"}}}};
    EXPECT_EQ(QS::form(fewOnly, "ar", 2), nullptr);
    EXPECT_EQ(QS::form(fewOnly, "ar", 3)->stringUnit->value, "f");
}

TEST(QuobiStringsTest, FillReplacesOnlyRealPlaceholders)
{
    struct Case {
        const char* templ;
        QS::Args args;
        const char* expected;
    };
    // Positions start at 1, and one that is 0, past the arguments or too big for a number leaves
    // the placeholder as written. Only ASCII digits count, but a leading zero is fine: %012$@ is
    // argument 12. The text is read once from left to right, so in "%%1$@" the pair %% becomes %
    // first and "1$@" is plain text. For the same reason an argument that contains "%1$@" is
    // inserted untouched. In "%1$ldd" the placeholder ends at ld and the last d is text, which
    // gives "ad".
    const Case cases[] = {
        {"%1$@ of %2$@", texts({"3", "10"}), "3 of 10"},
        {"%1$@ of %2$@", texts({"3"}), "3 of %2$@"},
        {"%1$d %1$ld %1$lld %1$@", {Arg::number(7)}, "7 7 7 7"},
        {"%2$@ before %1$@", texts({"a", "b"}), "b before a"},
        {"100%%", {}, "100%"},
        {"%%1$@", texts({"x"}), "%1$@"},
        {"%0$@ %3$@", texts({"a", "b"}), "%0$@ %3$@"},
        {"%@ %d %1$s %1$f", texts({"a"}), "%@ %d %1$s %1$f"},
        {"%\u0661$@", texts({"a"}), "%\u0661$@"},
        {"%99999999999999999999$@", texts({"a"}), "%99999999999999999999$@"},
        {"%1$@!", texts({"%1$@ and %%"}), "%1$@ and %%!"},
        {"%1$@ / %2$@", {Arg::number(1234567), Arg::number(-5)}, "1234567 / -5"},
        {"no placeholders", texts({"a"}), "no placeholders"},
        {"%1$lld%", {Arg::number(5)}, "5%"},
        // Malformed and unknown ones stay as written; scanning goes on after them.
        {"%1$", texts({"a"}), "%1$"},
        {"%1$lx %1$l@ %1$ %$@ %1", texts({"a"}), "%1$lx %1$l@ %1$ %$@ %1"},
        {"%1$ldd %1$llld", texts({"a"}), "ad %1$llld"},
        {"%1$%1$@ %%%", texts({"a"}), "%1$a %%"},
        {"%1$@%2$@%%%1$d", texts({"a", "b"}), "ab%a"},
        {"%12$@ %012$@ %1$@ %13$@", texts({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}), "l l a %13$@"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QS::fill(QString::fromUtf8(c.templ), c.args), QString::fromUtf8(c.expected)) << c.templ;
}

TEST(QuobiStringsTest, FillLeavesATextWithABrokenSurrogatePairAsWritten)
{
    // A lone high surrogate at the end stops all filling, even of the valid %1$@ and %% before it.
    // The complete pair in the second text is filled as usual.
    const QString broken = QStringLiteral("%1$@ 100%% ") + QChar(0xD800);
    EXPECT_EQ(QS::fill(broken, texts({"a"})), broken);
    EXPECT_EQ(QS::fill(QStringLiteral("%1$@ 100%% \U0001F600"), texts({"a"})), QStringLiteral("a 100% \U0001F600"));
}

TEST(QuobiStringsTest, CandidatesKeepEveryStep)
{
    // The order is the full code, its base if there is a region or script, then English. Nothing
    // removes repeats, so "en" is listed twice. Middle steps are skipped: zh-Hant-TW goes straight
    // to zh and does not try zh-Hant.
    EXPECT_EQ(QS::candidates("en"), QStringList({"en", "en"}));
    EXPECT_EQ(QS::candidates("pt-BR"), QStringList({"pt-BR", "pt", "en"}));
    EXPECT_EQ(QS::candidates("fil"), QStringList({"fil", "en"}));
    EXPECT_EQ(QS::candidates("zh-Hant-TW"), QStringList({"zh-Hant-TW", "zh", "en"}));
}

// Loads one catalog whose keys each hold a different shape of localization: plain, plural, with
// substitutions, or with parts left out on purpose. A test names the key with the shape it needs.
class QuobiStringsRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Arabic "items" has no "many" form, and each Arabic text names its category so that a
        // wrong choice shows in the result. "betaOnly" has English text in the beta catalog alone,
        // which must never be shown.
        fixture
            .main(R"({
  "items": {"localizations": {
    "en": {"variations": {"plural": {
      "one": {"stringUnit": {"value": "%1$lld item"}},
      "other": {"stringUnit": {"value": "%1$lld items"}}}}},
    "ar": {"variations": {"plural": {
      "zero": {"stringUnit": {"value": "ar-zero %1$lld"}},
      "one": {"stringUnit": {"value": "ar-one %1$lld"}},
      "two": {"stringUnit": {"value": "ar-two %1$lld"}},
      "few": {"stringUnit": {"value": "ar-few %1$lld"}},
      "other": {"stringUnit": {"value": "ar-other %1$lld"}}}}},
    "fr": {"variations": {"plural": {
      "one": {"stringUnit": {"value": "%1$lld élément"}},
      "other": {"stringUnit": {"value": "%1$lld éléments"}}}}}}},
  "left": {"localizations": {"en": {
    "stringUnit": {"value": "%1$@: %#@minutes@ left, 100%%"},
    "substitutions": {"minutes": {"argNum": 2, "variations": {"plural": {
      "one": {"stringUnit": {"value": "%arg minute"}},
      "other": {"stringUnit": {"value": "%arg minutes"}}}}}}}}},
  "pluralSub": {"localizations": {"en": {
    "variations": {"plural": {
      "one": {"stringUnit": {"value": "%1$lld site, %#@mins@"}},
      "other": {"stringUnit": {"value": "%1$lld sites, %#@mins@"}}}},
    "substitutions": {"mins": {"argNum": 2, "variations": {"plural": {
      "one": {"stringUnit": {"value": "%arg minute each"}},
      "other": {"stringUnit": {"value": "%arg minutes each"}}}}}}}}},
  "bare": {"localizations": {"en": {
    "stringUnit": {"value": "[%#@gone@] [%#@absent@] %arg %d"},
    "substitutions": {
      "gone": {"argNum": 1},
      "unused": {"argNum": 1, "variations": {"plural": {"other": {"stringUnit": {"value": "x"}}}}},
      "absent": {"argNum": 9, "variations": {"plural": {
        "one": {"stringUnit": {"value": "one %arg"}},
        "other": {"stringUnit": {"value": "other %arg"}}}}}}}}},
  "both": {"localizations": {"en": {
    "stringUnit": {"value": "plain"},
    "variations": {"plural": {"other": {"stringUnit": {"value": "plural"}}}}}}},
  "empty": {"localizations": {"en": {}}},
  "noOther": {"localizations": {"en": {"variations": {"plural": {"one": {"stringUnit": {"value": "just one"}}}}}}},
  "pt": {"localizations": {"pt": {"variations": {"plural": {
    "one": {"stringUnit": {"value": "pt-one"}},
    "other": {"stringUnit": {"value": "pt-other"}}}}}}},
  "betaToo": {"localizations": {"en": {"stringUnit": {"value": "English"}}}}
})")
            .beta(R"(["fil"])", R"({
  "betaToo": {"localizations": {"fil": {"stringUnit": {"value": "Filipino"}}}},
  "betaOnly": {"localizations": {"en": {"stringUnit": {"value": "never"}}}}
})")
            .load();
    }

    // Keeps the optional, so a test can tell "nothing to show" from an empty text.
    static std::optional<QString> render(const char* key, const char* language, QS::Args args = {})
    {
        return QS::render(QString::fromUtf8(key), QString::fromUtf8(language), args);
    }

    nv::test::L10nFixture fixture;
};

TEST_F(QuobiStringsRenderTest, PluralVariantsFollowTheLanguage)
{
    const qint64 counts[] = {0, 1, 2, 5};
    const char* english[] = {"0 items", "1 item", "2 items", "5 items"};
    const char* arabic[] = {"ar-zero 0", "ar-one 1", "ar-two 2", "ar-few 5"};
    const char* french[] = {"0 élément", "1 élément", "2 éléments", "5 éléments"};
    // The same four counts run through three rules. 0 is "other" in English, "zero" in Arabic and
    // "one" in French, and fr-CA reaches the fr texts through its base code.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(render("items", "en", {Arg::number(counts[i])}), QString::fromUtf8(english[i]));
        EXPECT_EQ(render("items", "ar", {Arg::number(counts[i])}), QString::fromUtf8(arabic[i]));
        EXPECT_EQ(render("items", "fr-CA", {Arg::number(counts[i])}), QString::fromUtf8(french[i]));
    }
    // A text before the number does not hide it from plural choice.
    EXPECT_EQ(render("items", "en", {Arg::text("x"), Arg::number(1)}), "x item");
    // Without any number the "other" variant is taken.
    EXPECT_EQ(render("items", "en", {Arg::text("1")}), "1 items");
    // Arabic 100 is "other".
    EXPECT_EQ(render("items", "ar", {Arg::number(100)}), "ar-other 100");
}

TEST_F(QuobiStringsRenderTest, SubstitutionsExpandInsideTheText)
{
    // "%#@minutes@" is replaced by the plural form chosen from argument 2, where "%arg" stands for
    // that argument's number. With 25 the form is "other", which gives "25 minutes". The
    // placeholder %1$@ and the %% around it are filled too.
    EXPECT_EQ(render("left", "en", {Arg::text("YouTube"), Arg::number(1)}), "YouTube: 1 minute left, 100%");
    EXPECT_EQ(render("left", "en", {Arg::text("YouTube"), Arg::number(25)}), "YouTube: 25 minutes left, 100%");
    // A substitution inside a plural variant: each counts its own argument.
    EXPECT_EQ(render("pluralSub", "en", {Arg::number(1), Arg::number(30)}), "1 site, 30 minutes each");
    // The outer form follows argument 1 and the inner one argument 2: 3 gives "sites" while 1
    // gives "minute".
    EXPECT_EQ(render("pluralSub", "en", {Arg::number(3), Arg::number(1)}), "3 sites, 1 minute each");
    // A text where the count should be: no count, "other", and "%arg" is 0.
    EXPECT_EQ(render("left", "en", {Arg::text("a"), Arg::text("b")}), "a: 0 minutes left, 100%");
    // No variations gives an empty text; a position past the arguments has no
    // count; "%arg" and "%d" outside a variant stay as written.
    EXPECT_EQ(render("bare", "en", {Arg::number(1)}), "[] [other 0] %arg %d");
}

TEST_F(QuobiStringsRenderTest, LanguageFallsThroughMainThenBetaCandidates)
{
    // The beta Filipino text comes before the English fallback of the main catalog.
    EXPECT_EQ(render("betaToo", "fil"), "Filipino");
    EXPECT_EQ(render("betaToo", "fr"), "English");
    EXPECT_EQ(render("betaOnly", "en"), std::nullopt);
    // English text in the beta catalog is not used as a fallback, even for a beta language.
    EXPECT_EQ(render("betaOnly", "fil"), std::nullopt);
    // Portuguese text, Portuguese rule: 0 is "one".
    EXPECT_EQ(render("pt", "pt-BR", {Arg::number(0)}), "pt-one");
    // The fallback runs from a region to its base and on to English, and never from English to
    // some other language that has the key.
    EXPECT_EQ(render("pt", "en"), std::nullopt);
    EXPECT_EQ(render("missing", "en"), std::nullopt);
}

TEST_F(QuobiStringsRenderTest, OddLocalizationsRenderWhatTheyCan)
{
    // A plain text wins over plural variations in the same localization, whatever the count.
    EXPECT_EQ(render("both", "en", {Arg::number(3)}), "plain");
    EXPECT_EQ(render("empty", "en"), std::nullopt);
    EXPECT_EQ(render("noOther", "en", {Arg::number(1)}), "just one");
    // 2 needs "other", which this key lacks. The "one" text would be wrong for it, so nothing is
    // rendered.
    EXPECT_EQ(render("noOther", "en", {Arg::number(2)}), std::nullopt);
}

TEST_F(QuobiStringsRenderTest, HasAsksTheMainCatalogForExactlyThatCode)
{
    // has() does no fallback of any kind: case counts, pt does not answer for pt-BR, and a text
    // found only in the beta catalog is not reported.
    EXPECT_TRUE(QS::has("items", "en"));
    EXPECT_FALSE(QS::has("items", "EN"));
    EXPECT_FALSE(QS::has("pt", "pt-BR"));
    EXPECT_FALSE(QS::has("betaToo", "fil"));
}
