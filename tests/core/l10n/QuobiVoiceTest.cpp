/*
 * Checks that QuobiVoice turns a QuobiWords value, a key with typed and possibly nested arguments,
 * into text in a given language or in the voice's own. It also covers equality and hashing of such
 * values and the pure rule that picks the voice's language. The rendering tests depend on the
 * small catalogs loaded in SetUp.
 */
#include "core/l10n/QuobiVoice.h"
#include "core/l10n/NVText.h"
#include "L10nFixture.h"

#include <QSet>

#include <gtest/gtest.h>

using nv::QuobiWords;
using WordsArg = nv::QuobiWords::Arg;

class QuobiVoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Hindi "outer" uses angle brackets and the English one square brackets, so a result
        // shows which language each level was rendered in.
        fixture
            .main(R"({
  "outer": {"localizations": {"en": {"stringUnit": {"value": "[%1$@ / %2$@]"}}, "hi": {"stringUnit": {"value": "<%1$@ / %2$@>"}}}},
  "inner": {"localizations": {"en": {"stringUnit": {"value": "in %1$@"}}, "hi": {"stringUnit": {"value": "अंदर %1$@"}}}},
  "days": {"localizations": {"en": {"variations": {"plural": {
    "one": {"stringUnit": {"value": "%1$lld day"}}, "other": {"stringUnit": {"value": "%1$lld days"}}}}}}},
  "hindiOnly": {"localizations": {"hi": {"stringUnit": {"value": "केवल हिन्दी"}}}}
})")
            .extra(R"({"extraOnly": {"en": "Extra %1$@"}})")
            .languages({"en:ready", "hi:ready"})
            .load();
    }
    nv::test::L10nFixture fixture;
};

TEST_F(QuobiVoiceTest, NestedWordsRenderFirstInTheOuterLanguage)
{
    const QuobiWords inner{"inner", {WordsArg::integer(2)}};
    const QuobiWords outer{"outer", {WordsArg::words(inner), WordsArg::string("x")}};
    // The nested words have no language of their own and take the one asked for outside.
    EXPECT_EQ(nv::QuobiVoice::say(outer, QStringLiteral("hi")), "<अंदर 2 / x>");
    nv::test::L10nFixture::preferred({"en"});
    // With no language given, the voice uses the one it resolves from the preferred list.
    EXPECT_EQ(nv::QuobiVoice::say(outer), "[in 2 / x]");
    EXPECT_EQ(nv::QuobiVoice::say({"days", {WordsArg::integer(1)}}), "1 day");
}

TEST_F(QuobiVoiceTest, KeysMissingInEnglishStillRenderWhereTheyExist)
{
    EXPECT_EQ(nv::QuobiVoice::say({"hindiOnly", {}}, QStringLiteral("hi")), "केवल हिन्दी");
    // tr gives back the key when there is no English text, although Hindi was asked for and has
    // one; say does find it.
    EXPECT_EQ(nv::tr("hindiOnly", nv::inLanguage("hi")), "hindiOnly");
    EXPECT_EQ(nv::QuobiVoice::say({"extraOnly", {WordsArg::string("a")}}, QStringLiteral("en")), "Extra a");
    EXPECT_EQ(nv::QuobiVoice::say({"nobody.knows", {}}, QStringLiteral("en")), "nobody.knows");
}

TEST(QuobiWordsTest, EqualityAndHashingCoverKeyAndArguments)
{
    const QuobiWords a{"k", {WordsArg::integer(1), WordsArg::words({"n", {WordsArg::string("s")}})}};
    const QuobiWords b{"k", {WordsArg::integer(1), WordsArg::words({"n", {WordsArg::string("s")}})}};
    const QuobiWords c{"k", {WordsArg::integer(1), WordsArg::words({"n", {WordsArg::string("t")}})}};
    const QuobiWords d{"k", {WordsArg::string("1")}};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The integer 1 and the text "1" would print alike but are different arguments.
    EXPECT_NE(QuobiWords({"k", {WordsArg::integer(1)}}), d);
    EXPECT_EQ(qHash(a), qHash(b));
    QSet<QuobiWords> set{a, b, c};
    // a and b are equal and take one place; c differs only inside its nested words and takes the
    // other.
    EXPECT_EQ(set.size(), 2);
}

TEST(QuobiVoiceResolveTest, StoredPickThenExactThenBaseCode)
{
    const QStringList ready{"en", "hi", "pt-BR"};
    EXPECT_EQ(nv::QuobiVoice::resolve(QStringLiteral("hi"), {"pt-BR"}, ready), "hi");
    EXPECT_EQ(nv::QuobiVoice::resolve(QStringLiteral("auto"), {"pt-BR"}, ready), "pt-BR");
    // fil is not ready, so the pick is skipped and hi-IN matches by its base. Case counts here,
    // which is why "HI" below ends in English.
    EXPECT_EQ(nv::QuobiVoice::resolve(QStringLiteral("fil"), {"hi-IN"}, ready), "hi");
    EXPECT_EQ(nv::QuobiVoice::resolve(std::nullopt, {"HI", "de"}, ready), "en");
}
