// The Deep Focus screen: one window per screen while a session runs, gone
// with the session and the main window back; waiting while a spend sheet
// is open; the hold keys consumed only while a slow exit listens, without
// auto-repeats; the allowed apps' Open buttons; and the pictures of the
// screen and of a refused quit.
#include "gui/focus/DeepTakeover.h"
#include "support/Patience.h"

#include "core/focus/DeepFocusHider.h"
#include "core/focus/FocusSim.h"
#include "core/focus/SlowHoldKeys.h"
#include "gui/focus/DeepActiveCard.h"
#include "platform/OSInternet.h"
#include "gui/focus/DeepQuitRefused.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/V3Button.h"
#include "core/kit/V3Clock.h"
#include "core/kit/V3Words.h"
#include "support/FakeDesktopWindows.h"
#include "support/Screens.h"
#include "support/VisibleTexts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct Takeover {
    test::FocusSim s;
    test::FakeDesktopWindows wm;
    std::unique_ptr<DeepFocusHider> hider;
    std::unique_ptr<DeepTakeover> takeover;
    int mains = 0;
    bool sheetOpen = false;
    QStringList opened;

    explicit Takeover(bool canHide = true,
                      QList<DeepTakeoverWindow::App> apps = {{"us.zoom.Zoom", "Zoom"}, {"org.example.Editor", "Editor"}})
    {
        wm.manages = canHide;
        platform::DesktopWindows::setShared(&wm);
        DeepFocusHider::Backend b;
        b.windows = [this]() -> platform::DesktopWindows& { return wm; };
        b.look = [](QList<platform::DesktopWindow> windows, std::optional<quint64>) {
            DeepFocusHider::Look look;
            look.windows = windows;
            return look;
        };
        b.allowed = [] { return QSet<QString>{}; };
        hider = std::make_unique<DeepFocusHider>(*s.desk, b);
        DeepTakeover::Hooks h;
        h.spendSheetOpen = [this] { return sheetOpen; };
        h.showMain = [this] { ++mains; };
        h.openApp = [this](const QString& id) { opened << id; };
        h.apps = [apps] { return apps; };
        h.fullScreen = false;
        takeover = std::make_unique<DeepTakeover>(*hider, *s.desk, h);
        hider->start();
    }
    ~Takeover()
    {
        takeover.reset();
        hider->stop();
        platform::DesktopWindows::setShared(nullptr);
        while (SlowHoldKeys::shared().armed() > 0)
            SlowHoldKeys::shared().disarm();
        SlowHoldKeys::shared().setDown(false);
    }
    bool startSession()
    {
        test::Answered started;
        s.desk->startDeep(25, {}, started.done());
        return started.wait() && started.reply->ok
               && nv::test::waitUntil([&] { return !takeover->windows().isEmpty(); }, 10000);
    }
};

} // namespace

TEST(DeepTakeoverTest, OneWindowPerScreenForTheSession)
{
    Takeover t;
    EXPECT_TRUE(t.takeover->windows().isEmpty());
    t.sheetOpen = true; // a paid break's sheet is up: the screen waits
    test::Answered started;
    t.s.desk->startDeep(25, {}, started.done());
    ASSERT_TRUE(started.wait());
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.hider->active(); }, 10000));
    EXPECT_TRUE(t.takeover->windows().isEmpty());
    t.sheetOpen = false;
    ASSERT_TRUE(nv::test::waitUntil([&] { return !t.takeover->windows().isEmpty(); }, 5000));
    EXPECT_EQ(t.takeover->windows().size(), QGuiApplication::screens().size());
    DeepTakeoverWindow* w = t.takeover->windows().first();
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(w->waylandLine()->isVisibleTo(w));
    EXPECT_TRUE(w->endLine()->text().startsWith("Until "));
    ASSERT_EQ(w->openButtons().size(), 2);
    QTest::mouseClick(w->openButtons()[1], Qt::LeftButton);
    EXPECT_EQ(t.opened, QStringList{"org.example.Editor"});
    EXPECT_FALSE(t.wm.above.isEmpty());
    EXPECT_EQ(t.mains, 0);

    t.s.world.endDeepSession(QStringLiteral("done"));
    ASSERT_TRUE(t.s.reload(true, true));
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.takeover->windows().isEmpty(); }, 10000));
    EXPECT_EQ(t.mains, 1);
}

// The "Apps" heading stands only over apps: with none installed it is not
// shown, from the first look on, and it comes and goes with the list.
TEST(DeepTakeoverTest, TheAppsHeadingShowsOnlyOverApps)
{
    Takeover t(true, {});
    ASSERT_TRUE(t.startSession());
    DeepTakeoverWindow* w = t.takeover->windows().first();
    const QString heading = V3Words{"en"}.t("deep.allowApps");
    EXPECT_FALSE(test::visibleTexts(w).contains(heading));
    w->setSession(t.s.desk->deep(), {{"us.zoom.Zoom", "Zoom"}});
    EXPECT_TRUE(test::visibleTexts(w).contains(heading));
    w->setSession(t.s.desk->deep(), {});
    EXPECT_FALSE(test::visibleTexts(w).contains(heading));
}

// The cover never hides Norvale's own windows: the main window open during
// the session, and a window opened later, stand over it until it goes, tied
// to it meanwhile.
TEST(DeepTakeoverTest, NorvalesOwnWindowsStandOverTheCover)
{
    Takeover t;
    QWidget main;
    main.setWindowTitle(QStringLiteral("Norvale"));
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(t.startSession());
    ASSERT_TRUE(t.hider->cover());
    EXPECT_TRUE(nv::test::waitUntil([&] { return t.wm.over.value(main.windowHandle()); }, 5000));
    for (DeepTakeoverWindow* w : t.takeover->windows())
        EXPECT_FALSE(t.wm.over.contains(w->windowHandle()));
    // Tied to the cover, so a click that raises the cover raises it too.
    ASSERT_FALSE(t.takeover->windows().isEmpty());
    EXPECT_EQ(t.wm.standing.value(main.windowHandle()), t.takeover->windows().first()->windowHandle());
    QWidget later;
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    EXPECT_TRUE(nv::test::waitUntil([&] { return t.wm.over.value(later.windowHandle()); }, 5000));

    t.s.world.endDeepSession(QStringLiteral("done"));
    ASSERT_TRUE(t.s.reload(true, true));
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.takeover->windows().isEmpty(); }, 10000));
    EXPECT_FALSE(t.wm.over.value(main.windowHandle(), true));
    EXPECT_FALSE(t.wm.over.value(later.windowHandle(), true));
    ASSERT_TRUE(t.wm.standing.contains(later.windowHandle()));
    EXPECT_EQ(t.wm.standing.value(main.windowHandle()), nullptr);
    EXPECT_EQ(t.wm.standing.value(later.windowHandle()), nullptr);
}

TEST(DeepTakeoverTest, HoldKeysWhileArmedAndPassingOtherwise)
{
    Takeover t;
    ASSERT_TRUE(t.startSession());
    DeepTakeoverWindow* w = t.takeover->windows().first();
    QList<bool> downs;
    QObject::connect(&SlowHoldKeys::shared(), &SlowHoldKeys::downChanged, w, [&](bool down) { downs << down; });
    const auto send = [&](QEvent::Type type, int key, bool repeat = false) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), repeat);
        return QApplication::sendEvent(w, &e) && e.isAccepted();
    };
    // Unarmed: nothing is taken.
    send(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_TRUE(downs.isEmpty());
    SlowHoldKeys::shared().arm();
    for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        downs.clear();
        EXPECT_TRUE(send(QEvent::KeyPress, key));
        EXPECT_TRUE(send(QEvent::KeyPress, key, true)); // an auto-repeat changes nothing
        EXPECT_TRUE(send(QEvent::KeyRelease, key));
        EXPECT_EQ(downs, (QList<bool>{true, false}));
    }
    downs.clear();
    send(QEvent::KeyPress, Qt::Key_A);
    EXPECT_TRUE(downs.isEmpty());
}

TEST(DeepTakeoverTest, TheSessionCardInsideArmsTheHoldKeys)
{
    // As the program wires it: the session card's ways out as the exit panel.
    Takeover t;
    DeepTakeoverWindow::setExitPanel([&t](QWidget* parent) -> QWidget* {
        auto* card = new DeepActiveCard(DeepActiveCard::fromDesk(*t.s.desk, V3Words{"en"}), *t.s.desk,
                                        platform::OSInternet::shared(), parent);
        card->setFollowsDesk(true);
        card->setPanelOnly(true);
        return card;
    });
    // Past the cancel window, with the slow exit always offered, its hold shows.
    t.s.world.setCancelWindow(0);
    t.s.world.setDeepSlowMode(QStringLiteral("on"));
    ASSERT_TRUE(t.startSession());
    DeepTakeoverWindow* w = t.takeover->windows().first();
    ASSERT_TRUE(qobject_cast<DeepActiveCard*>(w->exitPanel()));
    if (nv::test::waitUntil([] { return SlowHoldKeys::shared().armed() > 0; }, 5000)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        EXPECT_TRUE(SlowHoldKeys::shared().down());
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
        EXPECT_FALSE(SlowHoldKeys::shared().down());
    } else {
        ADD_FAILURE() << "no slow-exit section armed the hold keys";
    }
    DeepTakeoverWindow::setExitPanel({});
}

TEST(DeepTakeoverTest, Screens)
{
    QWidget board;
    auto* row = new QHBoxLayout(&board);
    // The cancel window, the slow exit's hold past it, and the Wayland line.
    for (int shot = 0; shot < 3; ++shot) {
        const bool canHide = shot < 2;
        Takeover t(canHide);
        DeepTakeoverWindow::setExitPanel([&t](QWidget* parent) -> QWidget* {
            auto* card = new DeepActiveCard(DeepActiveCard::fromDesk(*t.s.desk, V3Words{"en"}), *t.s.desk,
                                            platform::OSInternet::shared(), parent);
            card->setFollowsDesk(true);
            card->setPanelOnly(true);
            return card;
        });
        if (shot == 1) {
            t.s.world.setCancelWindow(0);
            t.s.world.setDeepSlowMode(QStringLiteral("on"));
        }
        ASSERT_TRUE(t.startSession());
        DeepTakeoverWindow* w = t.takeover->windows().first();
        w->resize(1280, 800);
        EXPECT_EQ(w->waylandLine()->isVisibleTo(w), !canHide);
        // One true line about other apps, and the end said once.
        const V3Words words{"en"};
        const QStringList texts = test::visibleTexts(w);
        EXPECT_EQ(texts.count(words.t("deep.takeover.wayland")), canHide ? 0 : 1);
        EXPECT_FALSE(texts.contains(words.t("deep.r.mac1")));
        EXPECT_EQ(texts.filter(V3Clock::hhmm(*t.s.desk->deep().session->endsAt, QTimeZone::systemTimeZone())).size(), 1)
            << texts.join(" | ").toStdString();
        QTest::qWait(80);
        auto* picture = new QLabel(&board);
        picture->setPixmap(w->grab().scaledToWidth(640, Qt::SmoothTransformation));
        row->addWidget(picture);
        DeepTakeoverWindow::setExitPanel({});
    }
    board.adjustSize();
    EXPECT_FALSE(test::saveScreen(&board, "deep-takeover").isEmpty());

    DeepQuitRefused refused(QDateTime::currentDateTimeUtc().addSecs(25 * 60));
    refused.show();
    QTest::qWait(50);
    EXPECT_TRUE(refused.line().startsWith("Norvale stays open until your session ends at "));
    EXPECT_FALSE(test::saveScreen(&refused, "deep-quit-refused").isEmpty());
}
