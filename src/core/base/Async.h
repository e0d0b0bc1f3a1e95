// Work off the GUI thread, results back on it.
#pragma once

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace nv {

// Runs `f` on the GUI thread (the application object's thread), soon.
inline void onMain(std::function<void()> f)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

// How many workers the background pool has once the first window is out.
inline int backgroundPoolSize()
{
    return std::max(8, QThread::idealThreadCount());
}

// The threads of the application's own background work: engine requests and other work that
// waits. Apart from Qt's global pool, which Qt's own image drawing shares out to: on a two-core
// computer that pool has two threads, and two slow requests there held up every paint.
inline QThreadPool& backgroundPool()
{
    // As for Qt's own pool, the application object waits for the work when it goes, so none of
    // it runs on while the program's statics are torn down.
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(backgroundPoolSize());
        qAddPostRoutine([] { backgroundPool().waitForDone(); });
        return p;
    }();
    return *pool;
}

// While the first window is built and drawn, the background work takes one worker at a time:
// the engine requests of a start, and the answers that would come back to the window's thread
// before its first frame, then leave the cores of a small computer to the window. Nothing is
// dropped; the work waits its turn. `widenBackgroundPool` gives the pool its full size again.
inline void narrowBackgroundPool()
{
    backgroundPool().setMaxThreadCount(1);
}

inline void widenBackgroundPool()
{
    backgroundPool().setMaxThreadCount(backgroundPoolSize());
}

// Runs `work` on the background pool and hands its result to `then` on the GUI thread.
// `then` is not called when `context` was destroyed before the result came back,
// so a closed view or desk never sees a late answer.
template <typename Work, typename Then>
void inBackground(QObject* context, Work work, Then then)
{
    using R = std::invoke_result_t<Work>;
    QPointer<QObject> guard(context);
    auto future = QtConcurrent::run(&backgroundPool(), std::move(work));
    auto* watcher = new QFutureWatcher<R>();
    watcher->moveToThread(QCoreApplication::instance()->thread());
    QObject::connect(watcher, &QFutureWatcher<R>::finished, QCoreApplication::instance(),
        [watcher, guard, then = std::move(then)]() mutable {
            watcher->deleteLater();
            if (!guard)
                return;
            if constexpr (std::is_void_v<R>)
                then();
            else
                then(watcher->result());
        });
    watcher->setFuture(future);
}

} // namespace nv
