// The two clocks of a spend (wall and uptime), moved only by the test and
// readable from any thread. The wall clock starts at `start`; the uptime at
// `uptimeStart`.
#pragma once

#include "core/wallet/SpendClock.h"

#include <QDateTime>

#include <atomic>
#include <memory>

namespace nv::test {

struct FakeSpendClock {
    std::shared_ptr<std::atomic<qint64>> ms = std::make_shared<std::atomic<qint64>>(0);
    QDateTime start;
    double uptimeStart = 1000;

    explicit FakeSpendClock(QDateTime startAt = QDateTime::currentDateTimeUtc(), double uptimeAt = 1000)
        : start(std::move(startAt)), uptimeStart(uptimeAt)
    {
    }
    SpendClock clock() const
    {
        return {[ms = ms, start = start] { return start.addMSecs(*ms); },
                [ms = ms, up = uptimeStart] { return up + double(*ms) / 1000.0; }};
    }
    void advance(double seconds) { *ms += qint64(seconds * 1000); }
    QDateTime wall() const { return start.addMSecs(*ms); }
};

} // namespace nv::test
