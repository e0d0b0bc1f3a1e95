#include "core/base/FileRead.h"
#include "core/base/Resources.h"
#include "core/l10n/L10nTables.h"

#include "L10nFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using nv::L10nTables;

namespace {

QByteArray catalogSaying(const char* text)
{
    return QByteArray(R"({"sourceLanguage": "en", "strings": {"k": {"localizations": {"en": {"stringUnit": {"value": ")")
           + text + R"("}}}}}})";
}

QString mainText(const L10nTables& tables)
{
    const auto* loc = tables.main ? tables.main->localization(QStringLiteral("k"), QStringLiteral("en")) : nullptr;
    return loc && loc->stringUnit ? loc->stringUnit->value : QStringLiteral("<none>");
}

} // namespace

// The packed copy speaks only for the source it was packed from: a catalog
// edited after the build reads as edited, and a damaged or foreign packed
// file changes nothing.
TEST(L10nTablesTest, ThePackedCatalogSpeaksOnlyForItsOwnSource)
{
    const QByteArray before = catalogSaying("before");
    const QByteArray after = catalogSaying("after");
    ASSERT_TRUE(L10nTables::unpackCatalog(L10nTables::packCatalog(before), before));
    EXPECT_FALSE(L10nTables::unpackCatalog(L10nTables::packCatalog(before), after));
    EXPECT_TRUE(L10nTables::packCatalog("not a catalog").isEmpty());

    struct Case {
        const char* what;
        QByteArray packed;
        const char* expected;
    };
    const Case cases[] = {
        {"packed from this source", L10nTables::packCatalog(after), "after"},
        {"packed before an edit", L10nTables::packCatalog(before), "after"},
        {"cut short", L10nTables::packCatalog(after).chopped(3), "after"},
        {"not ours", "garbage", "after"},
    };
    for (const Case& c : cases) {
        nv::test::L10nFixture fixture;
        fixture.file(L10nTables::kMainCatalog, after).file(L10nTables::kPackedCatalog, c.packed);
        EXPECT_EQ(mainText(L10nTables::load(fixture.path())), c.expected) << c.what;
    }

    // No source, no catalog: the packed file never stands in for it.
    nv::test::L10nFixture alone;
    alone.file(L10nTables::kPackedCatalog, L10nTables::packCatalog(after));
    EXPECT_FALSE(L10nTables::load(alone.path()).main);
}

// The build packs the catalog it ships beside the program, so a start reads no JSON.
TEST(L10nTablesTest, TheBuildsPackedCatalogMatchesTheShippedOne)
{
    const QString folder = nv::Resources::folder();
    const auto read = [&folder](const char* name) {
        return nv::FileRead::capped(folder + u'/' + QLatin1String(name), L10nTables::kMaxFileBytes);
    };
    const auto source = read(L10nTables::kMainCatalog);
    const auto packed = read(L10nTables::kPackedCatalog);
    ASSERT_TRUE(source);
    ASSERT_TRUE(packed) << "no packed catalog in " << folder.toStdString();
    const auto catalog = L10nTables::unpackCatalog(*packed, *source);
    ASSERT_TRUE(catalog);
    EXPECT_GT(catalog->size(), 100);
}
