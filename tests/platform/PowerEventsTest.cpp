/*
 * Checks on a private bus how logind's PrepareForSleep becomes willSleep and didWake. One
 * connection takes logind's service name and sends the signal, another belongs to the
 * LogindPowerEvents under test. Messages between them arrive later, through the event loop, so the
 * tests wait for the effect instead of checking right after sending.
 */
#include "platform/PowerEvents.h"
#include "support/Patience.h"

#include "support/PrivateBus.h"

#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

using nv::platform::LogindPowerEvents;
using nv::test::PrivateBus;

namespace {

// True says that sleep is about to start, false that it is over. The result tells only that the
// message was queued, not that it was received.
bool prepareForSleep(QDBusConnection from, bool starting)
{
    QDBusMessage signal = QDBusMessage::createSignal(LogindPowerEvents::kPath, LogindPowerEvents::kInterface,
                                                     QStringLiteral("PrepareForSleep"));
    signal << starting;
    return from.send(signal);
}

} // namespace

TEST(PowerEventsTest, LogindsSignalBecomesSleepAndWakeInOrder)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.started());
    QDBusConnection logind = bus.connect(QStringLiteral("logind"));
    ASSERT_TRUE(logind.registerService(LogindPowerEvents::kService));
    LogindPowerEvents events(bus.connect(QStringLiteral("app")));
    ASSERT_TRUE(events.listening());
    QStringList seen;
    QObject::connect(&events, &LogindPowerEvents::willSleep, [&] { seen << QStringLiteral("sleep"); });
    QObject::connect(&events, &LogindPowerEvents::didWake, [&] { seen << QStringLiteral("wake"); });

    ASSERT_TRUE(prepareForSleep(logind, true));
    ASSERT_TRUE(prepareForSleep(logind, false));
    ASSERT_TRUE(nv::test::waitUntil([&] { return seen.size() == 2; }, 5000));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("sleep"), QStringLiteral("wake")}));
}

TEST(PowerEventsTest, IgnoresTheSignalFromAnyoneButLogind)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.started());
    QDBusConnection logind = bus.connect(QStringLiteral("logind"));
    ASSERT_TRUE(logind.registerService(LogindPowerEvents::kService));
    LogindPowerEvents events(bus.connect(QStringLiteral("app")));
    int sleeps = 0;
    QObject::connect(&events, &LogindPowerEvents::willSleep, [&] { ++sleeps; });

    // Same path, interface and member as the real signal; only the sender differs. Sent first, it
    // would push the count to 2 if it were accepted.
    ASSERT_TRUE(prepareForSleep(bus.connect(QStringLiteral("impostor")), true));
    ASSERT_TRUE(prepareForSleep(logind, true));
    ASSERT_TRUE(nv::test::waitUntil([&] { return sleeps > 0; }, 5000));
    // Leaves time for a second, unwanted signal to arrive before the count is taken.
    QTest::qWait(100);
    EXPECT_EQ(sleeps, 1);
}

TEST(PowerEventsTest, WithoutABusNothingListens)
{
    LogindPowerEvents events(QDBusConnection(QStringLiteral("no-such-connection")));
    EXPECT_FALSE(events.listening());
}
