/*
 * Runs the whole settings screen in a real window and steers it by mouse, by keys and by requests
 * to the shared router. The screen follows the router: a page change shows at once, while a
 * request for a section or a focus stays set until its scroll has run, which is why many checks
 * wait for it to clear. Router, section registry, sheet registry and support desk are shared by
 * the whole process, so tests reset the registries and the router around their use. Window does
 * the common setup; the block list test builds its own around a simulated engine.
 */
#include "gui/settings/SettingsScreen.h"
#include "support/Patience.h"

#include "core/accountdesks/SupportDesk.h"
#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiLocale.h"
#include "core/rules/BlockListContent.h"
#include "core/rules/RulesSim.h"
#include "core/shell/AppRouter.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVScreen.h"
#include "gui/rules/BlockListPane.h"
#include "gui/rules/BlockListRow.h"
#include "gui/kit/NVMoreButton.h"
#include "gui/settings/CategoryLimitsSection.h"
#include "core/setupdesks/SetupSim.h"
#include "gui/settings/SettingsNavRow.h"
#include "gui/settings/SettingsPageHeader.h"
#include "gui/settings/SettingsSections.h"
#include "gui/kit/NVPageHeader.h"
#include "gui/settings/SettingsSheet.h"
#include "support/GuardStore.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QUuid>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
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

// The store is declared before the window and so destroyed after it, which keeps the guard state
// alive for as long as the screen that refers to it. The screen itself belongs to the window; the
// pointer is only for access.
struct Window {
    test::guard::Store store;
    QWidget window;
    SettingsScreen* screen = nullptr;

    Window()
    {
        // Router and sections are cleared and registered again before the screen is built, because
        // the screen takes its page from the one and its content from the other.
        AppRouter::shared().resetForTests();
        SettingsSections::resetForTests();
        SettingsSections::registerBuiltIn();
        store.install();
        // Must come before the screen, whose constructor is given *store.store.
        store.make();
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new SettingsScreen(*store.store, &window);
        layout->addWidget(screen);
        nvRoot(&window);
        window.resize(900, 760);
        window.show();
        window.activateWindow();
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~Window() { AppRouter::shared().resetForTests(); }

    // Looked up on each call, so it belongs to the page shown at that moment. It is null on the
    // first page, which has a header of another type.
    SettingsPageHeader* header() const { return screen->pageWidget()->findChild<SettingsPageHeader*>(); }
    // Searches only the page now shown and returns null when none of its rows leads there, so
    // callers assert the row before relying on it.
    SettingsNavRow* rowTo(P page) const
    {
        for (auto* row : screen->pageWidget()->findChildren<SettingsNavRow*>())
            if (row->leadsTo() == page)
                return row;
        return nullptr;
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Keys go to the focused widget as they would for a person; with no focus they go to the
    // window, so the first Tab has somewhere to start.
    void key(int k) { QTest::keyClick(focused() ? focused() : &window, Qt::Key(k)); }
    // Tab until a widget holds the focus; false when it never comes.
    bool tabTo(QWidget* target)
    {
        // The focus is tested before each key, so a target that already has it gets no Tab. The
        // limit of 30 ends the walk when the target cannot be reached.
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
    auto* root = w.screen->pageWidget()->findChild<NVPageHeader*>();
    ASSERT_TRUE(root);
    // The eyebrow is not drawn; it leads the spoken heading.
    EXPECT_FALSE(root->findChild<NVRunsText*>(QStringLiteral("eyebrow")));
    EXPECT_TRUE(root->words()->accessibleName().startsWith(QStringLiteral("Settings · account")))
        << qPrintable(root->words()->accessibleName());
    for (P page : NVSettingsPages::firstPageRows()) {
        // Found anew in each round, since the round before left the first page and came back to
        // it.
        SettingsNavRow* row = w.rowTo(page);
        ASSERT_TRUE(row) << qPrintable(NVSettingsPages::rawValue(page));
        QTest::mouseClick(row, Qt::LeftButton);
        // Router and screen are both checked: a click has to go through the shared router, or
        // other windows would not follow.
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
    // The page holds the list itself: its empty state and the card that adds a site.
    auto* list = qobject_cast<BlockListPane*>(w.screen->section(QStringLiteral("blocklist")));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(list->emptyState()->isVisible());
    EXPECT_TRUE(list->siteField()->isVisible());
    EXPECT_GT(list->height(), 300);
    // Escape climbs one level at a time, through each page that was passed on the way down, and
    // does not jump straight to the first page.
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
    // Gives the Tab walk a known starting point.
    w.window.setFocus();
    ASSERT_TRUE(w.tabTo(w.rowTo(P::look)));
    w.key(Qt::Key_Space);
    EXPECT_EQ(w.screen->shownPage(), P::look);
    ASSERT_TRUE(w.header());
    // Arriving on a page puts the focus on the back button, so the Return below leads back without
    // a single Tab.
    EXPECT_EQ(w.focused(), w.header()->backButton());
    // The language list is on the look page, each row reachable.
    ASSERT_TRUE(w.screen->section(QStringLiteral("language")));
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.screen->shownPage(), P::root);
    // Coming back restores the focus to the row that was left, so a keyboard user does not start
    // again from the top.
    EXPECT_EQ(w.focused(), w.rowTo(P::look));

    // Limits, then on to the advanced page and the block list by keys alone.
    ASSERT_TRUE(w.tabTo(w.rowTo(P::limits)));
    // Qt tells the Enter of the keypad from Return, so the walk uses Space, Enter and Return in
    // turn to open rows.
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
    // The schedules page sits under focus, and the back button must say so even though the request
    // skipped that page.
    EXPECT_EQ(w.header()->backButton()->text(), titleOf(P::focus));
    // The request is cleared later than the page changes, so this waits instead of checking at
    // once.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !AppRouter::shared().settingsSection(); }, 2000));

    AppRouter::shared().setSettingsSection(QStringLiteral("limits-advanced-rows"));
    EXPECT_EQ(AppRouter::shared().settingsPage(), P::limitsAdvanced);
    ASSERT_TRUE(w.screen->section(QStringLiteral("limits-advanced-rows")));
    // Nothing holds an unknown id: the page stays.
    AppRouter::shared().setSettingsSection(QStringLiteral("nowhere"));
    EXPECT_EQ(w.screen->shownPage(), P::limitsAdvanced);
}

TEST(SettingsScreenTest, ALanguageChosenOnTheLookPageReachesEveryOpenWindow)
{
    // Declared before the windows, so the two languages are loaded before any text is read and are
    // still there while the windows close.
    test::L10nFixture l10n;
    // Builds one catalogue entry with an English and a German value. The texts go into the JSON
    // unescaped, so they must not hold quotes or backslashes.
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
    // A second screen over the same guard state. Both follow the shared router, so the click below
    // takes this one to the look page too.
    auto* second = new SettingsScreen(*w.store.store, &other);
    layout->addWidget(second);
    nvRoot(&other);
    other.show();

    QTest::mouseClick(w.rowTo(P::look), Qt::LeftButton);
    auto* german = w.screen->pageWidget()->findChild<QAbstractButton*>(QStringLiteral("nv.lang.de"));
    ASSERT_TRUE(german);
    QTest::mouseClick(german, Qt::LeftButton);
    EXPECT_EQ(QuobiLocale::current(), u"de");
    // The header is looked up on every poll and tested for null first, because the page may be
    // rebuilt while the language changes.
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.header() && w.header()->title()->text() == u"Aussehen und Sprache"; }, 2000));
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
    // The bar for "social" is missing until the answer has arrived; a picture taken earlier would
    // lack the choices.
    ASSERT_TRUE(nv::test::waitUntil([&] { return categories->bar(QStringLiteral("social")) != nullptr; }, 5000));
    QTest::qWait(50);
    // Taller than the usual window, to get more of this long page into the picture.
    w.window.resize(900, 1500);
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&w.window, QStringLiteral("settings-pages-advanced")).isEmpty());
}

TEST(SettingsScreenTest, OneSheetAtATimeByIdentityAndASignInRequestIsTakenOnce)
{
    Window w;
    SettingsSheets::resetForTests();
    QStringList made;
    // These makers replace real sheets with bare dialogs and note each id, so made tells how often
    // a sheet was really built.
    for (auto kind : {SettingsSheet::Kind::signIn, SettingsSheet::Kind::language, SettingsSheet::Kind::rename})
        SettingsSheets::set(kind, [&made](const SettingsSheet& s, GuardState&, QWidget* parent) {
            made << s.id();
            return new QDialog(parent);
        });

    w.screen->open(SettingsSheet::of(SettingsSheet::Kind::language));
    // A QPointer turns null when its dialog is deleted, which is how the wait below knows that the
    // replaced sheet is gone and not merely hidden.
    QPointer<QDialog> first = w.screen->sheetDialog();
    ASSERT_TRUE(first);
    w.screen->open(SettingsSheet::of(SettingsSheet::Kind::language)); // the same sheet
    EXPECT_EQ(w.screen->sheetDialog(), first);
    // Another identity replaces the sheet. The id joins the kind and its subject, here
    // "rename-mac-2", so renaming another device would count as another sheet.
    w.screen->open({SettingsSheet::Kind::rename, "mac-2", {}});
    ASSERT_TRUE(nv::test::waitUntil([&] { return !first; }, 5000));
    EXPECT_EQ(w.screen->sheet()->id(), "rename-mac-2");
    // A sheet no area brought opens nothing and leaves the one shown.
    w.screen->open(SettingsSheet::of(SettingsSheet::Kind::widgets));
    EXPECT_EQ(w.screen->sheet()->id(), "rename-mac-2");
    w.screen->sheetDialog()->reject();
    EXPECT_FALSE(w.screen->sheet());
    // Four calls to open() built two dialogs: the repeated language sheet and the sheet without a
    // maker added none.
    EXPECT_EQ(made, (QStringList{"language", "rename-mac-2"}));

    AppRouter::shared().setWantsSignIn(true);
    // The screen takes the request as soon as it is set, whether or not it can open the sheet.
    EXPECT_FALSE(AppRouter::shared().wantsSignIn());
    const auto wallet = w.store.store->walletAvailability().kind;
    // Whether signing in is possible depends on the build, the engine and the account, so the
    // expected result is worked out from the same state and not fixed.
    const bool offered = wallet != WalletAvailability::Kind::NotInBuild
        && wallet != WalletAvailability::Kind::EngineOutdated && !w.store.store->account().linked;
    EXPECT_EQ(w.screen->sheet().has_value(), offered);
    if (offered) {
        EXPECT_EQ(w.screen->sheet()->id(), "signIn");
    }
    // The makers refer to the local list, so they must leave the shared registry before this test
    // ends.
    SettingsSheets::resetForTests();
}

TEST(SettingsScreenTest, AFocusRequestForTheAccountOpensItsPageAndIsClearedAfterItsScroll)
{
    Window w;
    AppRouter& router = AppRouter::shared();
    router.setSettingsFocus(AppRouter::Destination::account);
    EXPECT_EQ(w.screen->shownPage(), P::account);
    EXPECT_TRUE(router.settingsFocus()); // until the scroll has run
    ASSERT_TRUE(nv::test::waitUntil([&] { return !router.settingsFocus(); }, 2000));

    // Other destinations keep the page shown.
    router.setSettingsPage(P::look);
    // The page stays, but the request is still used up, so it cannot act later on another page.
    router.setSettingsFocus(AppRouter::Destination::wallet);
    EXPECT_EQ(w.screen->shownPage(), P::look);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !router.settingsFocus(); }, 2000));
}

TEST(SettingsScreenTest, TheBlockListPageAddsAndRemovesSitesThroughTheEngine)
{
    // This test needs a guard state tied to the simulated engine, so it repeats the setup of
    // Window over sim.state instead of the store.
    test::RulesSim sim;
    sim.settle();
    AppRouter::shared().resetForTests();
    SettingsSections::resetForTests();
    SettingsSections::registerBuiltIn();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = new SettingsScreen(*sim.state, &window);
    layout->addWidget(screen);
    nvRoot(&window);
    window.resize(900, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    AppRouter::shared().setSettingsPage(P::limitsAdvanced);
    SettingsNavRow* row = screen->pageWidget()->findChild<SettingsNavRow*>(QStringLiteral("nv.settings.blockList"));
    ASSERT_TRUE(row);
    QTest::mouseClick(row, Qt::LeftButton);
    auto* list = qobject_cast<BlockListPane*>(screen->section(QStringLiteral("blocklist")));
    ASSERT_TRUE(list);

    QTest::keyClicks(list->siteField()->input(), "news.example.org");
    QTest::mouseClick(list->addButton(), Qt::LeftButton);
    // First the pane's own work has to end, then settle() lets the state catch up with the engine;
    // the new row is checked only after both.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !list->model().busy(); }, 10000));
    ASSERT_TRUE(sim.settle());
    EXPECT_EQ(sim.sent("custom", "add").size(), 1);
    ASSERT_EQ(list->rows().size(), 1);
    EXPECT_EQ(list->rows()[0]->entry().domain, "news.example.org");
    EXPECT_TRUE(list->rows()[0]->isVisible());

    // Removing asks once, then the engine starts the site's wait.
    QMenu* menu = list->rows()[0]->more()->menu();
    // The signal is sent by hand so the menu can get its entries without being opened on screen.
    Q_EMIT menu->aboutToShow();
    ASSERT_FALSE(menu->actions().isEmpty());
    menu->actions()[0]->trigger();
    // The menu entry only brings up the question. The command goes to the engine with the click on
    // its button, and just one may be sent.
    ASSERT_TRUE(list->removal());
    ASSERT_EQ(list->removal()->goButton()->text(), "Remove in 3–4 days");
    list->removal()->goButton()->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !list->model().busy(); }, 10000));
    ASSERT_TRUE(sim.settle());
    EXPECT_EQ(sim.sent("custom", "remove").size(), 1);
    // The site is still listed after the removal was accepted: it has gained a removal time, and
    // its row now offers to keep it.
    ASSERT_EQ(sim.state->customDomains().size(), 1);
    EXPECT_TRUE(sim.state->customDomains()[0].removeAt.has_value());
    EXPECT_TRUE(list->rows()[0]->keep()->isVisible());
    SettingsSections::resetForTests();
    AppRouter::shared().resetForTests();
}

namespace {
// Sections of the account page tall enough to scroll, for the requests that bring one to the top.
void tallAccountSections()
{
    // Takes the place of the built-in sections under these ids. Each is 700 high in a window of
    // 760, so a section further down is out of place until the page scrolls.
    for (const char* id : {"account", "devices", "buying", "payments", "invite"})
        SettingsSections::set(QString::fromLatin1(id), [](GuardState&) {
            auto* w = new QWidget;
            w->setFixedHeight(700);
            return w;
        });
}

// 0 means the section's top edge lies at the top of the visible area, and a negative value that it
// was scrolled past. A missing section gives 9999, which fails the tolerance of 2 and shows up in
// the message.
int offsetFromTop(SettingsScreen* screen, const QString& id)
{
    QWidget* s = screen->section(id);
    return s ? s->mapTo(screen->scroller()->viewport(), QPoint(0, 0)).y() : 9999;
}
} // namespace

TEST(SettingsScreenTest, ARequestBringsItsSectionToTheTopOnceThePageIsOnScreen)
{
    Window w;
    // Has to follow Window, whose constructor resets the registry and would drop these sections,
    // and to come before the account page is first opened.
    tallAccountSections();
    AppRouter& router = AppRouter::shared();
    router.setSettingsPage(P::look);
    QCoreApplication::processEvents();

    // From another screen: the page changes at once, the section comes to the top after its delay and animation.
    QElapsedTimer clock;
    // Started just before the request, so the time measured covers the whole delay.
    clock.start();
    router.setSettingsSection(QStringLiteral("payments"));
    EXPECT_EQ(w.screen->shownPage(), P::account);
    EXPECT_TRUE(router.settingsSection()) << "kept until its scroll has run";
    ASSERT_TRUE(nv::test::waitUntil([&] { return !router.settingsSection(); }, 3000));
    EXPECT_GE(clock.elapsed(), SettingsScreen::kRequestDelayMs);
    // The request may clear while the animation is still moving, so the position gets a wait of
    // its own.
    ASSERT_TRUE(nv::test::waitUntil([&] { return std::abs(offsetFromTop(w.screen, "payments")) <= 2; }, 1000))
        << offsetFromTop(w.screen, "payments");

    // Asked while the settings are away: nothing moves until they are shown again.
    w.window.hide();
    router.setSettingsSection(QStringLiteral("devices"));
    // Long enough for a scroll to show itself if hiding the window did not hold it back; the
    // request must still be there afterwards.
    QTest::qWait(700);
    EXPECT_TRUE(router.settingsSection());
    w.window.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !router.settingsSection(); }, 3000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return std::abs(offsetFromTop(w.screen, "devices")) <= 2; }, 1000))
        << offsetFromTop(w.screen, "devices");

    // The destination's scroll: straight to the top, no animation, also only when shown.
    w.window.hide();
    router.setSettingsFocus(AppRouter::Destination::account);
    QTest::qWait(400);
    EXPECT_TRUE(router.settingsFocus());
    w.window.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !router.settingsFocus(); }, 3000));
    // Checked at once and without a wait, because this scroll has no animation to finish.
    EXPECT_LE(std::abs(offsetFromTop(w.screen, "account")), 2);
}

TEST(SettingsScreenTest, AComplaintRequestOpensTheFormAndAnySheetGoingClearsIt)
{
    Window w;
    SettingsSheets::resetForTests();
    // Records the desk each sheet was given: the complaint form must receive the very object that
    // was requested, not one made anew.
    QList<QObject*> desks;
    for (auto kind : {SettingsSheet::Kind::complaint, SettingsSheet::Kind::language})
        SettingsSheets::set(kind, [&desks](const SettingsSheet& s, GuardState&, QWidget* parent) {
            desks << s.desk.data();
            return new QDialog(parent);
        });
    SupportDesk& support = SupportDesk::shared();
    QObject form;
    // The sheet's id is taken from this property, written without braces and in capitals, so two
    // forms with different ids count as different sheets.
    form.setProperty("id", QUuid::createUuid());
    support.setComplaintRequest(&form);
    ASSERT_TRUE(w.screen->sheet());
    EXPECT_EQ(w.screen->sheet()->kind, SettingsSheet::Kind::complaint);
    EXPECT_EQ(w.screen->sheet()->id(),
              "complaint-" + form.property("id").toUuid().toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(desks, QList<QObject*>{&form}) << "the form is the requested one";
    w.screen->sheetDialog()->reject();
    EXPECT_FALSE(support.complaintRequest()) << "dismissing clears the request";

    // Cleared while another sheet is up: that sheet stays; while the form is up: it closes.
    support.setComplaintRequest(&form);
    // Replacing the form has the same effect as dismissing it: the request goes, so the form does
    // not come back when the language sheet closes.
    w.screen->open(SettingsSheet::of(SettingsSheet::Kind::language));
    EXPECT_FALSE(support.complaintRequest()) << "the form it replaced went";
    // Nothing is requested any more, so clearing again must leave the unrelated sheet open.
    support.setComplaintRequest(nullptr);
    EXPECT_EQ(w.screen->sheet()->kind, SettingsSheet::Kind::language);
    w.screen->sheetDialog()->reject();
    support.setComplaintRequest(&form);
    ASSERT_TRUE(w.screen->sheet());
    support.setComplaintRequest(nullptr);
    // Closing by way of a cleared request may take a moment, unlike reject() above, so this waits
    // for the sheet to go.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !w.screen->sheet(); }, 2000));
    SettingsSheets::resetForTests();
}

TEST(SettingsScreenTest, ASectionBroughtAfterThePageWasDrawnShowsWhenThePageComesBack)
{
    Window w;
    AppRouter::shared().setSettingsPage(P::limitsAdvanced);
    ASSERT_FALSE(w.screen->section(QStringLiteral("limits-switches")));
    w.window.hide();
    // Registered while the window is hidden and the page is already built, so the section can
    // appear only if the page looks at the registry again when it is shown.
    SettingsSections::set(QStringLiteral("limits-switches"), [](GuardState&) { return new QWidget; });
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    EXPECT_TRUE(w.screen->section(QStringLiteral("limits-switches")));
    EXPECT_EQ(w.screen->shownPage(), P::limitsAdvanced);
}

// One column on every page: at most 760 points wide from the leading edge,
// its sections 32 points apart.
TEST(SettingsScreenTest, AWideWindowKeepsOneLeadingColumnWithItsSectionsApart)
{
    Window w;
    w.window.resize(1180, 760);
    AppRouter::shared().setSettingsPage(P::limitsAdvanced);
    QTest::qWait(50);
    QWidget* page = w.screen->pageWidget();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->width(), int(SettingsScreen::kColumnWidth));
    const int left = page->mapTo(w.screen, QPoint(0, 0)).x();
    // A centred column would start at half the space left over. With a screen 1180 wide and a
    // column of 760 that is 210, so the left edge must lie below 170.
    EXPECT_LT(left, (w.screen->width() - page->width()) / 2 - 40) << "at the leading edge, not centred";
    // Spacers and hidden widgets are skipped, so the gaps below are measured between sections a
    // person can see.
    QList<QWidget*> shown;
    for (int i = 0; i < page->layout()->count(); ++i)
        if (QWidget* item = page->layout()->itemAt(i)->widget(); item && item->isVisible())
            shown << item;
    ASSERT_GE(shown.size(), 2);
    // QRect::bottom() is the last row inside the rectangle, hence the extra - 1: a section ending
    // at 99 and the next starting at 132 are 132 - 99 - 1 = 32 apart.
    for (qsizetype i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->geometry().top() - shown[i - 1]->geometry().bottom() - 1, int(SettingsScreen::kSectionSpacing))
            << shown[i]->objectName().toStdString();
}
