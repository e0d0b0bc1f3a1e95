// Whether this computer is protected, as each screen that says so tells it,
// each by its own rule: the panel's tag and the settings' first page while the
// engine answers without a health alarm, Today's To do from the health report
// and the install's open certificate question, the Protection page from a
// fresh passing report and Settings' own certificate check. None of them says
// protected after a failed self-test, from the first moment of the next start
// too, until a test passes.
#include "app/SettingsWiring.h"
#include "core/base/Prefs.h"
#include "core/install/Updater.h"
#include "core/l10n/NVText.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "core/shell/AppRouter.h"
#include "gui/design/AppFonts.h"
#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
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
#include "support/GuardStore.h"
#include "support/Screens.h"
#include "support/SelfTestStandIn.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <utility>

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

// A self-test whose block-page check fails while `fails` says so.
ProtectionTestDesk::Backend selfTest(Prefs& prefs, const std::atomic<bool>& fails)
{
    ProtectionTestDesk::Backend b;
    b.checks = [&fails] { return fails ? std::optional(NVProtectionTest::Check::blockPage) : std::nullopt; };
    b.allowed = [] { return false; };
    b.report = [](const Engine::Items&) {};
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    b.after = [](int, std::function<void()>) {};
    b.prefs = &prefs;
    return b;
}

// The screens of one run of the program over one store.
struct ProgramRun {
    GuardState& g;
    ProtectionTestDesk desk;
    TodayScreen today;
    MenuBarPanel panel;
    std::unique_ptr<SettingsScreen> settings;

    ProgramRun(GuardState& state, ProtectionTestDesk::Backend b)
        : g(state), desk(std::move(b)), today(g, test::idleDoors(), {}, desks(&desk)),
          panel(g, test::idleDoors(), Updater::shared())
    {
        desk.startDaily(g);
        today.resize(940, 780);
        today.show();
        panel.show();
    }
    static TodayContent::Desks desks(ProtectionTestDesk* desk)
    {
        TodayContent::Desks d;
        d.selfTest = desk;
        return d;
    }
    Said said()
    {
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
        auto* section = settings ? qobject_cast<ProtectionSection*>(settings->section("protection")) : nullptr;
        out.page = section && section->statusTitle() == "This computer is protected";
        return out;
    }
};

} // namespace

TEST(ProtectedScreensTest, EachScreenByItsOwnRuleAndNoneAfterAFailedSelfTestAcrossAStart)
{
    test::guard::Store s;
    test::writeDay(s, test::TodayDay::morning);
    test::TempDir dir;
    const QString prefsFile = dir.filePath("prefs.json");
    std::atomic<bool> blockPageFails = false;
    SettingsSections::resetForTests();
    SettingsWiring::registerSections();
    AppRouter::shared().setSettingsPage(NVSettingsPage::protection);
    {
        Prefs prefs(prefsFile);
        ProgramRun run(*s.store, selfTest(prefs, blockPageFails));
        EXPECT_EQ(run.said(), (Said{true, true, true, false}));

        // Settings looks at this computer's trust in the engine's certificate, and the
        // stand-in brings none: its page needs attention; the other screens keep their rules.
        run.settings = std::make_unique<SettingsScreen>(run.g);
        run.settings->resize(940, 1000);
        run.settings->show();
        ASSERT_TRUE(nv::test::waitUntil([&] { return run.g.certificateTrusted().has_value() && run.settings->section("protection"); },
                                        10000));
        EXPECT_EQ(run.said(), (Said{true, true, true, false}));

        // A failed self-test: no screen says protected.
        blockPageFails = true;
        ASSERT_EQ(test::SelfTestStandIn::settled(run.desk), Phase::Kind::failed);
        EXPECT_EQ(run.said(), (Said{false, false, false, false}));
        EXPECT_EQ(run.today.content()->nowItem().kind, NVNowItem::Kind::protectionOff);
    }

    // Started again over the same preferences: the failure stands from the first moment.
    Prefs prefs(prefsFile);
    GuardState& g = s.make();
    g.refresh();
    ProgramRun run(g, selfTest(prefs, blockPageFails));
    EXPECT_EQ(run.desk.phase().kind, Phase::Kind::failed);
    EXPECT_EQ(run.desk.phase().check, NVProtectionTest::Check::blockPage);
    EXPECT_EQ(run.said(), (Said{false, false, false, false}));
    EXPECT_EQ(run.today.content()->nowItem().kind, NVNowItem::Kind::protectionOff);
    // Pictures of screens made now, at the default text size and at twice it.
    AppFonts::registerAll();
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    for (const auto& [size, name] : {std::pair(DynamicTypeSize::large, "100"), std::pair(DynamicTypeSize::accessibility2, "200")}) {
        {
            TodayScreen today(g, test::idleDoors(), {}, ProgramRun::desks(&run.desk));
            nvRoot(&today, size);
            today.resize(940, 780);
            today.show();
            QTest::qWait(50);
            EXPECT_EQ(today.content()->nowItem().kind, NVNowItem::Kind::protectionOff) << name;
            today.resize(940, today.content()->height() + 40);
            QTest::qWait(20);
            EXPECT_FALSE(test::saveScreen(&today, QStringLiteral("today-failed-test-restarted-") + name).isEmpty());
        }
        NVAppearance::shared().setTextSize(size);
        MenuBarPanel panel(g, test::idleDoors(), Updater::shared());
        panel.show();
        QTest::qWait(50);
        EXPECT_EQ(panel.findChild<MenuBarHeader*>()->tag()->shownText(), NVTagState::of(NVTagState::Kind::protectionOff).word())
            << name;
        EXPECT_FALSE(test::saveScreen(&panel, QStringLiteral("panel-failed-test-restarted-") + name).isEmpty());
        NVAppearance::shared().setTextSize(before);
    }

    // Today's Fix it runs the test again while the engine answers without an alarm; a pass
    // ends the kept failure.
    blockPageFails = false;
    auto* fix = run.today.findChild<QAbstractButton*>("nv.today.nowButton");
    ASSERT_TRUE(fix);
    fix->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return run.desk.phase().kind == Phase::Kind::passed; }, 10000));
    EXPECT_EQ(run.said(), (Said{true, true, true, false}));
    EXPECT_FALSE(prefs.contains(ProtectionTestDesk::kLastFailedKey));

    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    SettingsSections::resetForTests();
}
