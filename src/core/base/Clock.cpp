#include "core/base/Clock.h"

#include <QMutex>

#include <algorithm>
#include <optional>

#include <time.h>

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
std::function<double()>& elapsedSource()
{
    static std::function<double()> fn;
    return fn;
}

// The last moment the steady clock gave, in wall milliseconds, and the boot
// clock's seconds then.
struct Anchor {
    qint64 wallMs = 0;
    double elapsed = 0;
};
std::optional<Anchor>& anchor()
{
    static std::optional<Anchor> a;
    return a;
}

// The wall clock's own small corrections stay within this share of the time that passed.
constexpr double kRoom = 0.01;

double bootSeconds()
{
    timespec ts{};
    if (::clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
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

QDateTime Clock::steadyNow()
{
    QMutexLocker locker(&sourceLock());
    const qint64 wallMs = source() ? source()().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
    const double elapsed = elapsedSource() ? elapsedSource()() : source() ? double(wallMs) / 1000.0 : bootSeconds();
    qint64 ms = wallMs;
    if (const std::optional<Anchor>& last = anchor()) {
        const double ran = std::max(0.0, elapsed - last->elapsed);
        ms = std::min(wallMs, last->wallMs + qint64(ran * (1.0 + kRoom) * 1000.0));
    }
    anchor() = Anchor{ms, elapsed};
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

void Clock::setSource(NowFn fn)
{
    QMutexLocker locker(&sourceLock());
    source() = std::move(fn);
    anchor().reset();
}

void Clock::setElapsedSource(std::function<double()> fn)
{
    QMutexLocker locker(&sourceLock());
    elapsedSource() = std::move(fn);
    anchor().reset();
}

void Clock::reset()
{
    setSource({});
    setElapsedSource({});
}

} // namespace nv
