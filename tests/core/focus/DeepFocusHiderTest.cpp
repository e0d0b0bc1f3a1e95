// Deep Focus enforcement: which windows a look minimises and whether the
// takeover covers the active one; then a session at the engine stand-in
// that minimises the not-allowed window, spares the allowed one and one in
// a call, and brings back what it hid when the session ends.
#include "core/focus/DeepFocusHider.h"
#include "support/Patience.h"

#include "core/focus/FocusSim.h"
#include "support/FakeDesktopWindows.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using platform::DesktopWindow;

namespace {

DesktopWindow window(quint64 id, qint64 pid, bool normal = true, bool minimized = false)
{
    return DesktopWindow{id, pid, {}, normal, minimized, {}};
}

DeepFocusHider::Look desktop()
{
    DeepFocusHider::Look look;
    look.windows = {window(1, 10), window(2, 20), window(3, 30), window(4, 40), window(5, 50, false),
                    window(6, 60, true, true), window(7, 99), window(8, 70), window(9, 71)};
    look.appOf = {{1, "org.example.Editor"}, {2, "org.example.Game"}, {3, "us.zoom.Zoom"}, {5, "org.example.Game"},
                  {6, "org.example.Game"},   {7, "org.example.Game"}, {8, "org.example.Chat"}, {9, "org.example.Chat"}};
    look.inCall = {70}; // the chat's call window; its other window is spared too
    return look;
}

// A backend over the test's desktop whose looks name the programs by `appOf`.
DeepFocusHider::Backend backendOver(test::FakeDesktopWindows& wm, QHash<quint64, QString> appOf = {},
                                    QSet<qint64> inCall = {})
{
    DeepFocusHider::Backend b;
    b.windows = [&wm]() -> platform::DesktopWindows& { return wm; };
    b.look = [appOf, inCall](QList<DesktopWindow> windows, std::optional<quint64> active) {
        DeepFocusHider::Look look;
        look.windows = windows;
        look.active = active;
        look.appOf = appOf;
        look.inCall = inCall;
        return look;
    };
    b.ownPid = 99;
    return b;
}

} // namespace

TEST(DeepFocusHiderTest, WhatALookHidesAndWhetherItCovers)
{
    const QSet<QString> allowed{"org.example.Editor", "us.zoom.Zoom"};
    // Window 4 is of an unknown program; 5 a dock; 6 already minimised; 7 ours.
    DeepFocusHider::Look look = desktop();
    EXPECT_EQ(DeepFocusHider::plan(look, allowed, 99).minimize, QList<quint64>{2});

    struct Case {
        std::optional<quint64> active;
        bool cover;
    };
    // Window 7 is Norvale's own main window, 10 a covering window.
    look.windows << window(10, 99);
    const Case cases[] = {{1, false}, {3, false}, {8, false}, {9, false}, {7, false},
                          {2, true},  {4, true},  {10, true}, {std::nullopt, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active.value_or(0));
        look.active = c.active;
        EXPECT_EQ(DeepFocusHider::plan(look, allowed, 99, {10}).cover, c.cover);
    }
}

TEST(DeepFocusHiderTest, ASessionAtTheStandInHidesAndBringsBack)
{
    test::FocusSim s;
    test::FakeDesktopWindows wm;
    wm.list = {window(1, 10), window(2, 20), window(3, 30)};
    wm.activeWindow = 2;
    // Window 3's program holds a capture device.
    DeepFocusHider::Backend b =
        backendOver(wm, {{1, "org.example.Editor"}, {2, "org.example.Game"}, {3, "org.example.Recorder"}}, {30});
    int asked = 0;
    QList<bool> sessions;
    b.allowed = [&asked] {
        ++asked;
        return QSet<QString>{"org.example.Editor"};
    };
    b.session = [&sessions](bool running) { sessions << running; };
    DeepFocusHider hider(*s.desk, b);
    hider.start();
    EXPECT_FALSE(hider.active());

    test::Answered started;
    s.desk->startDeep(25, {"org.example.Editor"}, started.done());
    ASSERT_TRUE(started.wait());
    ASSERT_TRUE(started.reply->ok);
    ASSERT_TRUE(nv::test::waitUntil([&] { return hider.active() && !wm.minimized.isEmpty(); }, 10000));
    EXPECT_EQ(wm.minimized, QList<quint64>{2});
    EXPECT_TRUE(hider.cover());
    EXPECT_EQ(hider.hidden(), QList<quint64>{2});

    // The person switches to the allowed editor: the takeover steps behind.
    wm.activeWindow = 1;
    hider.round();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !hider.cover(); }, 10000));
    // The person's list is asked once for the session, not each round.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sessions, QList<bool>{true});

    // The session ends at the engine: what was hidden comes back.
    s.world.endDeepSession(QStringLiteral("done"));
    ASSERT_TRUE(s.reload(true, true));
    ASSERT_TRUE(nv::test::waitUntil([&] { return !hider.active(); }, 10000));
    EXPECT_EQ(wm.restored, QList<quint64>{2});
    EXPECT_TRUE(hider.hidden().isEmpty());
    EXPECT_EQ(sessions, (QList<bool>{true, false}));

    // Where the desktop lets nothing be hidden, nothing is.
    test::FakeDesktopWindows wayland;
    wayland.manages = false;
    wayland.list = wm.list;
    b.windows = [&wayland]() -> platform::DesktopWindows& { return wayland; };
    b.session = {};
    DeepFocusHider blind(*s.desk, b);
    EXPECT_FALSE(blind.canHide());
    blind.start();
    test::Answered again;
    s.desk->startDeep(25, {}, again.done());
    ASSERT_TRUE(again.wait());
    ASSERT_TRUE(nv::test::waitUntil([&] { return blind.active(); }, 10000));
    blind.round();
    QTest::qWait(100);
    EXPECT_TRUE(wayland.minimized.isEmpty());
    blind.stop();
    hider.stop();
}

// The engine's local end 10 s before the session's end lifts the cover at the
// local end; the edge timer is kept while the edge stays, replaced when it
// moves, cleared when there is none.
TEST(DeepFocusHiderTest, TheCoverLiftsAtTheEarlierEndAndTheTimerFollowsTheEdge)
{
    test::FocusSim s;
    test::FakeDesktopWindows wm;
    wm.list = {window(1, 10)};
    DeepFocusHider hider(*s.desk, backendOver(wm));
    hider.start();
    test::Answered started;
    s.desk->startDeep(25, {}, started.done());
    ASSERT_TRUE(started.wait());
    ASSERT_TRUE(nv::test::waitUntil([&] { return hider.active(); }, 10000));
    ASSERT_TRUE(s.desk->deep().session && s.desk->deep().session->endsAt);
    EXPECT_EQ(hider.edgeAt(), std::nullopt) << "no end of the engine's own: no timer";
    EXPECT_EQ(hider.edgeTimer(), nullptr);

    const QDateTime endsAt = *s.desk->deep().session->endsAt;
    const double localEnd = double(endsAt.toSecsSinceEpoch()) - 10;
    s.world.setDeepEnds(localEnd + 5, localEnd);
    ASSERT_TRUE(s.reload(true, true));
    ASSERT_EQ(hider.edgeAt(), QDateTime::fromSecsSinceEpoch(qint64(localEnd), Qt::UTC));
    const QTimer* armed = hider.edgeTimer();
    ASSERT_TRUE(armed);
    ASSERT_TRUE(s.reload(true, true));
    EXPECT_EQ(hider.edgeTimer(), armed) << "an unchanged edge keeps its timer";

    s.world.setDeepEnds(localEnd + 5, localEnd + 1);
    ASSERT_TRUE(s.reload(true, true));
    EXPECT_EQ(hider.edgeAt(), QDateTime::fromSecsSinceEpoch(qint64(localEnd) + 1, Qt::UTC));
    EXPECT_NE(hider.edgeTimer(), nullptr);
    s.world.setDeepEnds(std::nullopt, std::nullopt);
    ASSERT_TRUE(s.reload(true, true));
    EXPECT_EQ(hider.edgeAt(), std::nullopt);
    EXPECT_EQ(hider.edgeTimer(), nullptr) << "no edge clears the timer";

    // Just before the local end the cover stays; at it, it lifts, though the
    // engine's session runs 10 s more and no read has come.
    s.world.setDeepEnds(std::nullopt, localEnd);
    s.clock.set(QDateTime::fromSecsSinceEpoch(qint64(localEnd), Qt::UTC).addMSecs(-300));
    ASSERT_TRUE(s.reload(true, true));
    EXPECT_TRUE(hider.active());
    ASSERT_TRUE(hider.edgeTimer());
    s.clock.set(QDateTime::fromSecsSinceEpoch(qint64(localEnd), Qt::UTC));
    EXPECT_TRUE(nv::test::waitUntil([&] { return !hider.active(); }, 3000));
    EXPECT_TRUE(s.desk->deep().active) << "the engine still counts the session";
    hider.stop();
}
