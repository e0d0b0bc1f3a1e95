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

QStringList noticeRequests(test::SimEngine& engine)
{
    QStringList out;
    for (const auto& r : engine->requests())
        out << r.action + "/" + r.op + (r.items.contains("id") ? "/" + r.items.value("id") : QString());
    return out;
}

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
    platform::DesktopNotificationCenter centre(bus.connect(QStringLiteral("app")));
    platform::NotificationCenter::setShared(&centre);
    Notifier::shared().start();

    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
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
    platform::NotificationCenter::setShared(nullptr);
}

TEST(NoticeDeskTest, AScheduledTurnOffReadsTheFiltersOnceAndHandsThemOn)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    features.setNow([=] { return now; });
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
    EXPECT_EQ(noticeRequests(engine), (QStringList{"notices/list", "filters/status", "notices/ack/2"}));
}

TEST(NoticeDeskTest, NoticesThatCouldNotBePostedStayInTheQueue)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
    engine->setReply("notices", "list",
                     {{"ok", true},
                      {"items", QJsonArray{noticeItem(3, "spend_returned", "A spend was returned."), noticeItem(4, "", "One."),
                                           noticeItem(6, "", "Two."), noticeItem(5, "", "Three.")}}});
    // Notifications go away after the first notice.
    int left = 1;
    QStringList posted;
    NoticeDesk::Backend b;
    b.canPost = [&] { return left > 0; };
    b.post = [&](const QString& id, const QString&, const QString&) {
        posted << id;
        --left;
    };
    NoticeDesk desk(b);
    pollOnce(desk);
    EXPECT_EQ(posted, QStringList{"engine-notice-4"});
    EXPECT_EQ(noticeRequests(engine), (QStringList{"notices/list", "notices/ack/4"}));

    // Unavailable from the start: nothing is asked at all.
    engine->clearRequests();
    desk.poll();
    EXPECT_FALSE(desk.polling());
    EXPECT_TRUE(engine->requests().isEmpty());
}

TEST(NoticeDeskTest, AckThroughStopsBelowTheFirstNoticeNotPosted)
{
    struct Case {
        QList<qint64> shown;
        QList<qint64> leftOut;
        qsizetype posted;
        std::optional<qint64> through;
    };
    const QList<Case> cases{
        {{}, {}, 0, std::nullopt},
        {{}, {8}, 0, 8},
        {{4, 9, 7}, {}, 3, 9},
        {{4, 9, 7}, {}, 2, 4},   // 9 was posted but 7 was not: acking 9 would lose 7
        {{4, 9, 7}, {2, 12}, 1, 4},
        {{4, 9, 7}, {}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        NVNoticeRound::Read read;
        for (qint64 id : c.shown)
            read.shown << NVNoticeRound::Shown{NVEngineNotice{id, {}, {}, "t"}, "t"};
        read.leftOut = c.leftOut;
        EXPECT_EQ(read.ackThrough(c.posted), c.through) << c.posted;
    }
}

TEST(NoticeDeskTest, OldEnginesAreNeverPolled)
{
    test::SimEngine engine(34);
    NoticeDesk::Backend b;
    b.canPost = [] { return true; };
    NoticeDesk desk(b);
    desk.start();
    EXPECT_TRUE(desk.started());
    EXPECT_FALSE(desk.polling());
    EXPECT_TRUE(engine->requests().isEmpty());
}
