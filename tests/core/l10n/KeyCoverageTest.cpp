#include "KeyScan.h"
#include "support/TempDir.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

using nv::L10nTables;
using nv::test::KeyUse;

namespace {

std::string keysOf(const QList<KeyUse>& uses)
{
    QStringList keys;
    for (const KeyUse& u : uses)
        keys << u.lookup + u' ' + u.key;
    return keys.join(QStringLiteral(", ")).toStdString();
}

const QString kSources = nv::TestFolders::source(QStringLiteral("src"));
const QString kResources = nv::TestFolders::source(QStringLiteral("resources"));

} // namespace

TEST(KeyCoverageTest, EveryKeyTheSourcesLookUpHasAnEnglishText)
{
    const L10nTables tables = L10nTables::load(kResources);
    ASSERT_TRUE(tables.main) << "the main catalog does not read";
    const QList<KeyUse> uses = nv::test::scanKeys(kSources);
    ASSERT_FALSE(uses.isEmpty());
    for (const KeyUse& u : nv::test::missingEnglish(uses, tables))
        ADD_FAILURE() << u.file.toStdString() << ":" << u.line << ": " << u.lookup.toStdString() << "(\""
                      << u.key.toStdString() << "\") has no English text in resources/";
}

TEST(KeyCoverageTest, TheCheckCatchesAKeyWithoutAText)
{
    nv::test::TempDir dir;
    dir.write("src/Page.cpp", R"(
        const QString a = nv::tr("page.title");
        const QString b = trEn(QStringLiteral("page.lead"), "Lead %1$@", name);
        const QString c = QuobiLocale::text(u"page.extraOnly"_s, {}, lang);
        const QString d = tr("page.extraOnly", 3);
        const QuobiWords w{"page.words", {}};
        const QString e = tr("spend.reason." + code);     // built at run time
        const QString f = QObject::tr("Open");            // not a key
        const QString g = str("page.notALookup");
    )");
    dir.write("res/Localizable_v3.xcstrings",
              R"({"sourceLanguage": "en", "strings": {
                   "page.title": {"localizations": {"en": {"stringUnit": {"value": "Title"}}}},
                   "page.words": {"localizations": {"en": {"variations": {"plural": {"other": {"stringUnit": {"value": "w"}}}}}}},
                   "page.lead": {"localizations": {"hi": {"stringUnit": {"value": "hi only"}}}}}})");
    dir.write("res/Localizable_extra.json", R"({"page.extraOnly": {"en": "Extra"}})");

    const QList<KeyUse> uses = nv::test::scanKeys(dir.filePath("src"));
    EXPECT_EQ(keysOf(uses), "tr page.title, trEn page.lead, QuobiLocale::text page.extraOnly, "
                            "tr page.extraOnly, QuobiWords page.words");
    const auto missing = nv::test::missingEnglish(uses, L10nTables::load(dir.filePath("res")));
    EXPECT_EQ(keysOf(missing), "trEn page.lead, QuobiLocale::text page.extraOnly");
    ASSERT_EQ(missing.size(), 2);
    EXPECT_EQ(missing.at(0).line, 3);
}

TEST(KeyCoverageTest, TheShippedTablesReadAndOfferEnglish)
{
    const L10nTables tables = L10nTables::load(kResources);
    ASSERT_TRUE(tables.main);
    ASSERT_TRUE(tables.beta);
    ASSERT_TRUE(tables.registry);
    ASSERT_FALSE(tables.registryLanguages().isEmpty());
    const auto& en = tables.registryLanguages().first();
    EXPECT_EQ(en.code, "en");
    EXPECT_TRUE(en.isReady());
    for (const auto& l : tables.registryLanguages()) {
        if (l.code != u"en") {
            EXPECT_FALSE(l.isReady()) << l.code.toStdString() << " has no translation yet";
        }
    }
}
