/*
 * Pins how the language registry is read and which languages a user can pick. Parsing is all or
 * nothing, so one faulty record leaves no registry. A language is available when it is ready, or
 * when the beta catalogue lists it and the registry knows it; country suggestions are held to the
 * same set.
 */
#include "core/l10n/QuobiLanguages.h"
#include "L10nFixture.h"

#include <gtest/gtest.h>

namespace QL = nv::QuobiLanguages;

namespace {

// Keeps the list's order, so the comparisons below check order as well as content.
QStringList codes(const QList<QL::Language>& list)
{
    QStringList out;
    for (const auto& l : list)
        out << l.code;
    return out;
}

} // namespace

TEST(QuobiLanguagesTest, ReadsEveryFieldOfARecord)
{
    // Fills the optional fields too and adds an unknown one, "extra", which must not make the
    // record fail.
    const auto registry = QL::parse(R"({"languages": [
      {"code": "ar", "name": "Arabic", "native": "العربية", "script": "arab", "dir": "rtl", "tier": 3,
       "status": "soon", "plurals": ["zero", "other"], "stores": {"play": "ar"}, "fonts": {"body": "Noto"},
       "why": "later", "extra": true}],
      "skip": [{"code": "xx", "why": "no one asked"}]})");
    ASSERT_TRUE(registry);
    const QL::Language& ar = registry->languages.at(0);
    EXPECT_EQ(ar.native, "العربية");
    EXPECT_TRUE(ar.isRightToLeft());
    EXPECT_FALSE(ar.isReady());
    EXPECT_EQ(ar.tier, 3);
    EXPECT_EQ(ar.plurals, QStringList({"zero", "other"}));
    EXPECT_EQ(ar.stores->play, "ar");
    // Only "play" is given, so the other store stays without a value instead of an empty text.
    EXPECT_FALSE(ar.stores->apple);
    EXPECT_EQ(ar.fonts->body, "Noto");
    EXPECT_EQ(ar.why, "later");
    EXPECT_EQ(registry->skip->at(0).why, "no one asked");
}

TEST(QuobiLanguagesTest, AStructuralFaultEmptiesTheRegistry)
{
    // Holds the required fields and nothing more. The faults below each change one thing about it,
    // such as a missing "plurals", a tier written as text or a tier of 1.5.
    const QByteArray good = R"({"code":"en","name":"E","native":"E","script":"latn","dir":"ltr","tier":1,"status":"ready","plurals":["one"]})";
    // The good record must pass alone, or the failures below would prove nothing about the faults.
    EXPECT_TRUE(QL::parse("{\"languages\":[" + good + "]}"));
    const char* faults[] = {
        R"({"code":"en","name":"E","native":"E","script":"latn","dir":"ltr","tier":1,"status":"ready"})",
        R"({"code":"en","name":"E","native":"E","script":"latn","dir":"ltr","tier":"1","status":"ready","plurals":[]})",
        R"({"code":"en","name":"E","native":"E","script":"latn","dir":"ltr","tier":1.5,"status":"ready","plurals":[]})",
        R"({"code":"en","native":"E","script":"latn","dir":"ltr","tier":1,"status":"ready","plurals":[]})",
        R"({"code":"en","name":"E","native":"E","script":"latn","dir":"ltr","tier":1,"status":"ready","plurals":[1]})",
        R"({"code":"en","name":"E","native":"E","script":"latn","dir":"ltr","tier":1,"status":"ready","plurals":[],"stores":[]})",
        R"({"code":"en","name":"E","native":"E","script":"latn","dir":"ltr","tier":1,"status":"ready","plurals":[],"fonts":{"body":2}})",
        R"({"code":"en","name":"E","native":"E","script":"latn","dir":"ltr","tier":1,"status":"ready","plurals":[],"why":false})",
    };
    // The bad record stands behind a good one, which shows that the good one isn't kept either.
    for (const char* bad : faults)
        EXPECT_FALSE(QL::parse("{\"languages\":[" + good + "," + bad + "]}")) << bad;
    EXPECT_FALSE(QL::parse(R"({"languages": {}})"));
    // A skipped language needs its reason: without "why" the whole registry is refused, though the
    // languages are in order.
    EXPECT_FALSE(QL::parse("{\"languages\":[" + good + "],\"skip\":[{\"code\":\"x\"}]}"));
}

TEST(QuobiLanguagesTest, BetaLanguagesFollowTheBetaCatalogsList)
{
    nv::test::L10nFixture fixture;
    fixture.languages({"en:ready", "hi:ready", "fil", "ar", "ja"})
        .beta(R"(["ja", "hi", "xx", "fil"])", "{}")
        .load();
    EXPECT_EQ(codes(QL::ready()), QStringList({"en", "hi"}));
    // The order is the beta list's and not the registry's, where "fil" comes before "ja". "hi"
    // drops out because it is ready, and "xx" because the registry has no record of it.
    EXPECT_EQ(codes(QL::beta()), QStringList({"ja", "fil"}));
    EXPECT_TRUE(QL::isAvailable("hi"));
    EXPECT_TRUE(QL::isAvailable("fil"));
    EXPECT_FALSE(QL::isBeta("hi"));
    EXPECT_FALSE(QL::isAvailable("ar"));
    EXPECT_FALSE(QL::isAvailable("xx"));
    EXPECT_FALSE(QL::isAvailable("auto"));
    // Codes are compared with their case, so "EN" is not "en".
    EXPECT_FALSE(QL::isAvailable("EN"));
    // Being known and being available differ: "ar" has a record but is neither ready nor beta.
    ASSERT_TRUE(QL::language("ar"));
    EXPECT_EQ(QL::language("ar")->status, "soon");
    EXPECT_FALSE(QL::language("xx"));
}

TEST(QuobiLanguagesTest, MissingFilesLeaveNoLanguages)
{
    nv::test::L10nFixture fixture;
    fixture.languages({"en:ready", "fil"}).load();
    EXPECT_EQ(codes(QL::ready()), QStringList{"en"});
    // "fil" is in the registry, but with no beta catalogue there is nothing to make it a beta
    // language.
    EXPECT_TRUE(QL::beta().isEmpty());

    nv::test::L10nFixture empty;
    empty.load();
    EXPECT_TRUE(QL::ready().isEmpty());
    EXPECT_FALSE(QL::isAvailable("en"));
}

TEST(QuobiLanguagesTest, CountriesSuggestAvailableLanguages)
{
    nv::test::L10nFixture fixture;
    fixture.languages({"en:ready", "hi:ready", "pt-BR"}).beta(R"(["pt-BR"])", "{}").load();
    // Pins the size of the country table, so adding or dropping a country has to be done here too.
    EXPECT_EQ(QL::countryLanguage().size(), 26);
    // The country code is accepted in either case.
    EXPECT_EQ(QL::suggested(QStringLiteral("br")), "pt-BR");
    EXPECT_EQ(QL::suggested(QStringLiteral("IN")), "hi");
    EXPECT_EQ(QL::suggested(QStringLiteral("FR")), std::nullopt);
    EXPECT_EQ(QL::suggested(QStringLiteral("GB")), std::nullopt);
    // No country gives no suggestion, the same answer as for a country without one.
    EXPECT_EQ(QL::suggested(std::nullopt), std::nullopt);
}
