/*
 * Pins a table built into the program that holds English and Hindi side by side, and what follows
 * while it is empty. A lookup gives no value for a key it lacks, which lets the screen's own
 * English take over.
 */
#include "core/l10n/QuobiExtraStrings.h"
#include "core/l10n/QuobiLocale.h"
#include "L10nFixture.h"

#include <gtest/gtest.h>

namespace QX = nv::QuobiExtraStrings;

TEST(QuobiExtraStringsTest, HindiCodesGetTheHindiTextAndEveryOtherCodeTheEnglish)
{
    const QX::Map map{{"k", QX::Entry{"Hi %1$@", "नमस्ते %1$@"}}};
    const nv::QuobiStrings::Args args{nv::QuobiStrings::Arg::text("x")};
    EXPECT_EQ(QX::text(map, "k", args, "hi"), "नमस्ते x");
    EXPECT_EQ(QX::text(map, "k", args, "hi-IN"), "नमस्ते x");
    // An empty part before the dash is passed over, so this is still Hindi. Capitals are not, so
    // "HI" gets the English.
    EXPECT_EQ(QX::text(map, "k", args, "-hi"), "नमस्ते x");
    EXPECT_EQ(QX::text(map, "k", args, "HI"), "Hi x");
    EXPECT_EQ(QX::text(map, "k", args, "fr"), "Hi x");
    EXPECT_EQ(QX::text(map, "other", args, "hi"), std::nullopt);
}

TEST(QuobiExtraStringsTest, TheBaseMapWinsAKeyBothHold)
{
    const QX::Map merged = QX::merged({{"a", {"base", ""}}}, {{"a", {"more", ""}}, {"b", {"more b", ""}}});
    EXPECT_EQ(merged.value("a").en, "base");
    EXPECT_EQ(merged.value("b").en, "more b");
}

TEST(QuobiExtraStringsTest, WithTheEmptyTableScreensFallToTheirEnglish)
{
    nv::test::L10nFixture fixture;
    fixture.main(R"({"known": {"localizations": {"en": {"stringUnit": {"value": "From the catalog"}}}}})")
        .extra(R"({"extraOnly": {"en": "From the extra file"}})")
        .languages({"en:ready"})
        .load();
    // The rest of the test relies on this: once the table has entries, the cases below need
    // another look.
    EXPECT_TRUE(QX::entries().isEmpty());
    EXPECT_EQ(QX::text("anything", {}, "hi"), std::nullopt);
    // QuobiLocale doesn't ask the extra file, though the fixture fills it for this key: its trEn
    // gives the literal, and its text gives the key.
    EXPECT_EQ(nv::QuobiLocale::trEn("extraOnly", "English"), "English");
    EXPECT_FALSE(nv::QuobiLocale::has("extraOnly"));
    EXPECT_EQ(nv::QuobiLocale::text("extraOnly", {}, "en"), "extraOnly");
    EXPECT_EQ(nv::QuobiLocale::trEn("known", "English"), "From the catalog");
}
