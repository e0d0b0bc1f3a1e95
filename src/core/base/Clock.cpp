#include "core/base/Clock.h"

#include <QMutex>

namespace nv {

namespace {
QMutex& sourceLock()
{
    static QMutex lock;
    return lock;
}
Clock::NowFn& source()
{
    static Clock::NowFn fn;
    return fn;
}
} // namespace

QDateTime Clock::now()
{
    QMutexLocker locker(&sourceLock());
    if (source())
        return source()().toUTC();
    return QDateTime::currentDateTimeUtc();
}

double Clock::nowSeconds()
{
    // Without a test's source, the system's milliseconds need no date made.
    QMutexLocker locker(&sourceLock());
    const qint64 ms = source() ? source()().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
    return double(ms) / 1000.0;
}

void Clock::setSource(NowFn fn)
{
    QMutexLocker locker(&sourceLock());
    source() = std::move(fn);
}

void Clock::reset()
{
    setSource({});
}

} // namespace nv
