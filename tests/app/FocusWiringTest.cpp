// The focus area as start-up wires it, over the engine stand-in: the
// enforcer's reads from launch leave a signed-in person's Deep Focus
// startable, a session ending with the main window closed brings it back,
// and quitting during a session stays refused after a logout
// the person cancelled.
#include "app/AppParts.h"
#include "app/AppTray.h"
#include "app/MainWindow.h"
#include "app/FocusWiring.h"
#include "core/focus/DeepFocusHider.h"
#include "core/focus/DeepQuitGate.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusEngine.h"
#include "core/focus/FocusRouter.h"
#include "core/kit/V3Words.h"
#include "gui/focus/DeepConfirmSheet.h"
#include "gui/focus/DeepQuitRefused.h"
#include "gui/focus/DeepStakeCard.h"
#include "gui/focus/DeepTakeoverWindow.h"
#include "gui/focus/FocusChoiceCard.h"
#include "gui/focus/FocusPageContent.h"
#include "gui/focus/FocusPageSheet.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"
#include "gui/shell/AppDelegate.h"
#include "gui/shell/AppQuitGate.h"
#include "platform/NotificationCenter.h"
#include "platform/OSInternet.h"
#include "platform/SingleInstance.h"
#include "support/SimDay.h"
#include "support/Patience.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSessionManager>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Mode = FocusPageModel::Mode;

namespace {

GuardState::Options withKeys(GuardState::Options options)
{
    options.builtInKeyCount = 1;
    return options;
}

struct Wired {
    test::SimDay day;
    // A build with the maker's keys: breaks are sold only there.
    GuardState guard{GuardState::Backend::live(), {}, withKeys(test::SimDay::lookWhenAsked())};
    platform::SingleInstance instance{QStringLiteral("norvale-focus-wiring-test")};
    AppDelegate delegate;
    AppParts parts{*qApp, instance, delegate, guard};

    Wired()
    {
        day.world.setAccount(QJsonObject{{QStringLiteral("linked"), true}, {QStringLiteral("device_id"), QStringLiteral("d1")}});
        FocusWiring::wire(parts);
    }
    ~Wired()
    {
        if (FocusDesk::shared().deep().active)
            FocusEngine::deep(QStringLiteral("cancel"));
        const bool ended = nv::test::waitUntil([] {
            FocusDesk::shared().refresh(true, true);
            return !FocusDesk::shared().deep().active;
        }, 10000);
        EXPECT_TRUE(ended);
        DeepQuitGate::reset();
    }
    bool signedIn()
    {
        return nv::test::waitUntil([&] {
            guard.refresh();
            return guard.account().linked;
        }, 10000);
    }
    int sent(const QString& action, const QString& op)
    {
        int n = 0;
        for (const auto& r : day.engine.sim().requests())
            n += r.action == action && r.op == op ? 1 : 0;
        return n;
    }
};

} // namespace

TEST(FocusWiringTest, TheEnforcersReadsLeaveASignedInPersonsDeepFocusStartable)
{
    Wired w;
    ASSERT_TRUE(w.day.engine.started());
    ASSERT_TRUE(w.signedIn());
    ASSERT_TRUE(DeepFocusHider::shared().started());
    FocusDesk& desk = FocusDesk::shared();
    desk.expirePricing();

    QWidget window;
    window.resize(900, 800);
    window.show();
    FocusSheetsHost host(FocusRouter::shared(), w.guard, &window);
    auto* sheet = new FocusPageSheet(Mode::deep, {}, w.guard, desk, platform::OSInternet::shared(), FocusRouter::shared(),
                                     {}, &window);
    v3Theme(sheet, QuobiWorld::free);
    sheet->open();
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.pricing().has_value(); }, 10000));
    const int asked = w.sent("wallet", "pricing");

    // Three of the enforcer's reads and more: the price list stays, and no line asks for a connection.
    const QString needsOnline = V3Words{"en"}.t("deep.needsOnline");
    auto* blocker = sheet->findChild<FocusText*>("nv.focus.blocker");
    ASSERT_TRUE(blocker);
    QElapsedTimer watched;
    watched.start();
    bool lost = false, offline = false;
    while (watched.elapsed() < 10000) {
        QTest::qWait(100);
        lost = lost || !desk.pricing();
        offline = offline || (blocker->isVisibleTo(sheet) && blocker->text() == needsOnline);
    }
    EXPECT_FALSE(lost);
    EXPECT_FALSE(offline);
    EXPECT_EQ(w.sent("wallet", "pricing"), asked);

    const QList<FocusChoiceCard*> lengths = sheet->content()->lengthButtons();
    ASSERT_FALSE(lengths.isEmpty());
    QTest::mouseClick(lengths.first(), Qt::LeftButton);
    ASSERT_TRUE(sheet->content()->startButton());
    EXPECT_TRUE(sheet->content()->startButton()->isEnabled());
    auto* stake = sheet->content()->findChild<DeepStakeCard*>();
    ASSERT_TRUE(stake);
    EXPECT_TRUE(stake->stake().breakable);

    // The start goes on through the confirm sheet to a session at the stand-in.
    QTest::mouseClick(sheet->content()->startButton(), Qt::LeftButton);
    auto* confirm = qobject_cast<DeepConfirmSheet*>(host.current());
    ASSERT_TRUE(confirm);
    confirm->start();
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.deep().active; }, 10000));
    EXPECT_EQ(w.sent("deep", "start"), 1);
    delete sheet;
}

TEST(FocusWiringTest, ALogoutThePersonCancelsLeavesQuittingRefused)
{
    Wired w;
    ASSERT_TRUE(w.day.engine.started());
    ASSERT_TRUE(w.signedIn());
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    ASSERT_TRUE(nv::test::waitUntil([&] {
        FocusDesk::shared().refresh(true, true);
        return FocusDesk::shared().deep().active;
    }, 10000));
    int quits = 0;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { ++quits; });

    // The desktop asks the program to save for a logout; the logout's own quit is let through.
    auto* manager = qApp->findChild<QSessionManager*>();
    ASSERT_TRUE(manager);
    Q_EMIT qApp->commitDataRequest(*manager);
    EXPECT_EQ(DeepQuitGate::decide(true), DeepQuitGate::Decision::quitNow);

    // The person cancels the logout: no quit follows, and a later one is refused with the alert.
    Q_EMIT qApp->commitDataRequest(*manager);
    QTest::qWait(50);
    EXPECT_EQ(quits, 0);
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_FALSE(AppQuitGate::requestQuit());
    DeepQuitRefused* refused = nullptr;
    ASSERT_TRUE(nv::test::waitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<DeepQuitRefused*>(top); d && d->isVisible())
                refused = d;
        return refused;
    }, 5000));
    delete refused;
    EXPECT_EQ(quits, 0);
}

TEST(FocusWiringTest, EveryWayBackBringsTheClosedMainWindowForward)
{
    Wired w;
    ASSERT_TRUE(w.day.engine.started());
    ASSERT_TRUE(w.signedIn());
    MainWindow window(w.guard);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto closed = [&] {
        window.close();
        return !window.isVisible();
    };
    const auto backInFront = [&] { return nv::test::waitUntil([&] { return window.isVisible(); }, 5000); };

    // A session ends while the window is closed: the covering window goes and the main window comes back.
    ASSERT_TRUE(closed());
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    const auto covered = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<DeepTakeoverWindow*>(top) && top->isVisible())
                return true;
        return false;
    };
    ASSERT_TRUE(nv::test::waitUntil([&] {
        FocusDesk::shared().refresh(true, true);
        return covered();
    }, 10000));
    ASSERT_TRUE(FocusEngine::deep(QStringLiteral("cancel")).ok);
    ASSERT_TRUE(nv::test::waitUntil([&] {
        FocusDesk::shared().refresh(true, true);
        return !covered();
    }, 10000));
    EXPECT_TRUE(backInFront());

    // The tray, a notification and a norvale: address do the same.
    AppTray tray(w.parts);
    const std::function<void()> ways[] = {
        [] { AppDelegate::showDashboard(); },
        [] { Q_EMIT platform::NotificationCenter::shared().activated(); },
        [&] { Q_EMIT tray.item().tray().messageClicked(); },
        [&] { w.delegate.handleURL(QStringLiteral("norvale://today")); },
    };
    for (const auto& way : ways) {
        ASSERT_TRUE(closed());
        way();
        EXPECT_TRUE(backInFront());
    }
}
