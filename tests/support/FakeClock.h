// Replaces nv::Clock for the life of the object; time moves only when told.
// Moving it forward is time passing (the boot clock runs with it); jump()
// sets the wall clock alone, as a person changing the time does.
#pragma once

#include "core/base/Clock.h"

#include <QDateTime>
#include <QMutex>

#include <algorithm>
#include <memory>

namespace nv::test {

class FakeClock {
public:
    explicit FakeClock(const QDateTime& start = QDateTime::fromSecsSinceEpoch(1'767'225'600, Qt::UTC))
        : m_state(std::make_shared<State>())
    {
        m_state->now = start.toUTC();
        auto state = m_state;
        Clock::setSource([state] {
            QMutexLocker locker(&state->lock);
            return state->now;
        });
        Clock::setElapsedSource([state] {
            QMutexLocker locker(&state->lock);
            return state->elapsed;
        });
    }
    ~FakeClock() { Clock::reset(); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void set(const QDateTime& t)
    {
        QMutexLocker locker(&m_state->lock);
        m_state->elapsed += std::max(0.0, double(m_state->now.msecsTo(t.toUTC())) / 1000.0);
        m_state->now = t.toUTC();
    }
    void advance(double seconds)
    {
        QMutexLocker locker(&m_state->lock);
        m_state->now = m_state->now.addMSecs(qint64(seconds * 1000.0));
        m_state->elapsed += std::max(0.0, seconds);
    }
    void jump(double seconds)
    {
        QMutexLocker locker(&m_state->lock);
        m_state->now = m_state->now.addMSecs(qint64(seconds * 1000.0));
    }
    QDateTime now() const
    {
        QMutexLocker locker(&m_state->lock);
        return m_state->now;
    }

private:
    struct State {
        QMutex lock;
        QDateTime now;
        double elapsed = 0;
    };
    std::shared_ptr<State> m_state;
};

} // namespace nv::test
