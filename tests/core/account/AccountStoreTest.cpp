/*
 * Runs AccountStore against a fake engine to check device loads, the throttle on repeated ones,
 * clearing at sign-out, and renaming and removing. The store's calls return before the backend has
 * answered, so each test starts an action and then waits with settle() or waitUntil() before it
 * looks at the result. The fake hands out queued answers in order, can hold a load at a gate, and
 * has a clock that moves only when a test moves it. It is declared before the store in each test,
 * so that it outlives the store that calls it.
 */
#include "core/account/AccountStore.h"
#include "support/Patience.h"

#include <QJsonDocument>
#include <QMutex>
#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace nv;

namespace {

// The result is dereferenced unchecked, so the JSON must have an id; without one fromJson returns
// nothing.
DeviceInfo device(const char* json)
{
    return *DeviceInfo::fromJson(QJsonDocument::fromJson(json).object());
}

// A fake engine whose device answers the test hands out one by one.
struct FakeEngine {
    // The backend functions take this around answers, loads and calls, since they can run while
    // the test goes on.
    QMutex lock;
    // Taken from the front, one for each load. When the list has run out, a load succeeds with no
    // devices.
    QList<AccountResult<QList<DeviceInfo>>> answers;
    // One permit lets one gated load through. A permit released early is kept until a load asks
    // for it.
    QSemaphore release;
    std::atomic<bool> gated{false};
    int loads = 0;
    // Seconds, moved by hand, so waits of ten minutes are tested without waiting.
    double now = 10000;
    QStringList calls;

    // The functions capture this, so the fake must neither move nor be destroyed while a store
    // uses them.
    AccountStore::Backend backend()
    {
        AccountStore::Backend b;
        b.devices = [this]() -> AccountResult<QList<DeviceInfo>> {
            // The wait comes before the lock is taken. A load held here with the lock would block
            // removeDevice and the test's own look at the counters. It also means that loads
            // counts only those past the gate.
            if (gated)
                release.acquire();
            QMutexLocker locker(&lock);
            ++loads;
            return answers.isEmpty() ? AccountResult<QList<DeviceInfo>>(QList<DeviceInfo>()) : answers.takeFirst();
        };
        b.renameDevice = [this](const QString& id, const QString& name) -> AccountResult<Done> {
            QMutexLocker locker(&lock);
            calls << QStringLiteral("rename ") + id + u' ' + name;
            // The id "bad" is the one that fails, which gives the tests an error without any
            // further setup.
            if (id == u"bad")
                return err(AccountError::make(QStringLiteral("bad_code")));
            return Done{};
        };
        b.removeDevice = [this](const QString& id) -> AccountResult<Done> {
            QMutexLocker locker(&lock);
            calls << QStringLiteral("remove ") + id;
            return Done{};
        };
        b.now = [this] { return now; };
        return b;
    }
};

// False means the load was still running after the time limit. With no load under way it returns
// true at once, so it doesn't show that one took place.
bool settle(AccountStore& store)
{
    return nv::test::waitUntil([&] { return !store.devicesLoading(); }, 5000);
}

} // namespace

TEST(AccountStoreTest, LoadsKeepDevicesOnFailure)
{
    FakeEngine fake;
    AccountStore store(fake.backend());
    fake.answers = {QList<DeviceInfo>{device(R"({"id": "a"})"), device(R"({"id": "b"})")},
                    err(AccountError::make(QStringLiteral("offline"))),
                    err(AccountError::make(QStringLiteral("unknown_operation"), QStringLiteral("x")))};
    store.loadDevices();
    EXPECT_TRUE(store.devicesLoading());
    store.loadDevices(); // one load at a time
    ASSERT_TRUE(settle(store));
    // Had the second call gone through, it would have used up the offline answer meant for the
    // next step.
    EXPECT_EQ(fake.loads, 1);
    EXPECT_EQ(store.devices().size(), 2);

    store.loadDevices();
    ASSERT_TRUE(settle(store));
    // A failed load adds an error text but leaves the last known devices in place.
    EXPECT_EQ(store.devices().size(), 2);
    EXPECT_EQ(store.devicesError(), u"Norvale couldn't reach its server. Check the internet connection and try again.");

    store.loadDevices();
    // Starting a load clears the old error at once, before any answer is in.
    EXPECT_TRUE(store.devicesError().isEmpty());
    ASSERT_TRUE(settle(store));
    // An engine that doesn't know the operation sets a flag of its own and no error text, even
    // though the error carries the message "x".
    EXPECT_TRUE(store.devicesUnsupported());
    EXPECT_TRUE(store.devicesError().isEmpty());
}

TEST(AccountStoreTest, OffSinceReloadIsThrottled)
{
    FakeEngine fake;
    AccountStore store(fake.backend());
    // Device a has a date for when it went off; b is off without one, which is the reason for
    // asking again.
    fake.answers = {QList<DeviceInfo>{device(R"({"id": "a", "protection": "off", "off_since": 5})"),
                                      device(R"({"id": "b", "protection": "off"})")}};
    store.loadDevicesForOffSince({QStringLiteral("b")}); // never asked yet
    ASSERT_TRUE(settle(store));
    EXPECT_EQ(fake.loads, 1);

    // With no devices named there is nothing to look up, so no load starts.
    store.loadDevicesForOffSince({});
    // Exactly 600 seconds after the last load is still too soon; the extra second below opens the
    // throttle. From there on, only the devices named decide.
    fake.now += 600;
    store.loadDevicesForOffSince({QStringLiteral("b")});
    EXPECT_FALSE(store.devicesLoading());
    fake.now += 1;
    store.loadDevicesForOffSince({QStringLiteral("a")}); // its date is known
    EXPECT_FALSE(store.devicesLoading());
    store.loadDevicesForOffSince({QStringLiteral("a"), QStringLiteral("zz")}); // unknown devices lack one
    EXPECT_TRUE(store.devicesLoading());
    ASSERT_TRUE(settle(store));
    // The queue was empty this time, so the second load brought back an empty list.
    EXPECT_EQ(fake.loads, 2);

    // A device off and not yet confirmed: every 120 seconds.
    fake.answers = {QList<DeviceInfo>{device(R"({"id": "c", "protection": "off", "off_confirmed": false})")}};
    fake.now += 601;
    store.loadDevices();
    ASSERT_TRUE(settle(store));
    // 121 seconds is far below the usual 600, so it is off_confirmed false on device c that lets
    // this reload through.
    fake.now += 121;
    store.loadDevicesForOffSince({QStringLiteral("c")});
    EXPECT_TRUE(store.devicesLoading());
    ASSERT_TRUE(settle(store));
}

TEST(AccountStoreTest, ClearDropsALoadOnItsWay)
{
    FakeEngine fake;
    // The gate keeps the load inside the engine, so that clear() surely comes while it is on its
    // way.
    fake.gated = true;
    AccountStore store(fake.backend());
    int walletCleared = 0;
    store.setWalletClear([&] { ++walletCleared; });
    fake.answers = {QList<DeviceInfo>{device(R"({"id": "old-account"})")}};
    store.loadDevices();
    store.clear();
    EXPECT_EQ(walletCleared, 1);
    EXPECT_TRUE(store.devices().isEmpty());
    // The store stops counting as loading at once, although the backend call is still blocked.
    EXPECT_FALSE(store.devicesLoading());
    fake.release.release();
    // This lets the old load run to its end, so its late answer really is produced and has to be
    // ignored.
    ASSERT_TRUE(nv::test::waitUntil([&] { QMutexLocker l(&fake.lock); return fake.loads == 1; }, 2000));
    QTest::qWait(100); // time for the dropped answer to come back
    EXPECT_TRUE(store.devices().isEmpty()); // the signed-out account's devices stay gone

    // The next load is not held back by the dropped one.
    fake.answers = {QList<DeviceInfo>{device(R"({"id": "new-account"})")}};
    store.loadDevices();
    // The gate is still on, so the new load needs a permit of its own.
    fake.release.release();
    ASSERT_TRUE(settle(store));
    ASSERT_EQ(store.devices().size(), 1);
    EXPECT_EQ(store.devices()[0].id, u"new-account");
}

TEST(AccountStoreTest, RenameAndRemove)
{
    FakeEngine fake;
    AccountStore store(fake.backend());
    fake.answers = {QList<DeviceInfo>{device(R"({"id": "a"})"), device(R"({"id": "b"})"), device(R"({"id": "a"})")}};
    store.loadDevices();
    ASSERT_TRUE(settle(store));

    // The outer optional tells whether the callback has run; the inner one is the error text,
    // empty on success.
    std::optional<std::optional<QString>> outcome;
    store.renameDevice(QStringLiteral("bad"), QStringLiteral("X"), [&](const std::optional<QString>& f) { outcome = f; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return outcome.has_value(); }, 2000));
    EXPECT_EQ(*outcome, u"That code isn't right.");
    // A rename that failed changes nothing, so it starts no reload.
    EXPECT_EQ(fake.loads, 1);

    // Removing starts a reload. Holding that at the gate lets the list be checked before a new
    // answer replaces it.
    fake.gated = true;
    outcome.reset();
    store.removeDevice(QStringLiteral("a"), [&](const std::optional<QString>& f) { outcome = f; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return outcome.has_value(); }, 2000));
    EXPECT_FALSE(*outcome);
    ASSERT_EQ(store.devices().size(), 1); // both "a" gone at once, before the reload
    EXPECT_EQ(store.devices()[0].id, u"b");
    EXPECT_TRUE(store.devicesLoading());
    // Without this permit the reload stays blocked and settle() runs out of time.
    fake.release.release();
    ASSERT_TRUE(settle(store));
    // The failed rename is on the list too: the store passed the unknown id on and left the
    // refusal to the engine.
    EXPECT_EQ(fake.calls, (QStringList{QStringLiteral("rename bad X"), QStringLiteral("remove a")}));
}
