#include "core/base/Async.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

TEST(AsyncTest, DeliversTheResultOnTheGuiThread)
{
    QObject context;
    std::atomic<QThread*> workThread = nullptr;
    QThread* deliveredOn = nullptr;
    int delivered = 0;
    nv::inBackground(&context, [&] {
        workThread = QThread::currentThread();
        return 41 + 1;
    }, [&](int value) {
        deliveredOn = QThread::currentThread();
        delivered = value;
    });
    EXPECT_TRUE(nv::test::waitUntil([&] { return delivered != 0; }, 5000));
    EXPECT_EQ(delivered, 42);
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
    EXPECT_NE(workThread.load(), QCoreApplication::instance()->thread());
}

TEST(AsyncTest, DropsTheResultWhenTheContextIsGone)
{
    auto* context = new QObject;
    std::atomic<bool> release = false;
    std::atomic<bool> finished = false;
    bool delivered = false;
    nv::inBackground(context, [&] {
        while (!release)
            QThread::msleep(1);
        finished = true;
    }, [&] { delivered = true; });
    delete context;
    release = true;
    EXPECT_TRUE(nv::test::waitUntil([&] { return finished.load(); }, 5000));
    QTest::qWait(50);
    EXPECT_FALSE(delivered);
}

TEST(AsyncTest, OnMainRunsOnTheGuiThread)
{
    QThread* ranOn = nullptr;
    QThread* worker = QThread::create([&] { nv::onMain([&] { ranOn = QThread::currentThread(); }); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_TRUE(nv::test::waitUntil([&] { return ranOn != nullptr; }, 5000));
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
}

TEST(AsyncTest, WaitingWorkLeavesQtsOwnPoolFree)
{
    // As many waiting requests as Qt's pool has threads (two on a two-core computer).
    QSemaphore held;
    QObject context;
    const int waiting = QThreadPool::globalInstance()->maxThreadCount();
    std::atomic<int> done = 0;
    for (int i = 0; i < waiting; ++i)
        nv::inBackground(&context, [&held] { held.acquire(); }, [&done] { ++done; });
    // Qt's image scaling and conversion share their work out to its pool; it still runs.
    std::atomic<bool> ran = false;
    QThreadPool::globalInstance()->start([&ran] { ran = true; });
    EXPECT_TRUE(nv::test::waitUntil([&] { return ran.load(); }, 5000));
    held.release(waiting);
    EXPECT_TRUE(nv::test::waitUntil([&] { return done == waiting; }, 5000));
}

// While the first window is built the background work takes its turns on one
// worker; none of it is dropped, and once widened it runs side by side again.
TEST(AsyncTest, ANarrowedPoolRunsItsWorkInTurnsUntilWidened)
{
    nv::narrowBackgroundPool();
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    std::atomic<int> done = 0;
    QObject context;
    const auto work = [&] {
        const int now = ++running;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        QThread::msleep(20);
        --running;
    };
    for (int i = 0; i < 4; ++i)
        nv::inBackground(&context, work, [&done] { ++done; });
    EXPECT_TRUE(nv::test::waitUntil([&] { return done == 4; }, 5000));
    EXPECT_EQ(most.load(), 1);

    nv::widenBackgroundPool();
    std::atomic<int> arrived = 0;
    for (int i = 0; i < 2; ++i)
        nv::inBackground(&context, [&arrived] {
            // Each waits for the other: only two workers at once meet.
            ++arrived;
            return nv::test::waitUntil([&arrived] { return arrived.load() == 2; }, 5000);
        }, [&done](bool met) { done += met ? 1 : 100; });
    EXPECT_TRUE(nv::test::waitUntil([&] { return done >= 6; }, 10000));
    EXPECT_EQ(done.load(), 6);
}
