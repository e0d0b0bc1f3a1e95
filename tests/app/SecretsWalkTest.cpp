// Every secret the mascot's card counts that a window reaches, found the way a person finds it: in
// the assembled window, by the clicks, holds, drags and waits of each of the
// Today scene's moods, the settings' peek, the streak page's sky and the
// friends' couple, and the wallet's jar once signed in against the engine
// stand-in. The scenes run on a hand-driven clock.
#include "app/AppParts.h"
#include "app/GrowthWiring.h"
#include "app/MainWindow.h"
#include "app/SettingsWiring.h"
#include "app/TodayWiring.h"
#include "app/WalletWiring.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SecretsCardModel.h"
#include "core/base/Prefs.h"
#include "core/l10n/NVText.h"
#include "core/shell/AppRouter.h"
#include "core/wallet/MoneyStore.h"
#include "gui/account/SignInFlowView.h"
#include "gui/account/SignInSheet.h"
#include "gui/design/AppFonts.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVOTPField.h"
#include "gui/mascot/SceneStage.h"
#include "gui/mascot/SecretsCardView.h"
#include "gui/mascot/StreakSkyCard.h"
#include "gui/mascot/TodaySceneView.h"
#include "gui/growth/FriendsCoupleView.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/shell/AppDelegate.h"
#include "gui/shell/NVPages.h"
#include "platform/SingleInstance.h"
#include "support/EngineStateFixture.h"
#include "support/GuardStore.h"
#include "support/Screens.h"
#include "tools/engine-sim/AccountReplies.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include "../gui/mascot/SceneDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

namespace {

struct WalkedWindow {
    SceneDriver driver;
    guard::Store store;
    GuardState& guard;
    platform::SingleInstance instance{QStringLiteral("norvale-secrets-walk-test")};
    AppDelegate delegate;
    AppParts parts;
    std::unique_ptr<MainWindow> window;
    // The engine stand-in, started when the walk first needs it.
    std::unique_ptr<sim::EngineSim> engine;
    std::unique_ptr<sim::SimWorld> world;

    WalkedWindow() : guard((SceneStage::setDefaultTiming(driver.timing()), store.install(), store.make())),
                     parts{*qApp, instance, delegate, guard}
    {
        // The product's faces, as the running program has them once its window is up.
        AppFonts::registerAll();
        TodayWiring::wire(parts);
        SettingsWiring::wire(parts);
        GrowthWiring::wire(parts);
        WalletWiring::wire(parts);
        window = std::make_unique<MainWindow>(guard);
        parts.window = window.get();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    ~WalkedWindow()
    {
        window.reset();
        world.reset();
        engine.reset();
        MoneyStore::shared().clear();
        AppRouter::shared().setSettingsPage(NVSettingsPage::root);
        AppRouter::shared().setTab(NVDestination::today);
        NVPages::resetForTests();
        SceneStage::setDefaultTiming({});
        Prefs::shared().remove(QuobiMemory::kSecretsKey);
    }

    void settle(double seconds = 0)
    {
        QApplication::processEvents();
        driver.advance(seconds);
        QApplication::processEvents();
    }

    // From here on the stand-in answers over the engine folder's port, as
    // the engine does: the account's codes, a sign-in that writes the
    // account file, and the wallet.
    bool startEngine()
    {
        sim::EngineSim::Options options;
        options.dir = store.folder.path();
        options.version = 54;
        engine = std::make_unique<sim::EngineSim>(options);
        if (!engine->start())
            return false;
        store.folder.setPort(engine->port());
        store.folder.makeCurrent();
        world = std::make_unique<sim::SimWorld>(store.folder.path());
        world->setInstalled(true);
        world->install(*engine);
        sim::AccountStart start;
        start.linkChanged = [this](bool linked, const QString& email) { world->setLinked(linked, email); };
        sim::installAccountReplies(*engine, start);
        return true;
    }

    // The day's engine files say how much of the allowance is used; the scene follows.
    void day(const EngineStateFixture& files)
    {
        files.writeTo(store.folder);
        guard.refresh();
        settle(3);
    }

    TodaySceneView* scene()
    {
        AppRouter::shared().setTab(NVDestination::today);
        // The figures' entrances are over.
        settle(3);
        auto* view = window->findChild<TodaySceneView*>(QStringLiteral("nv.today.scene"));
        EXPECT_TRUE(view && view->isVisible());
        return view;
    }

    QPoint pointOf(TodaySceneView* view, const QString& id, double fy = 0.5)
    {
        const auto r = view->placement();
        EXPECT_TRUE(r && r->actor(id)) << id.toStdString();
        if (!r || !r->actor(id))
            return {};
        const QRectF rect = r->actor(id)->rect;
        return QPointF(rect.center().x(), rect.top() + rect.height() * fy).toPoint();
    }

    void click(TodaySceneView* view, const QString& id, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(view, Qt::LeftButton, {}, pointOf(view, id));
            settle(0.1);
        }
        settle(3);
    }

    void hold(TodaySceneView* view, const QString& id)
    {
        const QPoint at = pointOf(view, id);
        QTest::mousePress(view, Qt::LeftButton, {}, at);
        settle(SceneStage::kLongPress + 0.1);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
        settle(3);
    }

    void drag(TodaySceneView* view, const QString& id, QPoint by, double fy = 0.5)
    {
        const QPoint from = pointOf(view, id, fy);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(view, from + by * step / 6);
        QTest::mouseRelease(view, Qt::LeftButton, {}, from + by);
        settle(3);
    }

    // The person waits: the clock moves on and the scene's next idle step comes at once.
    void wait(TodaySceneView* view, double seconds)
    {
        settle(seconds);
        auto* idle = view->findChild<QTimer*>(QStringLiteral("nv.today.scene.idle"));
        ASSERT_TRUE(idle && idle->isActive());
        idle->start(0);
        QTest::qWait(0);
        settle(3);
    }
};

bool found(SecretID secret)
{
    return QuobiMemory::shared().found().contains(sceneRaw(secret));
}

} // namespace

TEST(SecretsWalkTest, TheCardsSecretsAreFoundThroughTheWindowsOwnWidgets)
{
    Prefs::shared().remove(QuobiMemory::kSecretsKey);
    WalkedWindow w;
    using S = SecretID;
    ASSERT_TRUE(w.guard.walletRuns()) << "the walk counts the wallet's secrets too";
    const QString yt = QStringLiteral("yt"), ig = QStringLiteral("ig");

    // A free morning: tickle, loop, kiss, a long stroke, then a quiet wait for the duet.
    TodaySceneView* view = w.scene();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->drawnLayout().mood, SceneMood::free);
    w.click(view, QStringLiteral("quobi"), 5);
    w.click(view, QStringLiteral("girl"));
    w.hold(view, QStringLiteral("quobi"));
    w.wait(view, 12);
    for (S s : {S::tickle, S::loop, S::kiss, S::pet, S::duet})
        EXPECT_TRUE(found(s)) << "free: " << sceneRaw(s).toStdString();

    // Half the allowance used: the owner watches from the bush.
    w.day(EngineStateFixture().window(yt, guard::T0 - 600, 500));
    ASSERT_EQ(view->drawnLayout().mood, SceneMood::watching);
    w.click(view, QStringLiteral("quobi"));
    w.click(view, QStringLiteral("bush"));
    const int side = view->drawnLayout().actor(QStringLiteral("owner"))->side;
    w.drag(view, QStringLiteral("owner"), QPoint(160 * side, 0), 0.25);
    for (S s : {S::jumpy, S::hide, S::shoo})
        EXPECT_TRUE(found(s)) << "watching: " << sceneRaw(s).toStdString();

    // Nearly all of it: the owner gives chase and swings the net.
    w.day(EngineStateFixture().window(yt, guard::T0 - 600, 860));
    ASSERT_EQ(view->drawnLayout().mood, SceneMood::chase);
    w.click(view, QStringLiteral("owner"));
    EXPECT_TRUE(found(S::dodge));

    // All of it: caged.
    w.day(EngineStateFixture().window(yt, guard::T0 - 600, 900).window(ig, guard::T0 - 600, 900));
    ASSERT_EQ(view->drawnLayout().mood, SceneMood::caged);
    w.click(view, QStringLiteral("cage"), 3);
    w.click(view, QStringLiteral("owner"), 5);
    w.hold(view, QStringLiteral("cage"));
    for (S s : {S::rattle, S::annoy, S::waiting})
        EXPECT_TRUE(found(s)) << "caged: " << sceneRaw(s).toStdString();

    // Paid time: the cards are flung away one by one.
    w.day(EngineStateFixture()
              .window(yt, guard::T0 - 600, 900)
              .window(ig, guard::T0 - 600, 900)
              .paid(ig, guard::T0 - 60, guard::T0 + 600));
    ASSERT_EQ(view->drawnLayout().mood, SceneMood::hooked);
    for (const char* card : {"card1", "card2", "card3"})
        w.drag(view, QLatin1String(card), QPoint(0, -120));
    EXPECT_TRUE(found(S::snap));

    // A focus session: she sleeps, and wakes grumpy.
    w.store.folder.dataJson(QStringLiteral("focus.json"), QJsonObject{{QStringLiteral("until"), guard::T0 + 3600}});
    w.day(EngineStateFixture());
    ASSERT_EQ(view->drawnLayout().mood, SceneMood::focus);
    w.click(view, QStringLiteral("quobi"), 3);
    for (S s : {S::wake, S::grumpy})
        EXPECT_TRUE(found(s)) << "focus: " << sceneRaw(s).toStdString();

    // Settings › Look: the peek.
    AppRouter::shared().setTab(NVDestination::settings);
    AppRouter::shared().setSettingsPage(NVSettingsPage::look);
    w.settle();
    auto* peek = w.window->findChild<QWidget*>(QStringLiteral("nv.settings.peek"));
    ASSERT_TRUE(peek && peek->isVisible());
    QTest::mouseClick(peek, Qt::LeftButton);
    w.settle(3);
    EXPECT_TRUE(found(S::peekaboo));

    // Progress › the streak tile: the sky, then the friends' couple.
    const auto openStreak = [&] {
        AppRouter::shared().setTab(NVDestination::progress);
        w.settle();
        auto* tile = w.window->findChild<QAbstractButton*>(QStringLiteral("nv.progress.streak"));
        EXPECT_TRUE(tile && tile->isVisible());
        if (tile)
            tile->click();
        w.settle(1);
    };
    openStreak();
    auto* sky = w.window->findChild<StreakSkyCard*>();
    ASSERT_TRUE(sky && sky->isVisible());
    for (int i = 0; i < SkyTaps::kFlyBy; ++i) {
        QTest::mouseClick(sky, Qt::LeftButton);
        w.settle(0.2);
    }
    EXPECT_TRUE(found(S::glimpse));
    auto* friends = w.window->findChild<QAbstractButton*>(QStringLiteral("nv.streak.friends"));
    ASSERT_TRUE(friends && friends->isVisible());
    friends->click();
    w.settle(1);
    auto* couple = w.window->findChild<FriendsCoupleView*>();
    ASSERT_TRUE(couple && couple->isVisible());
    QTest::mouseClick(couple, Qt::LeftButton);
    w.settle(3);
    EXPECT_TRUE(found(S::lovebirds));

    // The wallet asks a signed-out person to sign in; signed in, Space on the jar flips its coin.
    ASSERT_TRUE(w.startEngine());
    AppRouter::shared().setTab(NVDestination::wallet);
    w.settle();
    QAbstractButton* signIn = nullptr;
    for (auto* b : w.window->findChildren<QAbstractButton*>(QStringLiteral("nv.message.button")))
        signIn = b->isVisible() ? b : signIn;
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->text(), nv::tr(QStringLiteral("settings.signIn")));
    signIn->click();
    SignInSheet* sheet = nullptr;
    ASSERT_TRUE(nv::test::waitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<SignInSheet*>(top); s && s->isVisible())
                sheet = s;
        return sheet != nullptr;
    }));
    SignInFlowView* flow = sheet->flowView();
    const auto enter = [](QWidget* field, const QString& text) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    enter(flow->field()->input(), QStringLiteral("someone@example.org"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow->flow().step() == SignInFlow::Step::code && !flow->flow().busy(); }));
    enter(flow->codeField()->input(), QStringLiteral("123456"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow->flow().step() == SignInFlow::Step::done && !flow->flow().busy(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The engine writes the account file; the store reads it at its next look.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        w.guard.refresh();
        return w.guard.walletAvailability().kind == WalletAvailability::Kind::Ready;
    }));
    QWidget* jar = nullptr;
    ASSERT_TRUE(nv::test::waitUntil([&] {
        for (auto* j : w.window->findChildren<QWidget*>(QStringLiteral("nv.wallet.jarSquare")))
            jar = j->isVisible() ? j : jar;
        return jar != nullptr;
    }));
    jar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(jar, Qt::Key_Space);
    w.settle(3);
    EXPECT_TRUE(found(S::flip));

    // Back at the streak page, its card has counted every one the windows reach. The
    // card counts `shiny` too, whose golden feather lives on the Today hero's full
    // form; this program's Today page shows the simple form, so that one stays hidden.
    AppRouter::shared().setTab(NVDestination::today);
    w.settle(1);
    openStreak();
    auto* card = w.window->findChild<SecretsCardView*>();
    ASSERT_TRUE(card && card->isVisible());
    const QList<SecretID> counted = SecretIDs::reachable(true);
    ASSERT_TRUE(counted.contains(S::shiny));
    for (SecretID s : counted)
        EXPECT_EQ(found(s), s != S::shiny) << sceneRaw(s).toStdString();
    auto* count = card->findChild<NVRunsText*>(QStringLiteral("count"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), QStringLiteral("%1 of %2 found").arg(counted.size() - 1).arg(counted.size()));
    EXPECT_FALSE(saveScreen(card->window(), "secrets-walk").isEmpty());
    for (const bool dark : {false, true}) {
        nvScope(card->window(), {.dark = dark});
        w.settle();
        EXPECT_FALSE(saveScreen(card, dark ? "secrets-card-dark" : "secrets-card").isEmpty());
    }
    nvScope(card->window(), {});
}
