/*
 * Checks how a language code is cut to its base, how the language in use is picked, how a key
 * becomes text, and how a price group is read from JSON. The picking rule is tested with its
 * inputs passed in, then once through the stored preference and the loaded registry. Tests that
 * load tables change process-wide state, which the L10nFixture resets when it is destroyed.
 */
#include "core/kit/V3Group.h"
#include "core/kit/V3Language.h"
#include "core/kit/V3Words.h"

#include "core/l10n/L10nFixture.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace nv {
namespace {

using Arg = QuobiStrings::Arg;

TEST(V3LanguageTest, BaseCodes)
{
    // The base is the first non-empty part between "-" or "_", in lower case, so "_fr" gives "fr".
    // A code with no such part comes back as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"pt-BR", "pt"}, {"zh_Hant_TW", "zh"}, {"HI", "hi"}, {"", ""}, {"-", "-"}, {"en-", "en"}, {"_fr", "fr"},
    };
    for (const auto& [code, base] : cases)
        EXPECT_EQ(V3Language::base(QString::fromUtf8(code)), QString::fromUtf8(base)) << code;
}

TEST(V3LanguageTest, ResolvesTheStoredPickThenThePreferredLanguagesThenEnglish)
{
    const QSet<QString> enHi{QStringLiteral("en"), QStringLiteral("hi")};
    const QSet<QString> en{QStringLiteral("en")};
    using L = QStringList;
    // A stored pick wins only if its base is ready. In the third row "hi" is not ready and neither
    // is "fr", so English is left; "auto" goes straight to the preferred list, where "hi-IN" is
    // the first ready one.
    const struct {
        std::optional<QString> stored;
        QStringList preferred;
        QSet<QString> ready;
        const char* expected;
    } cases[] = {
        {QStringLiteral("HI"), {}, enHi, "hi"},
        {QStringLiteral("auto"), L{QStringLiteral("fr-FR"), QStringLiteral("hi-IN")}, enHi, "hi"},
        {QStringLiteral("hi"), L{QStringLiteral("fr-FR")}, en, "en"},
        {std::nullopt, {}, enHi, "en"},
        {std::nullopt, L{QStringLiteral("HI_in")}, enHi, "hi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(V3Language::resolve(c.stored, c.preferred, c.ready), QLatin1String(c.expected));
}

TEST(V3LanguageTest, ReadyCodesComeFromTheRegistryOrDefaultToEnglishAndHindi)
{
    {
        // The inner scope ends this fixture, and with it the stored "fr-CA", before the next one
        // is built. A spec without ":ready" is written as "soon", which keeps "hi" out of the set.
        test::L10nFixture fixture;
        fixture.languages({QStringLiteral("en:ready"), QStringLiteral("fr:ready"), QStringLiteral("hi")}).load();
        EXPECT_EQ(V3Language::ready(), (QSet<QString>{QStringLiteral("en"), QStringLiteral("fr")}));
        Prefs::shared().setText(QStringLiteral("nv.language"), QStringLiteral("fr-CA"));
        EXPECT_EQ(V3Language::resolveNow(), QStringLiteral("fr"));
    }
    // Both languages are "soon" here, so none is ready and the default pair is returned.
    test::L10nFixture fixture;
    fixture.languages({QStringLiteral("en"), QStringLiteral("hi")}).load();
    EXPECT_EQ(V3Language::ready(), (QSet<QString>{QStringLiteral("en"), QStringLiteral("hi")}));
}

TEST(V3WordsTest, CatalogFirstThenTheSecondTableByExactCandidatesThenTheKey)
{
    test::L10nFixture fixture;
    fixture
        .main(R"({"deep.clockM":{"localizations":{"en":{"stringUnit":{"state":"translated","value":"%1$@ min"}}}}})")
        .extra(R"({"deep.clockM":{"en":"extra %1$@"},
                   "v3.only":{"pt":"texto %1$@","en":"text %1$@"}})")
        .load();
    const Arg five = Arg::text(QStringLiteral("5"));
    // The main catalog's English beats the second table even for Hindi, which has no text in
    // either.
    EXPECT_EQ(V3Words{QStringLiteral("hi")}.t(QStringLiteral("deep.clockM"), {five}), QStringLiteral("5 min"));
    EXPECT_EQ(V3Words{QStringLiteral("pt-BR")}.t(QStringLiteral("v3.only"), {five}), QStringLiteral("texto 5"));
    // The second table matches codes exactly: "pt-BR" reaches "pt", but the underscore and the
    // capitals do not, and both fall to English.
    EXPECT_EQ(V3Words{QStringLiteral("pt_BR")}.t(QStringLiteral("v3.only"), {five}), QStringLiteral("text 5"));
    EXPECT_EQ(V3Words{QStringLiteral("PT")}.t(QStringLiteral("v3.only"), {five}), QStringLiteral("text 5"));
    EXPECT_EQ(V3Words{QStringLiteral("en")}.t(QStringLiteral("no.such"), {five}), QStringLiteral("no.such"));
}

std::optional<V3Group> group(const char* json)
{
    return V3Group::fromJson(QJsonDocument::fromJson(json).object());
}

TEST(V3GroupTest, ReadsAPriceGroupLeniently)
{
    const auto inr = group(R"({"currency":"inr","symbol":"₹","id":"g1","decimals":"2","country":"IN"})");
    ASSERT_TRUE(inr);
    EXPECT_EQ(*inr, (V3Group{QStringLiteral("g1"), QStringLiteral("inr"), 2, QStringLiteral("₹"), QStringLiteral("IN")}));
    // Fractions are cut, not rounded; a number too large for an integer, or text that is not a
    // number, gives 0.
    EXPECT_EQ(group(R"({"currency":"USD","symbol":"$","decimals":2.9})")->decimals, 2);
    EXPECT_EQ(group(R"({"currency":"USD","symbol":"$","decimals":1e300})")->decimals, 0);
    EXPECT_EQ(group(R"({"currency":"USD","symbol":"$","decimals":"x"})")->decimals, 0);
    EXPECT_EQ(group(R"({"currency":"USD","symbol":"$"})")->id, QString());
    EXPECT_FALSE(group(R"({"currency":"USD","symbol":"$"})")->country);
    EXPECT_FALSE(group(R"({"currency":"USD"})"));
    EXPECT_FALSE(group(R"({"currency":"USD","symbol":""})"));
    EXPECT_FALSE(group(R"({"symbol":"$"})"));
}

} // namespace
} // namespace nv
