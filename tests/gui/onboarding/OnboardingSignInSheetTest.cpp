// The returning person's sign-in in the first-run window: offered once per
// run, 0.6 seconds after the installed step shows, closed by Escape; a
// sign-in against the engine stand-in through the flat sheet, with its
// picture in light and dark.
#include "gui/onboarding/OnboardingScreen.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/install/InstallFlow.h"
#include "core/protection/GuardState.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/account/SignInFlowView.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVScope.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/SmsGate.h"
#include "support/TabFocus.h"
#include "support/OfflineSetupDesk.h"
#include "support/TempDir.h"
#include "tools/engine-sim/AccountReplies.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;
using Screen = OnboardingModel::Screen;

namespace {

struct FirstRun {
    test::SimEngine engine;
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    SetupDesk desk{&prefs, test::offlineSetupBackend()};
    OnboardingModel model{desk, [] {
                              OnboardingModel::Backend b;
                              b.resolveTable = [](const NVSetupPlace&, QObject* c,
                                                  OnboardingModel::Backend::TableDone done) {
                                  QTimer::singleShot(0, c, [done] { done(std::nullopt); });
                              };
                              b.fetchPack = [](const QString&, QObject* c, OnboardingModel::Backend::PackDone done) {
                                  QTimer::singleShot(0, c, [done] { done(std::nullopt); });
                              };
                              b.deviceRegion = [] { return QStringLiteral("DE"); };
                              b.now = [] { return QDateTime::currentDateTimeUtc(); };
                              b.testEdition = [] { return false; };
                              return b;
                          }()};
    std::unique_ptr<GuardState> guard = test::quietGuard();
    InstallFlow flow{InstallFlow::Backend{}, &prefs};
    QWidget top;
    OnboardingScreen* screen = nullptr;

    // What the protection state says of the wallet: signed out, so an account is possible.
    WalletAvailability::Kind wallet = WalletAvailability::Kind::SignedOut;

    FirstRun()
    {
        OnboardingScreen::checks().walletKind = [this] { return wallet; };
        sim::installAccountReplies(engine.sim());
        OnboardingScreen::checks().admin = [] { return true; };
        OnboardingScreen::checks().translocated = [] { return false; };
        OnboardingScreen::checks().accountFeatures = [] { return true; };
        OnboardingScreen::checks().signIn = [] {
            SignInFlow::Backend b = SignInFlow::Backend::live(nullptr);
            b.availability = [] { return WalletAvailability{WalletAvailability::Kind::SignedOut, std::nullopt}; };
            return b;
        };
        auto* column = new QVBoxLayout(&top);
        column->setContentsMargins(0, 0, 0, 0);
        screen = new OnboardingScreen(*guard, flow, model, &top);
        column->addWidget(screen);
        top.resize(900, 760);
        top.show();
        model.setActive(true);
    }
    ~FirstRun() { OnboardingScreen::resetChecks(); }

    bool offered() const { return screen->signInSheet() && screen->signInSheet()->isVisible(); }
    // The sheet shows within the given time, however slow this build.
    bool offeredWithin(int ms)
    {
        return nv::test::waitUntil([&] { return offered(); }, ms);
    }
    // Nothing shows for the given time. Not stretched by the build's patience: a slow
    // run only shows the sheet later, and the check is about its delay.
    bool offeredBefore(int ms)
    {
        return QTest::qWaitFor([&] { return offered(); }, ms);
    }
};

} // namespace

TEST(OnboardingSignInSheetTest, OffersTheSignInOncePerRunAfterTheInstalledStep)
{
    FirstRun r;
    r.model.usedBefore(); // "I've used it before"
    ASSERT_EQ(r.model.screen(), Screen::place);
    EXPECT_FALSE(r.offeredBefore(800)); // only on the installed step

    r.model.go(Screen::diagnostics);
    EXPECT_FALSE(r.offeredBefore(OnboardingScreen::kSignInDelayMs - 200));
    ASSERT_TRUE(r.offeredWithin(1000));
    EXPECT_TRUE(r.model.signInOpen());
    OnboardingSignInSheet* sheet = r.screen->signInSheet();
    SignInFlowView* view = sheet->flowView();
    EXPECT_FALSE(view->pinned());
    EXPECT_EQ(view->style(), SignInFlowView::Style::sheet);
    EXPECT_EQ(sheet->width(), int(OnboardingSignInSheet::kWidth));
    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(nv::test::waitUntil([&] { return QApplication::focusWidget() == view->field()->input(); }));
    for (const bool dark : {false, true}) {
        nvScope(sheet, {.dark = dark});
        QApplication::processEvents();
        EXPECT_FALSE(test::saveScreen(sheet, QStringLiteral("sign-in-sheet-onboarding") + (dark ? "-dark" : "")).isEmpty());
    }
    nvScope(sheet, {});

    // Escape turns it down; coming back to the step offers nothing more.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !r.screen->signInSheet(); }));
    EXPECT_FALSE(r.model.signInOpen());
    r.model.go(Screen::notice);
    r.model.go(Screen::diagnostics);
    EXPECT_FALSE(r.offeredBefore(OnboardingScreen::kSignInDelayMs + 300));
}

// The offer waits for an account to be possible (an engine that knows the
// wallet), and comes as soon as the state shows one.
TEST(OnboardingSignInSheetTest, TheOfferFollowsWhetherAnAccountIsPossible)
{
    FirstRun r;
    r.model.usedBefore();
    for (const auto kind : {WalletAvailability::Kind::NotInBuild, WalletAvailability::Kind::EngineOutdated}) {
        r.wallet = kind;
        Q_EMIT r.guard->changed();
        EXPECT_FALSE(r.screen->accountPossible());
        r.model.go(Screen::notice);
        r.model.go(Screen::diagnostics);
        EXPECT_FALSE(r.offeredBefore(OnboardingScreen::kSignInDelayMs + 300)) << int(kind);
    }
    // The engine now knows the wallet: the offer comes without a step change.
    r.wallet = WalletAvailability::Kind::SignedOut;
    Q_EMIT r.guard->changed();
    EXPECT_TRUE(r.screen->accountPossible());
    EXPECT_TRUE(r.offeredWithin(OnboardingScreen::kSignInDelayMs + 1000));
}

// The sheet's scroll area is no Tab stop of its own (it would show no ring):
// at its lowest, scrolled to its end, Tab goes round the sign-in's controls
// and brings each back into sight.
TEST(OnboardingSignInSheetTest, TabReachesOnlyControlsEachInSight)
{
    FirstRun r;
    r.model.usedBefore();
    r.model.go(Screen::diagnostics);
    ASSERT_TRUE(r.offeredWithin(OnboardingScreen::kSignInDelayMs + 1000));
    OnboardingSignInSheet* sheet = r.screen->signInSheet();
    sheet->resize(sheet->width(), sheet->minimumHeight());
    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(nv::test::waitUntil([&] { return QApplication::focusWidget() == sheet->flowView()->field()->input(); }));
    // An address given, so the main button takes the keys too.
    QTest::keyClicks(sheet->flowView()->field()->input(), QStringLiteral("ada@example.org"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return test::scrollToTheEnd(sheet); }));
    const test::TabRound round = test::tabRound(sheet);
    EXPECT_TRUE(round.faults.isEmpty()) << round.said();
    EXPECT_TRUE(round.stops.contains(static_cast<QWidget*>(sheet->flowView()->mainButton())));
}

TEST(OnboardingSignInSheetTest, SignsInThroughTheSheetAndClosesIt)
{
    FirstRun r;
    r.model.usedBefore();
    r.model.go(Screen::diagnostics);
    ASSERT_TRUE(r.offeredWithin(2000));
    SignInFlowView* view = r.screen->signInSheet()->flowView();
    QApplication::setActiveWindow(r.screen->signInSheet());
    ASSERT_TRUE(nv::test::waitUntil([&] { return QApplication::focusWidget() == view->field()->input(); }));
    QTest::keyClicks(view->field()->input(), QStringLiteral("ada@example.org"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(nv::test::waitUntil([&] { return view->flow().step() == SignInFlow::Step::code && !view->flow().busy(); }));
    view->flow().setCode(QStringLiteral("123456"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return view->flow().step() == SignInFlow::Step::done; }));
    ASSERT_TRUE(nv::test::waitUntil([&] { return QApplication::focusWidget() == static_cast<QWidget*>(view->mainButton()); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Continue
    ASSERT_TRUE(nv::test::waitUntil([&] { return !r.screen->signInSheet(); }));
    EXPECT_FALSE(r.model.signInOpen());
}

TEST(OnboardingSignInSheetTest, TakesPhoneCodesWhenTheServerOffersThem)
{
    FirstRun r;
    test::SmsGate gate(r.engine, true);
    ASSERT_TRUE(gate.read());
    r.model.usedBefore();
    r.model.go(Screen::diagnostics);
    ASSERT_TRUE(r.offeredWithin(OnboardingScreen::kSignInDelayMs + 1000));
    OnboardingSignInSheet* sheet = r.screen->signInSheet();
    SignInFlowView* view = sheet->flowView();
    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(nv::test::waitUntil([&] { return QApplication::focusWidget() == view->field()->input(); }));
    QTest::keyClicks(view->field()->input(), QStringLiteral("98765 43210"));
    EXPECT_TRUE(sheet->findChild<QWidget*>("nv.signin.countryLine")->isVisible());
    QTest::keyClick(view->field()->input(), Qt::Key_Return);
    ASSERT_TRUE(nv::test::waitUntil([&] { return view->flow().step() == SignInFlow::Step::code; }, 10'000));
    EXPECT_EQ(view->flow().currentChannel(), OTPChannel::sms);
    bool texted = false;
    for (const sim::Request& req : r.engine->requests())
        texted = texted || (req.op == u"otp-send" && req.items.value("channel") == u"sms");
    EXPECT_TRUE(texted);
}
