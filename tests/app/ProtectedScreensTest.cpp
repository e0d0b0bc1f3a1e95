// Whether this computer is protected, as every screen that says so tells it:
// Today's To do, the panel's tag, the settings' first page and the
// Protection page agree when the certificate is found untrusted (the engine
// stand-in brings none this computer trusts), after a failed self-test, and
// again once a test passes.
#include "app/SettingsWiring.h"
#include "core/base/Prefs.h"
#include "core/install/Updater.h"
#include "core/l10n/NVText.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "core/shell/AppRouter.h"
#include "gui/design/NVAppearance.h"
#include "gui/kit/NVStateTag.h"
#include "gui/settings/ProtectionSection.h"
#include "gui/settings/SettingsFirstPage.h"
#include "gui/settings/SettingsNavRow.h"
#include "gui/settings/SettingsScreen.h"
#include "gui/settings/SettingsSections.h"
#include "gui/shell/MenuBarHeader.h"
#include "gui/shell/MenuBarPanel.h"
#include "gui/today/TodayDay.h"
#include "gui/today/TodayScreen.h"
#include "support/SelfTestStandIn.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using namespace nv;
using Phase = ProtectionTestDesk::Phase;

namespace {

struct Said {
    bool today = false;
    bool panel = false;
    bool settings = false;
    bool page = false;
    bool operator==(const Said&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Said& s)
{
    return out << "today " << s.today << ", panel " << s.panel << ", settings " << s.settings << ", page " << s.page;
}

Said everyone(bool protectedNow)
{
    return {protectedNow, protectedNow, protectedNow, protectedNow};
}

} // namespace

TEST(ProtectedScreensTest, EveryScreenTellsTheSameOfProtection)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, test::TodayDay::morning);
    // The self-test's checks answer as the test says; what is looked at is the screens.
    std::atomic<bool> blockPageFails = false;
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    ProtectionTestDesk::Backend b;
    b.checks = [&blockPageFails] {
        return blockPageFails ? std::optional(NVProtectionTest::Check::blockPage) : std::nullopt;
    };
    b.allowed = [] { return false; };
    b.report = [](const Engine::Items&) {};
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    b.after = [](int, std::function<void()>) {};
    b.prefs = &prefs;
    ProtectionTestDesk desk(b);
    desk.startDaily(g);

    TodayContent::Desks desks;
    desks.selfTest = &desk;
    TodayScreen today(g, test::idleDoors(), {}, desks);
    today.resize(940, 780);
    today.show();
    MenuBarPanel panel(g, test::idleDoors(), Updater::shared());
    panel.show();
    SettingsSections::resetForTests();
    SettingsWiring::registerSections();
    AppRouter::shared().setSettingsPage(NVSettingsPage::protection);

    SettingsScreen settings(g);
    settings.resize(940, 1000);
    const auto said = [&] {
        QApplication::processEvents();
        panel.redraw();
        Said out;
        const NVNowItem::Kind now = today.content()->nowItem().kind;
        out.today = now != NVNowItem::Kind::protectionOff && now != NVNowItem::Kind::finishProtection;
        out.panel = panel.findChild<MenuBarHeader*>()->tag()->shownText()
            == NVTagState::of(NVTagState::Kind::protected_).word();
        out.settings = SettingsFirstPage::sub(NVSettingsPage::protection, SettingsFirstPage::Facts::of(g), "en",
                                              NVAppearance::Mode::system, QDateTime::currentDateTimeUtc())
            == nv::tr("settings2.on");
        auto* section = qobject_cast<ProtectionSection*>(settings.section("protection"));
        // Before Settings is opened its page tells nothing; it is counted as agreeing.
        out.page = section ? section->statusTitle() == "This computer is protected" : out.settings;
        return out;
    };

    // Before anything looked at the certificate, all is well.
    EXPECT_EQ(said(), everyone(true));
    // Settings checks this computer's trust in the engine's certificate: there is no file to trust.
    settings.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return g.certificateTrusted().has_value() && settings.section("protection"); }, 10000));
    EXPECT_EQ(said(), everyone(false));
    EXPECT_EQ(today.content()->nowItem().kind, NVNowItem::Kind::finishProtection);

    // A passing self-test tells every screen the certificate is trusted after all.
    ASSERT_EQ(test::SelfTestStandIn::settled(desk), Phase::Kind::passed);
    EXPECT_EQ(said(), everyone(true));

    // A failed one turns every screen to "not protected".
    blockPageFails = true;
    ASSERT_EQ(test::SelfTestStandIn::settled(desk), Phase::Kind::failed);
    EXPECT_EQ(said(), everyone(false));
    EXPECT_EQ(today.content()->nowItem().kind, NVNowItem::Kind::protectionOff);

    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    SettingsSections::resetForTests();
}
