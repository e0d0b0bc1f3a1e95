/*
 * Checks which whole-window screen the dashboard picks and how its pages, sidebar and banner
 * follow shared state. The first two tests feed plain values to chooseScreen() and
 * DashboardView::member(). The others mostly build a Window, then change the router, the
 * onboarding model, the page registry or the update desk and read the view back. Those objects are
 * shared by the whole process, so Window resets several of them before it builds a view, and tests
 * put back what they changed. Registrations in NVPages must therefore come after the Window is
 * made.
 */
#include "gui/shell/DashboardView.h"
#include "support/Patience.h"

#include "core/account/AccountInfo.h"
#include "core/install/DemoTestBuild.h"
#include "core/onboarding/OnboardingModel.h"
#include "core/shell/AppRouter.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
#include "gui/shell/NVPages.h"
#include "gui/shell/NVPlaceholderPage.h"
#include "gui/shell/PageTour.h"
#include "gui/kit/NVSidebar.h"
#include "gui/kit/NVSidebarRow.h"
#include "support/Screens.h"
#include "support/GuardStore.h"
#include "support/SimEngine.h"
#include "core/settingsdesks/UpdateGateDesk.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

TEST(DashboardViewTest, ChoosesTheWholeWindowScreenInItsOrder)
{
    using S = DashboardScreen;
    // Starts from an installed engine and a release version, which alone gives the working screen,
    // so a row in the table states just what differs from that.
    const auto facts = [](auto&& edit) {
        DashboardFacts f;
        f.installed = true;
        f.appVersion = QStringLiteral("1.4.0");
        edit(f);
        return f;
    };
    // Rows that set several facts at once fix the order: declined beats a pending agreement, the
    // agreement beats a required update, and a missing engine beats a required update too. With
    // the version "dev", updateRequired has no effect and the result is working.
    const struct {
        const char* name;
        DashboardFacts facts;
        S expected;
    } cases[] = {
        {"ordinary", facts([](auto&) {}), S::working},
        {"agreement", facts([](auto& f) { f.testEdition = f.needsAgreement = f.updateRequired = true; }), S::testerAgreement},
        {"declined wins over a newer agreement",
         facts([](auto& f) { f.testEdition = f.testDeclined = f.needsAgreement = true; }), S::testerDeclined},
        {"no tester screens outside the test edition",
         facts([](auto& f) { f.testDeclined = f.needsAgreement = true; }), S::working},
        {"no engine beats a required update", facts([](auto& f) { f.installed = false; f.updateRequired = true; }),
         S::onboarding},
        {"first run still active", facts([](auto& f) { f.onboardingActive = true; }), S::onboarding},
        {"required update", facts([](auto& f) { f.updateRequired = true; }), S::requiredUpdate},
        {"a dev build never shows the required update",
         facts([](auto& f) { f.updateRequired = true; f.appVersion = QStringLiteral("dev"); }), S::working},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseScreen(c.facts), c.expected) << c.name;
}

TEST(DashboardViewTest, TheMemberBadgeNamesTheAccount)
{
    // The richest fact wins. An unlinked account gives no badge, a linked one with no contact
    // gives "Signed in", a masked phone replaces that, and a masked mail address replaces the
    // phone although both are set. The letter is the first character in upper case, so
    // "a•••@mail.com" gives "A".
    AccountInfo account;
    EXPECT_FALSE(DashboardView::member(account));
    account.linked = true;
    EXPECT_EQ(DashboardView::member(account), (NVMember{QStringLiteral("Signed in"), QStringLiteral("S")}));
    account.phoneMasked = QStringLiteral("+91 ••• 42");
    EXPECT_EQ(DashboardView::member(account)->name, QStringLiteral("+91 ••• 42"));
    account.emailMasked = QStringLiteral("a•••@mail.com");
    EXPECT_EQ(DashboardView::member(account), (NVMember{QStringLiteral("a•••@mail.com"), QStringLiteral("A")}));
}

namespace {
// The store is declared before the widget because members are destroyed in reverse: the window,
// and the view it owns as parent, go first, while the state the view was built on still exists.
struct Window {
    test::guard::Store store;
    QWidget window;
    DashboardView* view = nullptr;

    explicit Window(bool installed)
    {
        // Clears what an earlier test may have left in the shared objects. This also drops any
        // page, screen or banner registered before this point.
        AppRouter::shared().resetForTests();
        OnboardingModel::shared().setActive(false);
        NVPages::resetForTests();
        // The engine has to be in the folder before the view is built, since the view picks its
        // first screen while it is constructed.
        if (installed)
            store.install();
        store.make();
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new DashboardView(*store.store, &window);
        layout->addWidget(view);
        nvRoot(&window);
        window.resize(1180, 780);
        window.show();
    }
    // A window without an engine leaves the shared onboarding model active, which would put the
    // next test's window on the first run. The body runs before the members go, so the view still
    // sees this change.
    ~Window() { OnboardingModel::shared().setActive(false); }

    QString shownTitle() const
    {
        // On the working screen the title belongs to the page inside it, on another screen to the
        // screen widget itself. A widget that is no placeholder, such as a registered QLabel,
        // gives an empty string.
        const auto* page = qobject_cast<NVPlaceholderPage*>(view->currentScreenWidget() == view->findChild<QWidget*>(QStringLiteral("nv.working"))
                                                                 ? view->currentPage()
                                                                 : view->currentScreenWidget());
        return page ? page->title() : QString();
    }
};
} // namespace

TEST(DashboardViewTest, WithoutAnEngineTheFirstRunStaysUntilItsFlowEnds)
{
    Window w(false);
    EXPECT_EQ(w.view->screen(), DashboardScreen::onboarding);
    // Window switched the model off before building the view, so it was the missing engine that
    // turned it on again.
    EXPECT_TRUE(OnboardingModel::shared().active());
    EXPECT_EQ(w.shownTitle(), QStringLiteral("Welcome to Norvale"));

    // The engine arrives midway: the first run keeps the window.
    w.store.install();
    w.store.store->refresh();
    EXPECT_TRUE(w.store.store->installed());
    EXPECT_EQ(w.view->screen(), DashboardScreen::onboarding);

    // Nothing else changes here: the engine was already installed, so ending the flow is what
    // releases the window to the working screen.
    OnboardingModel::shared().setActive(false);
    EXPECT_EQ(w.view->screen(), DashboardScreen::working);
    EXPECT_EQ(w.shownTitle(), QStringLiteral("Today"));
}

TEST(DashboardViewTest, ShowsThePageOfTheRoutersTabAndWhatAnAreaRegisters)
{
    NVPages::resetForTests();
    Window w(true);
    // Registered after the window is built but before the wallet tab is first opened. The object
    // name set here does not last, as the view renames the page to "nv.page." plus the
    // destination's raw value, which the loop below checks.
    NVPages::setPage(NVDestination::wallet, [](GuardState&) {
        auto* page = new QLabel(QStringLiteral("the wallet"));
        page->setObjectName(QStringLiteral("registered"));
        return page;
    });
    ASSERT_EQ(w.view->screen(), DashboardScreen::working);
    EXPECT_EQ(w.shownTitle(), QStringLiteral("Today"));

    for (NVDestination d : kAllDestinations) {
        AppRouter::shared().setTab(d);
        QWidget* page = w.view->currentPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page, w.view->page(d));
        EXPECT_EQ(page->objectName(), QStringLiteral("nv.page.") + rawValue(d));
        // The registered wallet page is a QLabel, for which shownTitle() would be empty, so its
        // own text is compared instead.
        if (d == NVDestination::wallet)
            EXPECT_EQ(qobject_cast<QLabel*>(page)->text(), QStringLiteral("the wallet"));
        else
            EXPECT_EQ(w.shownTitle(), title(d));
    }
    // A page is made once and kept.
    QWidget* settings = w.view->currentPage();
    // The pointer taken above is the page the loop ended on, so this check relies on settings
    // being the last entry of kAllDestinations.
    AppRouter::shared().setTab(NVDestination::today);
    AppRouter::shared().setTab(NVDestination::settings);
    EXPECT_EQ(w.view->currentPage(), settings);
    NVPages::resetForTests();
}

TEST(DashboardViewTest, AScreenAndABannerRegisteredAfterTheWindowIsBuiltShow)
{
    // As the test edition starts when its wiring runs after the window is built.
    DemoTestBuild::setState(DemoTestBuild::Case::agreement);
    Window w(true);
    // Setting a source makes the view choose again at once: the screen is read on the next line
    // with no turn of the event loop between.
    w.view->setFactsSource([](const GuardState&) {
        DashboardFacts f;
        f.installed = f.testEdition = f.needsAgreement = true;
        return f;
    });
    ASSERT_EQ(w.view->screen(), DashboardScreen::testerAgreement);
    EXPECT_TRUE(qobject_cast<NVPlaceholderPage*>(w.view->currentScreenWidget()));

    // Returns a factory rather than a widget, because the registry builds it when needed. The name
    // serves as text and object name, so findChild() can look it up.
    const auto label = [](const char* name) {
        return [name] {
            auto* l = new QLabel(QString::fromLatin1(name));
            l->setObjectName(QString::fromLatin1(name));
            return l;
        };
    };
    // The agreement screen is showing while its factory is registered, so the view has to swap the
    // widget in place. The factory for a screen takes the state, hence the wrapping lambda around
    // one that takes nothing.
    NVPages::setScreen(DashboardScreen::testerAgreement, [make = label("agreement")](GuardState&) { return make(); });
    EXPECT_EQ(w.view->currentScreenWidget()->objectName(), QStringLiteral("agreement"));
    // Limited to direct children so that a placeholder nested deeper, such as the page of a tab,
    // is not counted as a leftover screen.
    EXPECT_EQ(w.view->findChildren<NVPlaceholderPage*>(QString(), Qt::FindDirectChildrenOnly).size(), 0)
        << "the stand-in is gone";

    NVPages::setDetailTop(label("banner"));
    w.view->setFactsSource([](const GuardState&) {
        DashboardFacts f;
        f.installed = f.testEdition = true;
        return f;
    });
    ASSERT_EQ(w.view->screen(), DashboardScreen::working);
    QTest::qWait(0);
    const QWidget* banner = w.view->findChild<QWidget*>(QStringLiteral("banner"));
    ASSERT_NE(banner, nullptr);
    // Two tabs show that the banner stands outside the pages and survives a change of page. Its
    // bottom edge and the page's top are both mapped into the view's coordinates, as the two
    // widgets need not share a parent.
    for (NVDestination d : {NVDestination::today, NVDestination::settings}) {
        AppRouter::shared().setTab(d);
        QApplication::processEvents();
        EXPECT_TRUE(banner->isVisible()) << rawValue(d).toStdString();
        EXPECT_LE(banner->mapTo(w.view, QPoint(0, banner->height())).y(),
                  w.view->currentPage()->mapTo(w.view, QPoint(0, 0)).y())
            << "above the page";
    }
    NVPages::setDetailTop(label("second"));
    EXPECT_EQ(w.view->findChild<QWidget*>(QStringLiteral("second")), nullptr) << "one banner";
    DemoTestBuild::setState(std::nullopt);
    NVPages::resetForTests();
}

TEST(DashboardViewTest, TheSidebarIsBoundToTheRoutersTabAndKeepsItsWidth)
{
    // Set before the window is built, so the first width is already the large one. Later the size
    // changes with the window open and the column has to go from 336 to 236 by itself.
    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility3);
    Window w(true);
    EXPECT_EQ(w.view->sidebarColumn()->width(), 336);
    // Equal minimum and maximum make the width fixed, so a window 2000 wide gives its extra room
    // to the page and not to the sidebar.
    EXPECT_EQ(w.view->sidebarColumn()->minimumWidth(), 336);
    EXPECT_EQ(w.view->sidebarColumn()->maximumWidth(), 336);
    w.window.resize(2000, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.view->sidebarColumn()->width(), 336);
    NVAppearance::shared().setTextSize(DynamicTypeSize::large);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.view->sidebarColumn()->width(), 236);

    // Both ways: a row chosen moves the router; a router request moves the row.
    NVSidebar* sidebar = w.view->sidebar();
    ASSERT_NE(sidebar, nullptr);
    sidebar->choose(NVDestination::progress);
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::progress);
    EXPECT_EQ(w.view->currentPage(), w.view->page(NVDestination::progress));
    AppRouter::shared().open(AppRouter::Destination::account);
    EXPECT_EQ(sidebar->selection(), NVDestination::settings);
    Q_EMIT sidebar->memberClicked();
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::settings);
    AppRouter::shared().setTab(NVDestination::today);
    EXPECT_EQ(sidebar->selection(), NVDestination::today);
    EXPECT_EQ(sidebar->walletRuns(), DashboardView::walletRuns());
    w.window.resize(1180, 780);
    EXPECT_FALSE(test::saveScreen(&w.window, "main-window-root").isEmpty());
}

TEST(DashboardViewTest, ARequiredGateFromTheStandInFillsTheWindowUntilItClears)
{
    Window w(true);
    ASSERT_EQ(w.view->screen(), DashboardScreen::working);
    test::SimEngine engine(54);
    ASSERT_TRUE(engine.started());
    sim::FeatureEngine features(engine.sim());
    UpdateGateDesk& gate = UpdateGateDesk::shared();
    // refresh() only starts the question; the wait ends when the desk is no longer asking. The
    // screen may be read after that and not before.
    const auto ask = [&gate] {
        gate.refresh();
        return nv::test::waitUntil([&gate] { return !gate.asking(); }, 10000);
    };
    features.setUpdateGate({{"status", "required"}, {"version", "9.1.0"}});
    ASSERT_TRUE(ask());
    EXPECT_EQ(w.view->screen(), DashboardScreen::requiredUpdate);
    // Clearing the gate shows that the screen is not sticky, and it also leaves the shared desk
    // without a required update for later tests.
    features.setUpdateGate({{"status", "none"}});
    ASSERT_TRUE(ask());
    EXPECT_EQ(w.view->screen(), DashboardScreen::working);
    EXPECT_EQ(w.shownTitle(), QStringLiteral("Today"));
}

TEST(DashboardViewTest, APageTourVisitsEverySidebarPageAndEnds)
{
    // Surrounding white space is accepted, so " 3\n" gives 3. Zero, a negative number, 101, a word
    // and an empty text all give 0 rounds.
    for (const auto& [value, rounds] : std::initializer_list<std::pair<const char*, int>>{
             {"15", 15}, {" 3\n", 3}, {"0", 0}, {"101", 0}, {"-2", 0}, {"many", 0}, {"", 0}})
        EXPECT_EQ(PageTour::rounds(value), rounds) << value;

    Window w(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    QList<NVDestination> visited;
    QObject::connect(&AppRouter::shared(), &AppRouter::tabChanged, w.view,
                     [&visited](NVDestination d) { visited.append(d); });
    // The tour deletes itself when it is done, and the QPointer then turns null, which is the sign
    // the wait looks for.
    QPointer<PageTour> tour = new PageTour(w.view, 1);
    ASSERT_TRUE(nv::test::waitUntil([&] { return tour.isNull(); }, 20'000)) << "the tour ends by itself";
    // From the page shown on, each page once, the last back where it began.
    QList<NVDestination> expected = w.view->sidebar()->shownDestinations();
    // The router starts on the first sidebar page, so the first change goes to the second page and
    // the last one returns to the first: A, B, C becomes B, C, A.
    expected.append(expected.takeFirst());
    EXPECT_EQ(visited, expected);
}
