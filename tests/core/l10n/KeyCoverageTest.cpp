/*
 * Holds the program's sources to the main catalog: scanKeys collects the literal keys they look
 * up, and missingEnglish keeps those the catalog cannot render in English. The first test runs
 * this over the real source and resource folders, the second over a small made-up tree whose
 * results are known exactly, so a scanner that stops finding keys is noticed. The last checks the
 * shipped tables themselves.
 */
#include "KeyScan.h"
#include "support/TempDir.h"
#include "support/TestFolders.h"

#include <QDir>

#include <algorithm>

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

// The main catalog is the one list of the program's texts: every key the
// sources look up has its English text there, not only in the extra table or
// as a literal beside the lookup.
TEST(KeyCoverageTest, EveryKeyTheSourcesLookUpHasAnEnglishTextInTheMainCatalog)
{
    const L10nTables tables = L10nTables::load(kResources);
    ASSERT_TRUE(tables.main) << "the main catalog does not read";
    const QList<KeyUse> uses = nv::test::scanKeys(kSources);
    // An empty scan, say from a wrong folder, would leave the loop below nothing to report and the
    // test would pass.
    ASSERT_FALSE(uses.isEmpty());
    QStringList keys;
    for (const KeyUse& u : nv::test::missingEnglish(uses, tables)) {
        ADD_FAILURE() << QDir(kSources).relativeFilePath(u.file).toStdString() << ":" << u.line << ": "
                      << u.lookup.toStdString() << "(\"" << u.key.toStdString()
                      << "\") has no English text in resources/Localizable_v3.xcstrings";
        // Each use is reported at its own place, but a key used in three files enters the closing
        // list once.
        if (!keys.contains(u.key))
            keys << u.key;
    }
    if (!keys.isEmpty()) {
        keys.sort();
        ADD_FAILURE() << keys.size() << " keys to add to resources/Localizable_v3.xcstrings: "
                      << keys.join(QStringLiteral(", ")).toStdString();
    }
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
        const QString h = trEn(QStringLiteral("page.inCode"), QStringLiteral("Only in code"));
    )");
    // Both helpers hand their `key` to a lookup, so their calls count, and the choice between two
    // literals gives two uses. Nothing here defines `other` as such a helper, so its key is left
    // out.
    dir.write("src/Helpers.cpp", R"(
QString pageText(const char* key, const char* english)
{
    return trEn(QString::fromLatin1(key), QString::fromUtf8(english));
}
void Page::fill()
{
    const auto said = [&](const QString& key) { return nv::tr(key, inLanguage(language)); };
    m_title->setText(pageText("page.helped", "Helped"));
    m_lead->setText(said(open ? "page.open" : "page.shut"));
    m_note->setText(other("page.notHelped"));
}
    )");
    // A plural "other" form is enough for "page.words" to count as English; "page.lead" has only
    // Hindi and must be reported.
    dir.write("res/Localizable_v3.xcstrings",
              R"({"sourceLanguage": "en", "strings": {
                   "page.title": {"localizations": {"en": {"stringUnit": {"value": "Title"}}}},
                   "page.words": {"localizations": {"en": {"variations": {"plural": {"other": {"stringUnit": {"value": "w"}}}}}}},
                   "page.open": {"localizations": {"en": {"stringUnit": {"value": "Open"}}}},
                   "page.lead": {"localizations": {"hi": {"stringUnit": {"value": "hi only"}}}}}})");
    dir.write("res/Localizable_extra.json", R"({"page.extraOnly": {"en": "Extra"}})");

    // The folder walk promises no file order, and helper calls are appended after a file's direct
    // lookups, so the uses are sorted by file and line. The stable sort keeps "page.open" before
    // "page.shut", which share a line.
    QList<KeyUse> uses = nv::test::scanKeys(dir.filePath("src"));
    std::stable_sort(uses.begin(), uses.end(), [](const KeyUse& a, const KeyUse& b) {
        return std::pair(a.file, a.line) < std::pair(b.file, b.line);
    });
    EXPECT_EQ(keysOf(uses), "trEn through pageText page.helped, tr through said page.open, tr through said page.shut, "
                            "tr page.title, trEn page.lead, QuobiLocale::text page.extraOnly, "
                            "tr page.extraOnly, QuobiWords page.words, trEn page.inCode");
    // Of the nine uses, "page.open", "page.title" and "page.words" have English text, which leaves
    // six, still in sorted order.
    const auto missing = nv::test::missingEnglish(uses, L10nTables::load(dir.filePath("res")));
    // Neither the extra table nor an English literal in the code is the catalog.
    EXPECT_EQ(keysOf(missing), "trEn through pageText page.helped, tr through said page.shut, trEn page.lead, "
                               "QuobiLocale::text page.extraOnly, tr page.extraOnly, trEn page.inCode");
    ASSERT_EQ(missing.size(), 6);
    EXPECT_TRUE(missing.at(0).file.endsWith("src/Helpers.cpp"));
    EXPECT_EQ(missing.at(0).line, 9);
    EXPECT_TRUE(missing.at(2).file.endsWith("src/Page.cpp"));
    EXPECT_EQ(missing.at(2).line, 3);
}

TEST(KeyCoverageTest, TheShippedTablesReadAndOfferEnglish)
{
    const L10nTables tables = L10nTables::load(kResources);
    ASSERT_TRUE(tables.main);
    ASSERT_TRUE(tables.beta);
    ASSERT_TRUE(tables.registry);
    ASSERT_FALSE(tables.registryLanguages().isEmpty());
    // English must be the registry's first entry, not merely present.
    const auto& en = tables.registryLanguages().first();
    EXPECT_EQ(en.code, "en");
    EXPECT_TRUE(en.isReady());
    // Marking another language ready in the registry fails here, so this check has to change along
    // with that step.
    for (const auto& l : tables.registryLanguages()) {
        if (l.code != u"en") {
            EXPECT_FALSE(l.isReady()) << l.code.toStdString() << " has no translation yet";
        }
    }
}
