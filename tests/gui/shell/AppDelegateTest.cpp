/*
 * Exercises the program's start, the addresses it follows and the way its windows come forward,
 * using real Qt windows. An address goes through AppDelegate::handleURL, which records the page
 * and the wishes in the shared AppRouter at once and shows the main window only after the current
 * event. That is why the tests check the route first and then wait for the window. Much of the
 * state is static, in AppDelegate, AppRouter and NVToastCenter, so a test sets what it depends on
 * and must not leave behind actions that point at its own locals.
 */
#include "gui/shell/AppDelegate.h"
#include "support/Patience.h"

#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/shell/AppRouter.h"
#include "gui/shell/AppActivation.h"
#include "gui/shell/AppQuitGate.h"
#include "gui/shell/NVWidgetActions.h"
#include "support/EngineFolder.h"
#include "support/EventCount.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace nv;
using D = AppRouter::Destination;

namespace {
// Bringing a window forward queues looks for after the current event; left
// queued, they would bring the next case's window forward instead.
void runQueuedLooks()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}
} // namespace

class AppDelegateTest : public testing::Test {
protected:
    void TearDown() override { runQueuedLooks(); }
};

TEST_F(AppDelegateTest, ALoginStartIsHiddenOnlyWithAnInstalledEngine)
{
    // With the login argument, an uptime of 5000 does not matter. Without it the uptime decides,
    // and the limit itself is outside: 179.99 is hidden, 180 is not. An unknown uptime counts as
    // no login start, and without an engine even the argument at uptime 10 is not enough.
    const struct {
        AppDelegate::LaunchFacts facts;
        bool hidden;
    } cases[] = {
        {{true, true, 5000}, true},
        {{true, false, 60}, true},
        {{true, false, 179.99}, true},
        {{true, false, 180}, false},
        {{true, false, std::nullopt}, false},
        {{false, true, 10}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppDelegate::isLoginLaunch(c.facts), c.hidden)
            << c.facts.engineInstalled << c.facts.loginItemArgument << c.facts.uptime.value_or(-1);
    // The address is picked out from among other arguments and returned as written, capital letter
    // included. With only a flag in the list the result tests as false.
    EXPECT_EQ(AppDelegate::urlArgument({QStringLiteral("--x"), QStringLiteral("Norvale://wallet")}),
              QStringLiteral("Norvale://wallet"));
    EXPECT_FALSE(AppDelegate::urlArgument({QStringLiteral("--login-item")}));
}

namespace {
// Puts the shared state at a known start for one case and clears it after. openedByURL starts
// false and launchedAtLogin true, the opposite of what a followed address leaves, so both changes
// can be seen. The static actions capture this object, so they must be cleared before it goes.
struct Links {
    AppDelegate delegate;
    QWidget mainWindow;
    int followed = 0;
    std::optional<MoneyCurrency> currency;

    Links()
    {
        AppRouter::shared().resetForTests();
        AppDelegate::openedByURL = false;
        AppDelegate::launchedAtLogin = true;
        AppDelegate::followPurchase = [this](const MoneyCurrency& c, auto, auto) {
            ++followed;
            currency = c;
        };
        AppDelegate::openDashboardAction = [this] { mainWindow.show(); };
        mainWindow.setWindowTitle(QStringLiteral("Norvale"));
    }
    ~Links()
    {
        // Goes first, while mainWindow and the open action still exist for a queued look to use.
        runQueuedLooks();
        AppDelegate::followPurchase = nullptr;
        AppDelegate::offeredDeepLengths = nullptr;
        AppDelegate::openDashboardAction = nullptr;
        AppDelegate::openedByURL = false;
        AppDelegate::launchedAtLogin = false;
        AppRouter::shared().resetForTests();
    }
};
} // namespace

TEST_F(AppDelegateTest, EveryAddressLandsOnItsPageOrSheetAndBringsTheWindowBack)
{
    // With no price list set, 25 minutes is accepted, while 30, 1, a word and a missing value give
    // no length but still open Today. Only the wallet address follows a purchase, and only the
    // account address asks for sign-in.
    const struct {
        const char* url;
        NVDestination tab;
        bool signIn;
        bool focusLock;
        std::optional<int> deepMinutes;
        int followed;
    } cases[] = {
        {"norvale://account", NVDestination::settings, true, false, std::nullopt, 0},
        {"norvale://wallet", NVDestination::wallet, false, false, std::nullopt, 1},
        {"norvale://today", NVDestination::today, false, false, std::nullopt, 0},
        {"norvale://focus-lock", NVDestination::today, false, true, std::nullopt, 0},
        {"norvale://deep-focus?minutes=25", NVDestination::today, false, false, 25, 0},
        {"norvale://deep-focus?minutes=30", NVDestination::today, false, false, std::nullopt, 0},
        {"norvale://deep-focus?minutes=1", NVDestination::today, false, false, std::nullopt, 0},
        {"norvale://deep-focus?minutes=soon", NVDestination::today, false, false, std::nullopt, 0},
        {"norvale://deep-focus", NVDestination::today, false, false, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        Links l;
        AppRouter::shared().setTab(NVDestination::progress);
        NVToastCenter::shared().setCurrent(std::nullopt);
        ASSERT_TRUE(l.delegate.handleURL(QString::fromUtf8(c.url))) << c.url;
        // A length that is not offered opens Today with none offered, and says nothing.
        EXPECT_FALSE(NVToastCenter::shared().current().has_value()) << c.url;
        AppRouter& r = AppRouter::shared();
        EXPECT_EQ(r.tab(), c.tab) << c.url;
        EXPECT_EQ(r.wantsSignIn(), c.signIn) << c.url;
        EXPECT_EQ(r.settingsFocus() == D::account, c.signIn) << c.url;
        EXPECT_EQ(r.wantsFocusLock(), c.focusLock) << c.url;
        EXPECT_EQ(r.wantsDeepMinutes(), c.deepMinutes) << c.url;
        EXPECT_EQ(l.followed, c.followed) << c.url;
        EXPECT_TRUE(AppDelegate::openedByURL);
        EXPECT_FALSE(AppDelegate::launchedAtLogin);
        // The main window comes back once the event is done.
        EXPECT_FALSE(l.mainWindow.isVisible());
        ASSERT_TRUE(nv::test::waitUntil([&] { return l.mainWindow.isVisible(); }, 5000));
    }
}

TEST_F(AppDelegateTest, ForeignAddressesAreIgnoredAndAMoneySheetKeepsThePage)
{
    {
        Links l;
        // None of these may match by resemblance: the web address ends in wallet, and wallets is
        // not wallet. A refused address leaves both start flags as Links set them.
        for (const char* bad : {"https://norvale.app/wallet", "norvale://nowhere", "", "norvale://wallets/today"})
            EXPECT_FALSE(l.delegate.handleURL(QString::fromUtf8(bad))) << bad;
        EXPECT_FALSE(AppDelegate::openedByURL);
        EXPECT_TRUE(AppDelegate::launchedAtLogin);
        // An accepted address shows the window only later, so the test lets a moment pass before
        // it can say that nothing was shown.
        QTest::qWait(20);
        EXPECT_FALSE(l.mainWindow.isVisible());
    }
    {
        // A checkout returns while the spend notice is up: the page stays, the purchase is still followed.
        Links l;
        AppRouter::shared().setSpendSheetOpen(true);
        ASSERT_TRUE(l.delegate.handleURL(QStringLiteral("norvale://wallet")));
        EXPECT_EQ(AppRouter::shared().tab(), NVDestination::today);
        EXPECT_EQ(l.followed, 1);
        EXPECT_EQ(l.currency, MoneyCurrency{}); // rupees until a wallet or price list says otherwise
        MoneyCurrency euro;
        euro.code = QStringLiteral("EUR");
        euro.decimals = 2;
        PricingInfo prices;
        prices.currency = euro;
        // Without a wallet the price list's currency is used. With one, the wallet's own wins,
        // though the price list says euro.
        EXPECT_EQ(AppDelegate::purchaseCurrency(std::nullopt, prices), euro);
        WalletInfo wallet;
        EXPECT_EQ(AppDelegate::purchaseCurrency(wallet, prices), wallet.currency);
        ASSERT_TRUE(nv::test::waitUntil([&] { return l.mainWindow.isVisible(); }, 5000));
        // The spend notice is still open. The link for 25 is accepted as handled, but the 45
        // already set is neither replaced nor cleared.
        AppRouter::shared().setWantsDeepMinutes(45);
        ASSERT_TRUE(l.delegate.handleURL(QStringLiteral("norvale://deep-focus?minutes=25")));
        EXPECT_EQ(AppRouter::shared().wantsDeepMinutes(), 45);
    }
    {
        // The price list's lengths decide what a link may ask for; a bad one withdraws an earlier ask.
        Links l;
        // The list turns the default around: 30 is now accepted and 25 refused. The refused link
        // also clears the 30 set just before.
        AppDelegate::offeredDeepLengths = [] { return std::optional<QList<int>>(QList<int>{30, 90}); };
        ASSERT_TRUE(l.delegate.handleURL(QStringLiteral("norvale://deep-focus?minutes=30")));
        EXPECT_EQ(AppRouter::shared().wantsDeepMinutes(), 30);
        ASSERT_TRUE(l.delegate.handleURL(QStringLiteral("norvale://deep-focus?minutes=25")));
        EXPECT_EQ(AppRouter::shared().wantsDeepMinutes(), std::nullopt);
    }
}

// Open Focus Lock, whether from its address or called: the flags are set, not
// toggled; a money sheet keeps its page; the window comes forward either way.
TEST_F(AppDelegateTest, OpenFocusLockSetsItsRouteOnceAndKeepsAMoneySheetsPage)
{
    for (const bool spendSheet : {false, true}) {
        for (const int times : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "spend sheet " << spendSheet << ", " << times << " times");
            Links l;
            AppRouter& r = AppRouter::shared();
            r.setTab(NVDestination::progress);
            r.setSpendSheetOpen(spendSheet);
            for (int i = 0; i < times; ++i)
                NVWidgetActions::openFocusLock();
            EXPECT_TRUE(AppDelegate::openedByURL);
            EXPECT_FALSE(AppDelegate::launchedAtLogin);
            // With the money sheet open the call leaves both the page and the focus lock flag
            // alone, yet it still counts as opened by address and shows the window.
            EXPECT_EQ(r.tab(), spendSheet ? NVDestination::progress : NVDestination::today);
            EXPECT_EQ(r.wantsFocusLock(), !spendSheet);
            // One turn later, after the route.
            EXPECT_FALSE(l.mainWindow.isVisible());
            ASSERT_TRUE(nv::test::waitUntil([&] { return l.mainWindow.isVisible(); }, 5000));
        }
    }
    Links l;
    AppRouter::shared().setSpendSheetOpen(true);
    ASSERT_TRUE(l.delegate.handleURL(QStringLiteral("norvale://focus-lock")));
    EXPECT_FALSE(AppRouter::shared().wantsFocusLock());
    EXPECT_TRUE(AppDelegate::openedByURL);
    ASSERT_TRUE(nv::test::waitUntil([&] { return l.mainWindow.isVisible(); }, 5000));
}

TEST_F(AppDelegateTest, AHiddenLoginStartLeavesOnlyTheTrayAndTheWindowComesBackOnDemand)
{
    test::EngineFolder folder;
    folder.makeCurrent();
    // A hidden start needs an installed engine, so a folder holding the filter add-on is made the
    // current one before launch.
    folder.file(QStringLiteral("norvale_filter.py"), "# add-on");
    AppDelegate::openedByURL = false;
    AppDelegate::launchedAtLogin = false;

    QWidget main;
    main.setWindowTitle(QStringLiteral("Norvale"));
    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    main.show();
    panel.show();
    AppDelegate::openDashboardAction = [&main] { main.show(); };

    AppDelegate delegate;
    // The argument makes this a login start whatever the uptime of the machine.
    // willFinishLaunching() sets launchedAtLogin from it and has to come before
    // didFinishLaunching(), after which the launch is hidden.
    delegate.willFinishLaunching({AppDelegate::kLoginItemArgument});
    EXPECT_TRUE(AppDelegate::launchedAtLogin);
    delegate.didFinishLaunching();
    EXPECT_TRUE(delegate.hiddenLaunch());
    ASSERT_TRUE(nv::test::waitUntil([&] { return !main.isVisible(); }, 5000));
    EXPECT_TRUE(panel.isVisible()); // panels are not main windows
    EXPECT_TRUE(AppActivation::accessory());

    // A second launch without an address brings the window back.
    delegate.handleArguments({});
    ASSERT_TRUE(nv::test::waitUntil([&] { return main.isVisible(); }, 5000));
    EXPECT_FALSE(AppActivation::accessory());

    // Closing the last main window leaves tray-only mode; another titled window keeps it regular.
    QDialog other;
    other.setWindowTitle(QStringLiteral("Other"));
    other.show();
    main.close();
    QTest::qWait(20);
    EXPECT_FALSE(AppActivation::accessory());
    other.close();
    ASSERT_TRUE(nv::test::waitUntil([&] { return AppActivation::accessory(); }, 5000));

    AppDelegate::showDashboard();
    ASSERT_TRUE(nv::test::waitUntil([&] { return main.isVisible(); }, 5000));
    // The action refers to the local window and is static, so it must not stay set after the test.
    AppDelegate::openDashboardAction = nullptr;
    AppDelegate::launchedAtLogin = false;
}

TEST_F(AppDelegateTest, TheQuitGateCanRefuse)
{
    bool asked = false;
    AppQuitGate::setGuard([&] {
        asked = true;
        return false;
    });
    EXPECT_FALSE(AppQuitGate::requestQuit());
    EXPECT_TRUE(asked);
    AppQuitGate::setGuard(nullptr);
}

TEST_F(AppDelegateTest, TheOpenActionOutlivesItsOwnReplacementWhileItRuns)
{
    // Showing the main window sets the action anew from inside the running one.
    struct Mark {
        bool* gone;
        ~Mark() { *gone = true; }
    };
    // goneWhileRunning starts true, so the test fails if the action never runs. The Mark is held
    // by a shared pointer because a std::function needs contents that can be copied; gone turns
    // true only when the last copy is destroyed.
    bool gone = false, goneWhileRunning = true;
    const auto before = AppDelegate::openDashboardAction;
    AppDelegate::openDashboardAction = [mark = std::make_shared<Mark>(&gone), &gone, &goneWhileRunning] {
        // This replaces the very function that is running. The caller must hold its own copy
        // during the call, or the captures used on the next line would already be destroyed.
        AppDelegate::openDashboardAction = [] {};
        goneWhileRunning = gone;
    };
    AppDelegate::showDashboard();
    EXPECT_FALSE(goneWhileRunning);
    EXPECT_TRUE(gone);
    AppDelegate::openDashboardAction = before;
}

// A click on the window behind an open sheet makes that window active; the
// keys must still reach the sheet, or Escape no longer closes it.
TEST_F(AppDelegateTest, TheWindowBehindAnOpenSheetHandsTheKeysBackToIt)
{
    AppDelegate::openedByURL = true;
    QWidget main;
    main.setWindowTitle(QStringLiteral("Norvale"));
    main.resize(600, 400);
    main.show();
    AppDelegate delegate;
    delegate.willFinishLaunching({});
    delegate.didFinishLaunching();

    QDialog sheet(&main);
    sheet.setWindowModality(Qt::WindowModal);
    auto* field = new QLineEdit(&sheet);
    sheet.show();
    field->setFocus();
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.isActiveWindow(); }, 5000));

    // The times the window behind became the active one.
    nv::test::EventCount behind(QEvent::WindowActivate);
    main.installEventFilter(&behind);
    for (const bool forward : {false, true}) {
        SCOPED_TRACE(forward ? "brought forward" : "clicked behind");
        // The count runs on through both rounds, so each round compares with the value taken at
        // its start.
        const int before = behind.count;
        if (forward)
            AppActivation::foreground();
        else
            main.activateWindow();
        // Only the click has to make the window behind active first. foreground() may go straight
        // to the sheet, so no activation is demanded there.
        if (!forward) {
            ASSERT_TRUE(nv::test::waitUntil([&] { return behind.count > before; }, 5000));
        }
        ASSERT_TRUE(nv::test::waitUntil([&] { return QGuiApplication::focusWindow() == sheet.windowHandle(); }, 5000))
            << "active: " << (QApplication::activeWindow() == &main ? "the window behind" : "another");
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    // The key goes to whichever window holds the focus, not to the sheet by name, so keys left
    // with the window behind would fail the test.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.isHidden(); }, 5000));
    AppDelegate::openedByURL = false;
}

// A sheet that opened over the window while it was minimised (Focus Lock from
// the launcher, say) brings the window back with it when the program comes
// forward, rather than standing alone over nothing.
TEST_F(AppDelegateTest, ASheetOpenedOverTheMinimisedWindowBringsTheWindowBack)
{
    QWidget main;
    main.setWindowTitle(QStringLiteral("Norvale"));
    main.resize(600, 400);
    main.show();
    main.showMinimized();
    ASSERT_TRUE(nv::test::waitUntil([&] { return main.isMinimized(); }, 5000));
    QDialog sheet(&main);
    sheet.setWindowModality(Qt::WindowModal);
    sheet.show();
    // Opening the sheet must not restore the window by itself, or the test would prove nothing
    // about foreground().
    ASSERT_TRUE(main.isMinimized());

    AppActivation::foreground();
    // Qt counts a minimised window as visible, so isVisible() alone would not show that it came
    // back.
    EXPECT_TRUE(nv::test::waitUntil([&] { return main.isVisible() && !main.isMinimized(); }, 5000));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(nv::test::waitUntil([&] { return QGuiApplication::focusWindow() == sheet.windowHandle(); }, 5000));
}
