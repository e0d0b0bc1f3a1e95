/*
 * Drives the notification centre against a fake notification service on a private bus, with a
 * callback as the fallback. Notices go out asynchronously, so the tests wait until the service or
 * the fallback has recorded them before looking at the content. Each test has its own bus and
 * centre, and a service has to be on the bus before a notice is shown, or the notice goes to the
 * fallback. Daily requests are only kept and inspected here, not waited for.
 */
#include "platform/DesktopNotificationCenter.h"
#include "platform/DailyTrigger.h"
#include "support/Patience.h"

#include "support/FakeNotificationServer.h"
#include "support/PrivateBus.h"

#include <QTest>

#include <gtest/gtest.h>

using nv::platform::DesktopNotificationCenter;
using nv::platform::NotificationCenter;
using nv::test::FakeNotificationServer;
using nv::test::PrivateBus;

namespace {

// One notice as the fallback received it. It is given title and body only, not the identifier or
// the sound flag.
struct Fallen {
    QString title;
    QString body;
};

} // namespace

TEST(DesktopNotificationCenterTest, ShowsThroughTheServiceAndReplacesUnderTheSameIdentifier)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.started());
    FakeNotificationServer server;
    ASSERT_TRUE(server.serveOn(bus.connect(QStringLiteral("server"))));
    // Declared before the centre, whose callback writes to it, so it is destroyed after the
    // centre.
    QList<Fallen> fallen;
    DesktopNotificationCenter centre(bus.connect(QStringLiteral("app")),
                                     [&](const QString& t, const QString& b) { fallen << Fallen{t, b}; });

    centre.show({QStringLiteral("notice-1"), QStringLiteral("Title"), QStringLiteral("Body"), true});
    centre.show({QStringLiteral("reminder"), QStringLiteral("Quiet"), QStringLiteral("No sound"), false});
    // Sent before the service has numbered the first: it still replaces it.
    centre.show({QStringLiteral("notice-1"), QStringLiteral("Title 2"), QStringLiteral("Body 2"), true});
    // All three calls must have reached the service, the replacement included: it arrives as a
    // call of its own and adds a third record.
    ASSERT_TRUE(nv::test::waitUntil([&] { return server.notices.size() == 3; }, 5000));

    const auto& n = server.notices;
    EXPECT_EQ(n[0].title, "Title");
    EXPECT_EQ(n[0].body, "Body");
    EXPECT_EQ(n[0].app, QCoreApplication::applicationName());
    // Zero means a new notice that replaces nothing.
    EXPECT_EQ(n[0].replaces, 0u);
    // The request's last field decides this hint: true for the first notice, false for the second,
    // which carries no sound name.
    EXPECT_EQ(n[0].hints.value(QStringLiteral("sound-name")).toString(), "message-new-instant");
    EXPECT_FALSE(n[1].hints.contains(QStringLiteral("sound-name")));
    // The repeated identifier "notice-1" is turned into the number the service gave the first
    // notice, while "reminder" got a number of its own.
    EXPECT_EQ(n[2].replaces, n[0].id);
    EXPECT_NE(n[1].id, n[0].id);
    EXPECT_TRUE(fallen.isEmpty());
}

TEST(DesktopNotificationCenterTest, TextFromOutsideNeverBecomesMarkup)
{
    for (const bool markup : {false, true}) {
        PrivateBus bus;
        ASSERT_TRUE(bus.started());
        FakeNotificationServer server;
        // Announced before the service goes on the bus, so the centre finds it whenever it asks.
        if (markup)
            server.capabilities << QStringLiteral("body-markup");
        ASSERT_TRUE(server.serveOn(bus.connect(QStringLiteral("server"))));
        DesktopNotificationCenter centre(bus.connect(QStringLiteral("app")));
        centre.show({QStringLiteral("x"), QStringLiteral("<b>a&b</b>"), QStringLiteral("<b>a&b</b>"), true});
        ASSERT_TRUE(nv::test::waitUntil([&] { return server.notices.size() == 1; }, 5000));
        EXPECT_EQ(server.notices[0].title, "<b>a&b</b>"); // titles are plain text by definition
        // A service that reads markup gets the body escaped, so it shows the same characters. One
        // that does not would show the entities literally, so it gets the text as it is.
        EXPECT_EQ(server.notices[0].body, markup ? "&lt;b&gt;a&amp;b&lt;/b&gt;" : "<b>a&b</b>") << markup;
    }
}

TEST(DesktopNotificationCenterTest, FallsBackWhenNoServiceAnswers)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.started());
    QList<Fallen> fallen;
    DesktopNotificationCenter centre(bus.connect(QStringLiteral("app")),
                                     [&](const QString& t, const QString& b) { fallen << Fallen{t, b}; });
    centre.show({QStringLiteral("a"), QStringLiteral("One"), QStringLiteral("first"), true});
    centre.show({QStringLiteral("b"), QStringLiteral("Two"), QStringLiteral("second"), true});
    // The failure to reach a service comes back through the event loop, and both notices arrive in
    // the order they were shown.
    ASSERT_TRUE(nv::test::waitUntil([&] { return fallen.size() == 2; }, 5000));
    EXPECT_EQ(fallen[0].title, "One");
    EXPECT_EQ(fallen[1].body, "second");

    // A service that starts later is used from then on.
    FakeNotificationServer server;
    ASSERT_TRUE(server.serveOn(bus.connect(QStringLiteral("server"))));
    centre.show({QStringLiteral("c"), QStringLiteral("Three"), QStringLiteral("third"), true});
    ASSERT_TRUE(nv::test::waitUntil([&] { return server.notices.size() == 1; }, 5000));
    // Still two: the third notice went to the service and was not given to the fallback as well.
    EXPECT_EQ(fallen.size(), 2);

    // Without any bus the notice goes straight to the fallback.
    DesktopNotificationCenter offline(QDBusConnection(QStringLiteral("no-such-connection")),
                                      [&](const QString& t, const QString& b) { fallen << Fallen{t, b}; });
    // There is no call to wait for on a connection that does not exist, so the fallback has run by
    // the time show() returns.
    offline.show({QStringLiteral("d"), QStringLiteral("Four"), QStringLiteral("fourth"), true});
    ASSERT_EQ(fallen.size(), 3);
    EXPECT_EQ(fallen[2].title, "Four");
}

TEST(DesktopNotificationCenterTest, DailyRequestsStayPendingUntilRemoved)
{
    PrivateBus bus;
    // No service is needed here: a pending request lives in the centre itself.
    DesktopNotificationCenter centre(bus.connect(QStringLiteral("app")));
    centre.addDaily({QStringLiteral("daily"), QStringLiteral("T"), QStringLiteral("B"), false}, 20, 0);
    // Adding under an identifier already pending replaces the request, so one entry remains and it
    // holds the second text.
    centre.addDaily({QStringLiteral("daily"), QStringLiteral("T2"), QStringLiteral("B2"), false}, 20, 0);
    EXPECT_EQ(centre.pendingRequest(QStringLiteral("daily"))->title, "T2");
    EXPECT_EQ(centre.pendingIds(), QStringList{QStringLiteral("daily")});
    ASSERT_NE(centre.pendingTrigger(QStringLiteral("daily")), nullptr);
    // 20:00 is meant in local time, whatever zone due() is expressed in.
    EXPECT_EQ(centre.pendingTrigger(QStringLiteral("daily"))->due().toLocalTime().time(), QTime(20, 0));
    centre.removePending(QStringLiteral("daily"));
    EXPECT_TRUE(centre.pendingIds().isEmpty());
}

TEST(DesktopNotificationCenterTest, AClickOnOneOfOurNoticesIsReportedOthersAreNot)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.started());
    FakeNotificationServer server;
    ASSERT_TRUE(server.serveOn(bus.connect(QStringLiteral("server"))));
    DesktopNotificationCenter centre(bus.connect(QStringLiteral("app")));
    int activated = 0;
    QObject::connect(&centre, &NotificationCenter::activated, [&] { ++activated; });

    centre.show({QStringLiteral("n"), QStringLiteral("Title"), QStringLiteral("Body"), true});
    ASSERT_TRUE(nv::test::waitUntil([&] { return server.notices.size() == 1; }, 5000));
    // "default" is the action a service reports when the notice itself is clicked; without it in
    // the request no click would come back.
    EXPECT_EQ(server.notices[0].actions.value(0), "default");
    // Let the service's number reach the centre before the clicks.
    QTest::qWait(100);
    // A number the centre was never given. It is clicked first, so if it were counted, the total
    // would end at 2 and not 1.
    server.click(server.notices[0].id + 100); // another program's notice
    server.click(server.notices[0].id);
    ASSERT_TRUE(nv::test::waitUntil([&] { return activated == 1; }, 5000));
    // The wait above stops at the first activation; this one leaves time for a wrong second one to
    // show.
    QTest::qWait(100);
    EXPECT_EQ(activated, 1);
}
