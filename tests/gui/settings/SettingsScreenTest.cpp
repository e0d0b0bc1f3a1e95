#include "gui/settings/SettingsScreen.h"

#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiLocale.h"
#include "core/shell/AppRouter.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScreen.h"
#include "gui/settings/CategoryLimitsSection.h"
#include "core/setupdesks/SetupSim.h"
#include "gui/settings/SettingsNavRow.h"
#include "gui/settings/SettingsPageHeader.h"
#include "gui/settings/SettingsSections.h"
#include "gui/settings/SettingsSheet.h"
#include "support/GuardStore.h"
#include "support/Screens.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;
using P = NVSettingsPage;

namespace {

QString titleOf(P page)
{
    return QuobiLocale::text(NVSettingsPages::titleKey(page), {}, QuobiLocale::current());
}

struct Window {
    test::guard::Store store;
    QWidget window;
    SettingsScreen* screen = nullptr;

    Window()
    {
        AppRouter::shared().resetForTests();
        SettingsSections::resetForTests();
        SettingsSections::registerBuiltIn();
        store.install();
        store.make();
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new SettingsScreen(*store.store, &window);
        layout->addWidget(screen);
        nvRoot(&window);
        window.resize(900, 760);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~Window() { AppRouter::shared().resetForTests(); }

    SettingsPageHeader* header() const { return screen->pageWidget()->findChild<SettingsPageHeader*>(); }
    SettingsNavRow* rowTo(P page) const
    {
        for (auto* row : screen->pageWidget()->findChildren<SettingsNavRow*>())
            if (row->leadsTo() == page)
                return row;
        return nullptr;
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void key(int k) { QTest::keyClick(focused() ? focused() : &window, Qt::Key(k)); }
    // Tab until a widget holds the focus; false when it never comes.
    bool tabTo(QWidget* target)
    {
        for (int i = 0; i < 30 && focused() != target; ++i)
            key(Qt::Key_Tab);
        return focused() == target;
    }
};

} // namespace

TEST(SettingsScreenTest, TheMouseReachesEveryPageAndEachHeaderLeadsBack)
{
    Window w;
    ASSERT_EQ(w.screen->shownPage(), P::root);
    for (P page : NVSettingsPages::firstPageRows()) {
        SettingsNavRow* row = w.rowTo(page);
        ASSERT_TRUE(row) << qPrintable(NVSettingsPages::rawValue(page));
        QTest::mouseClick(row, Qt::LeftButton);
        EXPECT_EQ(AppRouter::shared().settingsPage(), page);
        EXPECT_EQ(w.screen->shownPage(), page);
        ASSERT_TRUE(w.header());
        EXPECT_EQ(w.header()->title()->text(), titleOf(page));
        EXPECT_EQ(w.header()->backButton()->text(), titleOf(P::root));
        QTest::mouseClick(w.header()->backButton(), Qt::LeftButton);
        EXPECT_EQ(w.screen->shownPage(), P::root);
    }

    // Down the limits pages to the block list, and back up with Escape.
    QTest::mouseClick(w.rowTo(P::limits), Qt::LeftButton);
    ASSERT_TRUE(w.rowTo(P::limitsAdvanced));
    QTest::mouseClick(w.rowTo(P::limitsAdvanced), Qt::LeftButton);
    EXPECT_EQ(w.screen->shownPage(), P::limitsAdvanced);
    EXPECT_EQ(w.header()->backButton()->text(), titleOf(P::limits));
    EXPECT_TRUE(w.screen->section(QStringLiteral("categories")));
    ASSERT_TRUE(w.rowTo(P::blockList));
    QTest::mouseClick(w.rowTo(P::blockList), Qt::LeftButton);
    EXPECT_EQ(w.screen->shownPage(), P::blockList);
    EXPECT_EQ(w.header()->backButton()->text(), titleOf(P::limitsAdvanced));
    for (P expected : {P::limitsAdvanced, P::limits, P::root}) {
        QTest::keyClick(&w.window, Qt::Key_Escape);
        EXPECT_EQ(w.screen->shownPage(), expected);
    }
    // Escape on the first page goes nowhere.
    QTest::keyClick(&w.window, Qt::Key_Escape);
    EXPECT_EQ(w.screen->shownPage(), P::root);
}

TEST(SettingsScreenTest, TheKeyboardWalksDownAndComesBackToTheRowItLeft)
{
    Window w;
    w.window.setFocus();
    ASSERT_TRUE(w.tabTo(w.rowTo(P::look)));
    w.key(Qt::Key_Space);
    EXPECT_EQ(w.screen->shownPage(), P::look);
    ASSERT_TRUE(w.header());
    EXPECT_EQ(w.focused(), w.header()->backButton());
    // The language list is on the look page, each row reachable.
    ASSERT_TRUE(w.screen->section(QStringLiteral("language")));
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.screen->shownPage(), P::root);
    EXPECT_EQ(w.focused(), w.rowTo(P::look));

    // Limits, then on to the advanced page and the block list by keys alone.
    ASSERT_TRUE(w.tabTo(w.rowTo(P::limits)));
    w.key(Qt::Key_Enter);
    ASSERT_EQ(w.screen->shownPage(), P::limits);
    ASSERT_TRUE(w.tabTo(w.rowTo(P::limitsAdvanced)));
    w.key(Qt::Key_Return);
    ASSERT_EQ(w.screen->shownPage(), P::limitsAdvanced);
    ASSERT_TRUE(w.tabTo(w.rowTo(P::blockList)));
    w.key(Qt::Key_Space);
    EXPECT_EQ(w.screen->shownPage(), P::blockList);
    w.key(Qt::Key_Escape);
    EXPECT_EQ(w.screen->shownPage(), P::limitsAdvanced);
    EXPECT_EQ(w.focused(), w.rowTo(P::blockList));
}

TEST(SettingsScreenTest, ASectionRequestOpensItsPage)
{
    Window w;
    AppRouter::shared().setSettingsSection(QStringLiteral("schedules"));
    EXPECT_EQ(w.screen->shownPage(), P::schedules);
    EXPECT_EQ(w.header()->backButton()->text(), titleOf(P::focus));
    EXPECT_FALSE(AppRouter::shared().settingsSection());

    AppRouter::shared().setSettingsSection(QStringLiteral("limits-advanced-rows"));
    EXPECT_EQ(AppRouter::shared().settingsPage(), P::limitsAdvanced);
    ASSERT_TRUE(w.screen->section(QStringLiteral("limits-advanced-rows")));
    // Nothing holds an unknown id: the page stays.
    AppRouter::shared().setSettingsSection(QStringLiteral("nowhere"));
    EXPECT_EQ(w.screen->shownPage(), P::limitsAdvanced);
}

TEST(SettingsScreenTest, ALanguageChosenOnTheLookPageReachesEveryOpenWindow)
{
    test::L10nFixture l10n;
    const auto entry = [](const char* en, const char* de) {
        QByteArray out = R"({"localizations":{"en":{"stringUnit":{"state":"translated","value":")";
        out += en;
        out += R"("}},"de":{"stringUnit":{"state":"translated","value":")";
        out += de;
        out += R"("}}}})";
        return out;
    };
    QByteArray strings = "{\"nav.settings\":";
    strings += entry("Settings", "Einstellungen");
    strings += ",\"settings2.look\":";
    strings += entry("Look and language", "Aussehen und Sprache");
    strings += "}";
    l10n.languages({"en:ready", "de:ready"}).main(strings)
        .load();
    Window w;
    QWidget other;
    auto* layout = new QVBoxLayout(&other);
    auto* second = new SettingsScreen(*w.store.store, &other);
    layout->addWidget(second);
    nvRoot(&other);
    other.show();

    QTest::mouseClick(w.rowTo(P::look), Qt::LeftButton);
    auto* german = w.screen->pageWidget()->findChild<QAbstractButton*>(QStringLiteral("nv.lang.de"));
    ASSERT_TRUE(german);
    QTest::mouseClick(german, Qt::LeftButton);
    EXPECT_EQ(QuobiLocale::current(), u"de");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.header() && w.header()->title()->text() == u"Aussehen und Sprache"; }, 2000));
    EXPECT_EQ(w.header()->backButton()->text(), u"Einstellungen");
    // Still on the look page, and the other window (on the same page) speaks German too.
    EXPECT_EQ(w.screen->shownPage(), P::look);
    auto* header = second->pageWidget()->findChild<SettingsPageHeader*>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->backButton()->text(), u"Einstellungen");
}

TEST(SettingsScreenTest, Screens)
{
    Window w;
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&w.window, QStringLiteral("settings-pages")).isEmpty());
    AppRouter::shared().setSettingsPage(P::limits);
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&w.window, QStringLiteral("settings-pages-limits")).isEmpty());
    // The category choices as the engine stand-in reports them.
    test::SetupSim sim;
    AppRouter::shared().setSettingsPage(P::limitsAdvanced);
    auto* categories = qobject_cast<CategoryLimitsSection*>(w.screen->section(QStringLiteral("categories")));
    ASSERT_TRUE(categories);
    ASSERT_TRUE(QTest::qWaitFor([&] { return categories->bar(QStringLiteral("social")) != nullptr; }, 5000));
    QTest::qWait(50);
    w.window.resize(900, 1500);
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&w.window, QStringLiteral("settings-pages-advanced")).isEmpty());
}

TEST(SettingsScreenTest, OneSheetAtATimeByIdentityAndASignInRequestIsTakenOnce)
{
    Window w;
    SettingsSheets::resetForTests();
    QStringList made;
    for (auto kind : {SettingsSheet::Kind::signIn, SettingsSheet::Kind::language, SettingsSheet::Kind::rename})
        SettingsSheets::set(kind, [&made](const SettingsSheet& s, GuardState&, QWidget* parent) {
            made << s.id();
            return new QDialog(parent);
        });

    w.screen->open(SettingsSheet::of(SettingsSheet::Kind::language));
    QPointer<QDialog> first = w.screen->sheetDialog();
    ASSERT_TRUE(first);
    w.screen->open(SettingsSheet::of(SettingsSheet::Kind::language)); // the same sheet
    EXPECT_EQ(w.screen->sheetDialog(), first);
    w.screen->open({SettingsSheet::Kind::rename, "mac-2", {}});
    QTRY_VERIFY(!first);
    EXPECT_EQ(w.screen->sheet()->id(), "rename-mac-2");
    // A sheet no area brought opens nothing and leaves the one shown.
    w.screen->open(SettingsSheet::of(SettingsSheet::Kind::widgets));
    EXPECT_EQ(w.screen->sheet()->id(), "rename-mac-2");
    w.screen->sheetDialog()->reject();
    EXPECT_FALSE(w.screen->sheet());
    EXPECT_EQ(made, (QStringList{"language", "rename-mac-2"}));

    AppRouter::shared().setWantsSignIn(true);
    EXPECT_FALSE(AppRouter::shared().wantsSignIn());
    const auto wallet = w.store.store->walletAvailability().kind;
    const bool offered = wallet != WalletAvailability::Kind::NotInBuild
        && wallet != WalletAvailability::Kind::EngineOutdated && !w.store.store->account().linked;
    EXPECT_EQ(w.screen->sheet().has_value(), offered);
    if (offered) {
        EXPECT_EQ(w.screen->sheet()->id(), "signIn");
    }
    SettingsSheets::resetForTests();
}

TEST(SettingsScreenTest, AFocusRequestForTheAccountOpensItsPageAndIsClearedAfterItsScroll)
{
    Window w;
    AppRouter& router = AppRouter::shared();
    router.setSettingsFocus(AppRouter::Destination::account);
    EXPECT_EQ(w.screen->shownPage(), P::account);
    EXPECT_TRUE(router.settingsFocus()); // until the scroll has run
    QTRY_VERIFY_WITH_TIMEOUT(!router.settingsFocus(), 2000);

    // Other destinations keep the page shown.
    router.setSettingsPage(P::look);
    router.setSettingsFocus(AppRouter::Destination::wallet);
    EXPECT_EQ(w.screen->shownPage(), P::look);
    QTRY_VERIFY_WITH_TIMEOUT(!router.settingsFocus(), 2000);
}
