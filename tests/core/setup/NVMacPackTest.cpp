/*
 * Checks how a setup pack is read from JSON and turned into names to show: the apps ticked in
 * advance, and chips of example apps per category. Reading is lenient, so an unusable app or field
 * is dropped without losing the pack. The naming functions then work on the apps' flags and
 * domains, with the short-video domains and the category lists passed in by the test. Those
 * category lists come from presets in JSON, which the last test reads.
 */
#include "core/setup/NVMacPack.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The category "x" is in none of the lists below, so a category found for such an app must come
// from its domains.
NVSetupPack::App app(const char* id, const char* name, QStringList domains)
{
    NVSetupPack::App a;
    a.id = id;
    a.name = name;
    a.category = "x";
    a.domains = std::move(domains);
    return a;
}

NVSetupPack::App ticking(NVSetupPack::App a)
{
    a.preTick = true;
    return a;
}

const QStringList kShorts{"likee.video"};

} // namespace

TEST(NVMacPackTest, PacksAndAppsReadLeniently)
{
    const QJsonObject json{
        {"pack", "p"}, {"status", "live"}, {"format", 2.5},
        {"apps", QJsonArray{QJsonObject{{"id", "a"}, {"name", "A"}, {"category", "social"},
                                        {"domains", QJsonArray{"a.com", "b.com"}},
                                        {"domains_unverified", QJsonArray{"b.com", "sub.a.com"}},
                                        {"surfaces", QJsonArray{"reels", 3}}, {"messenger", 1}},
                            QJsonObject{{"id", "b"}, {"name", 5}, {"category", "social"}},
                            QJsonObject{{"id", "c"}, {"name", "C"}}, 7}}};
    const auto pack = NVSetupPack::fromJson(json);
    ASSERT_TRUE(pack);
    // A format that is not a whole number reads as 1. Of the four apps just the first is kept: the
    // others have a numeric name, no category, or are no object at all.
    EXPECT_EQ(pack->format, 1);
    ASSERT_EQ(pack->apps.size(), 1);
    // An unverified domain is removed only on an exact match: b.com goes, but sub.a.com does not
    // take a.com with it.
    EXPECT_EQ(pack->apps[0].domains, QStringList{"a.com"});
    // One wrong element empties the whole surfaces list, and the number 1 does not count as true
    // for messenger.
    EXPECT_TRUE(pack->apps[0].surfaces.isEmpty());
    EXPECT_FALSE(pack->apps[0].messenger);
    EXPECT_EQ(pack->apps[0].watch, "app");
    EXPECT_FALSE(pack->apps[0].desktopWeb);
    EXPECT_FALSE(NVSetupPack::fromJson({{"pack", "p"}, {"status", "live"}}));
}

TEST(NVMacPackTest, TickedNames)
{
    NVSetupPack::App reels = ticking(app("ig", "Instagram", {"www.instagram.com"}));
    reels.surfaces = {"reels"};
    NVSetupPack::App unknownSurface = ticking(app("lk", "Likee", {"likee.video"}));
    unknownSurface.surfaces = {"stories"};
    NVSetupPack::App tiktok = ticking(app("tt", "TikTok", {"m.tiktok.com"}));
    tiktok.surfaces = {"reels"};
    NVSetupPack::App messenger = ticking(app("msg", "Chat", {"tiktok.com"}));
    messenger.messenger = true;
    NVSetupPack::App noDesktop = ticking(app("nd", "NoDesk", {"tiktok.com"}));
    noDesktop.desktopWeb = false;
    NVSetupPack::App web = ticking(app("w", "Web", {"likee.video"}));
    web.watch = "web";
    NVSetupPack::App neverBlock = ticking(app("n", "Never", {"likee.video"}));
    neverBlock.neverBlockApp = true;

    // Reels is added to the name for Instagram but not for TikTok, which has the same surface.
    // Likee has a surface that is not known here and gets its plain name, its domain being in
    // kShorts. The remaining cases each lack a name for one reason: messenger, no desktop web,
    // watch set to web, never blocked, or not ticked.
    const struct {
        NVSetupPack::App app;
        std::optional<QString> name;
    } cases[] = {{reels, QStringLiteral("Instagram Reels")}, {unknownSurface, QStringLiteral("Likee")},
                 {tiktok, QStringLiteral("TikTok")},          {messenger, std::nullopt},
                 {noDesktop, std::nullopt},                    {web, std::nullopt},
                 {neverBlock, std::nullopt},                   {app("x", "Plain", {"tiktok.com"}), std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(NVMacPack::tickedName(c.app, kShorts), c.name) << c.app.id.toStdString();

    NVSetupPack pack;
    pack.apps = {tiktok, ticking(app("tt2", "TikTok", {"tiktok.com"})), reels};
    // Two apps named TikTok give one entry, at the place of the first, and the pack's order is
    // kept.
    EXPECT_EQ(NVMacPack::ticked(pack, kShorts), QStringList({"TikTok", "Instagram Reels"}));
}

TEST(NVMacPackTest, ChipsFollowTheCategoryOrderWithFourNamesEach)
{
    const NVMacPack::Lists lists{{"social", {"reddit.com", "x.com"}}, {"gaming", {"roblox.com"}}};
    NVSetupPack pack;
    for (int i = 1; i <= 6; ++i)
        pack.apps << app(qPrintable(QString("s%1").arg(i)), qPrintable(QString("Social %1").arg(i)),
                         {QString("s%1.reddit.com").arg(i)});
    // Roblox is put first in the pack, yet its chip comes second, because chips follow the order
    // of the categories passed in.
    pack.apps.prepend(app("g", "Roblox", {"www.roblox.com"}));
    pack.apps << app("youtube", "YouTube", {"reddit.com"}) << app("YouTube", "Cased", {"reddit.com"});
    NVSetupPack::App messenger = app("m", "Messenger", {"x.com"});
    messenger.messenger = true;
    pack.apps << messenger << app("dup", "Social 1", {"x.com"});

    const auto chips = NVMacPack::chips(pack, {"social", "movies", "gaming"}, kShorts, lists);
    // Movies has no domain list and so gets no chip.
    ASSERT_EQ(chips.size(), 2);
    // Four names is the limit, so Social 5 and Social 6 are left out.
    EXPECT_EQ(chips[0], (NVAppChip{"social", {"Social 1", "Social 2", "Social 3", "Social 4"}}));
    EXPECT_EQ(chips[1], (NVAppChip{"gaming", {"Roblox"}}));
    // Subdomains match on whole labels: old.reddit.com belongs to reddit.com, notreddit.com does
    // not.
    EXPECT_EQ(NVMacPack::category(app("a", "A", {"old.reddit.com"}), {"gaming", "social"}, lists), "social");
    EXPECT_FALSE(NVMacPack::category(app("a", "A", {"notreddit.com"}), {"social"}, lists));
}

TEST(NVMacPackTest, TheShippedPresetsGiveDomainListsPerCategory)
{
    const auto& lists = NVMacPack::categoryDomains();
    EXPECT_TRUE(lists.contains("social"));
    EXPECT_FALSE(lists.contains("adult")); // an empty list: no chips
    EXPECT_TRUE(NVMacPack::categoryDomains("not json").isEmpty());
    // The number in the list of "a" costs it the whole entry, and of the two entries for "b" the
    // later one wins.
    EXPECT_EQ(NVMacPack::categoryDomains(R"({"categories": [{"id": "a", "domains": ["x.com", 1]},
                                            {"id": "b", "domains": ["y.com"]}, {"id": "b", "domains": ["z.com"]}]})"),
              (NVMacPack::Lists{{"b", {"z.com"}}}));
}
