// Work off the GUI thread, results back on it.
#pragma once

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <type_traits>

namespace nv {

// Runs `f` on the GUI thread (the application object's thread), soon.
inline void onMain(std::function<void()> f)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

// Runs `work` on Qt's thread pool and hands its result to `then` on the GUI thread.
// `then` is not called when `context` was destroyed before the result came back,
// so a closed view or desk never sees a late answer.
template <typename Work, typename Then>
void inBackground(QObject* context, Work work, Then then)
{
    using R = std::invoke_result_t<Work>;
    QPointer<QObject> guard(context);
    auto future = QtConcurrent::run(std::move(work));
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
