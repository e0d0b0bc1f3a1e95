/*
 * Follows engine notices from the queue to the desktop. A poll lists the queue, posts what can be
 * shown, reads the filters when a notice says that a turn-off was scheduled, and acknowledges the
 * highest id it read. The first test goes through a real desktop service on a private bus, while
 * the others replace posting with callbacks. The engine's request log gives the exact order of
 * calls.
 */
#include "core/settingsdesks/NoticeDesk.h"
#include "support/Patience.h"

#include "core/notify/Notifier.h"
#include "platform/DesktopNotificationCenter.h"
#include "support/FakeNotificationServer.h"
#include "support/PrivateBus.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

QJsonObject noticeItem(qint64 id, const QString& kind, const QString& text)
{
    return {{"id", id}, {"kind", kind}, {"text", text}};
}

// Writes each request as "action/op", with the id added when there is one, so an acknowledgement
// of notice 9 reads "notices/ack/9" and a whole poll can be compared as one list.
QStringList noticeRequests(test::SimEngine& engine)
{
    QStringList out;
    for (const auto& r : engine->requests())
        out << r.action + "/" + r.op + (r.items.contains("id") ? "/" + r.items.value("id") : QString());
    return out;
}

// Runs one poll to its end. The spy is attached before the poll starts so the finishing signal
// can't be missed, and a poll that never began fails at once instead of after ten seconds.
void pollOnce(NoticeDesk& desk)
{
    QSignalSpy done(&desk, &NoticeDesk::polled);
    desk.poll();
    ASSERT_TRUE(desk.polling());
    ASSERT_TRUE(done.wait(10000));
}

} // namespace

TEST(NoticeDeskTest, PostsInQueueOrderThroughTheDesktopServiceAndAcksTheHighest)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.started());
    test::FakeNotificationServer server;
    ASSERT_TRUE(server.serveOn(bus.connect(QStringLiteral("server"))));
    // The app and the server each get their own connection, so a notice really crosses the bus.
    // The server is already serving by the time this center is created.
    platform::DesktopNotificationCenter centre(bus.connect(QStringLiteral("app")));
    platform::NotificationCenter::setShared(&centre);
    Notifier::shared().start();

    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
    // The ids are deliberately out of order. Notice 9 is neither last nor among the two that are
    // shown, yet 9 must be acknowledged, since that is the highest id read. The item without a
    // kind gets the app's name as its title.
    engine->setReply("notices", "list",
                     {{"ok", true},
                      {"items", QJsonArray{noticeItem(4, "focus", "Focus Lock ends at noon."),
                                           noticeItem(9, "blocked", "news.example.org was blocked."),
                                           noticeItem(7, "", "Your limit went up on your phone.")}}});
    NoticeDesk desk;
    pollOnce(desk);
    ASSERT_TRUE(nv::test::waitUntil([&] { return server.notices.size() == 2; }, 5000));
    EXPECT_EQ(server.notices[0].title, "Focus Lock");
    EXPECT_EQ(server.notices[0].body, "Focus Lock ends at noon.");
    EXPECT_EQ(server.notices[1].title, "Norvale");
    EXPECT_EQ(noticeRequests(engine), (QStringList{"notices/list", "notices/ack/9"}));
    // The shared pointer refers to a local object, so it has to be cleared before that object goes
    // out of scope.
    platform::NotificationCenter::setShared(nullptr);
}

TEST(NoticeDeskTest, AScheduledTurnOffReadsTheFiltersOnceAndHandsThemOn)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    features.setNow([=] { return now; });
    // The filter is on with a turn-off three days ahead, so the status reply has a scheduled time
    // to hand on.
    features.setFilter("adult", {true, now + 3 * 86400});
    features.pushNotice("filters_scheduled", "The adult filter turns off at 14:30.");
    features.pushNotice("filters_scheduled", "Strict network mode turns off at 9.05.");

    QStringList posted;
    QList<NVFilterState> took;
    NoticeDesk::Backend b;
    b.canPost = [] { return true; };
    b.post = [&](const QString& id, const QString& title, const QString&) { posted << id + " " + title; };
    b.tookFilters = [&](const NVFilterState& s) { took << s; };
    NoticeDesk desk(b);
    pollOnce(desk);
    EXPECT_EQ(posted, (QStringList{"engine-notice-1 Protection settings", "engine-notice-2 Protection settings"}));
    ASSERT_EQ(took.size(), 1);
    EXPECT_TRUE(took[0].adultOffAt);
    // Two scheduled notices lead to one status request, placed after the list and before the
    // acknowledgement.
    EXPECT_EQ(noticeRequests(engine), (QStringList{"notices/list", "filters/status", "notices/ack/2"}));
}

// Notifications that go away during a poll miss the rest of its notices: the
// whole queue read is acknowledged and none of it is shown later. While they
// are away from the start, nothing is asked, so the queue waits for them.
TEST(NoticeDeskTest, NoticesMissedWhileNotificationsAreAwayAreStillAcknowledged)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
    features.pushNotice("", "One.");
    features.pushNotice("spend_returned", "A spend was returned.");
    features.pushNotice("", "Two.");
    features.pushNotice("", "Three.");
    int left = 1; // notifications go away after the first notice
    QStringList posted;
    NoticeDesk::Backend b;
    // Asked again as the poll goes on: each post uses up one of the allowed notices, so the answer
    // changes from yes to no in the middle of the queue.
    b.canPost = [&] { return left > 0; };
    b.post = [&](const QString& id, const QString&, const QString& body) {
        posted << id + " " + body;
        --left;
    };
    NoticeDesk desk(b);

    left = 0;
    desk.poll();
    EXPECT_FALSE(desk.polling());
    EXPECT_TRUE(engine->requests().isEmpty());

    left = 1;
    pollOnce(desk);
    EXPECT_EQ(posted, QStringList{"engine-notice-1 One."});
    // Only the first notice was shown, but the acknowledgement covers all four that were read.
    EXPECT_EQ(noticeRequests(engine), (QStringList{"notices/list", "notices/ack/4"}));

    // Back again: what was missed does not come; a new notice does.
    left = 5;
    features.pushNotice("", "Four.");
    // Empties the log so the last check sees only the second poll. Numbering carries on, so the
    // new notice is 5.
    engine->clearRequests();
    pollOnce(desk);
    EXPECT_EQ(posted, (QStringList{"engine-notice-1 One.", "engine-notice-5 Four."}));
    EXPECT_EQ(noticeRequests(engine), (QStringList{"notices/list", "notices/ack/5"}));
}

TEST(NoticeDeskTest, OldEnginesAreNeverPolled)
{
    // Posting is allowed here, so the engine's version is the only thing that holds the poll back.
    // The desk still counts as started.
    test::SimEngine engine(34);
    NoticeDesk::Backend b;
    b.canPost = [] { return true; };
    NoticeDesk desk(b);
    desk.start();
    EXPECT_TRUE(desk.started());
    EXPECT_FALSE(desk.polling());
    EXPECT_TRUE(engine->requests().isEmpty());
}
