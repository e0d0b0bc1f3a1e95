#include "core/l10n/StringCatalog.h"

#include <gtest/gtest.h>

using nv::QuobiStrings::parseCatalog;

TEST(StringCatalogTest, ReadsEveryMemberOfTheFormat)
{
    const auto catalog = parseCatalog(QByteArray(R"({
      "sourceLanguage": "en", "version": "1.0", "languages": ["fil"],
      "strings": {
        "k": {"comment": "ignored", "localizations": {
          "en": {"stringUnit": {"state": "translated", "value": "text"},
                 "variations": {"plural": {"one": {"stringUnit": {"value": "1"}}, "other": {}},
                                "device": {"mac": 1}},
                 "substitutions": {"n": {"argNum": 2, "formatSpecifier": "lld",
                                         "variations": {"plural": {"other": {"stringUnit": {"value": "%arg"}}}}}}}}},
        "bare": {},
        "nulls": {"localizations": {"en": {"stringUnit": null, "variations": null}}}
      }})"));
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->sourceLanguage, "en");
    EXPECT_EQ(catalog->languages, QStringList{"fil"});
    const auto* loc = catalog->localization("k", "en");
    ASSERT_TRUE(loc);
    EXPECT_EQ(loc->stringUnit->value, "text");
    EXPECT_EQ(loc->variations->plural->value("one").stringUnit->value, "1");
    EXPECT_FALSE(loc->variations->plural->value("other").stringUnit);
    EXPECT_EQ(loc->substitutions->value("n").argNum, 2);
    EXPECT_FALSE(catalog->strings.value("bare").localizations);
    EXPECT_FALSE(catalog->localization("nulls", "en")->stringUnit);
    EXPECT_EQ(catalog->localization("k", "fr"), nullptr);
}

TEST(StringCatalogTest, OneStructuralFaultDropsTheWholeFile)
{
    const char* faults[] = {
        "",
        "not json",
        "[]",
        R"({"strings": {}})",
        R"({"sourceLanguage": 1, "strings": {}})",
        R"({"sourceLanguage": "en"})",
        R"({"sourceLanguage": "en", "strings": []})",
        R"({"sourceLanguage": "en", "strings": {}, "languages": "fil"})",
        R"({"sourceLanguage": "en", "strings": {}, "languages": ["fil", 2]})",
        R"({"sourceLanguage": "en", "strings": {"k": "text"}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": []}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": "x"}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"stringUnit": {}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"stringUnit": {"value": 3}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"variations": {"plural": []}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"variations": {"plural": {"one": 1}}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"substitutions": {"s": {}}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"substitutions": {"s": {"argNum": "1"}}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"substitutions": {"s": {"argNum": 1.5}}}}}}})",
        R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"substitutions": {"s": {"argNum": 1e300}}}}}}})",
        // One bad entry among good ones still spoils the file.
        R"({"sourceLanguage": "en", "strings": {"a": {}, "b": {"localizations": {"en": {"stringUnit": {"value": "ok"}}}}, "c": 0}})",
    };
    for (const char* json : faults)
        EXPECT_FALSE(parseCatalog(QByteArray(json))) << json;
}
