// Fires once a day at a fixed local clock time, for as long as it lives.
// A long QTimer runs on the monotonic clock, which stands still while the
// machine sleeps and ignores clock changes, so the timer only ever waits a few
// minutes at a time and checks the wall clock on each wake-up.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimeZone>
#include <QTimer>

#include <functional>

namespace nv::platform {

class DailyTrigger : public QObject {
    Q_OBJECT
public:
    // Longest single wait before the wall clock is read again.
    static constexpr int kLongestWaitMs = 5 * 60 * 1000;

    DailyTrigger(int hour, int minute, std::function<void()> fire, QObject* parent = nullptr);

    // The first hour:minute in `zone` strictly after `now`.
    static QDateTime nextAfter(const QDateTime& now, int hour, int minute,
                               const QTimeZone& zone = QTimeZone::systemTimeZone());

    QDateTime due() const { return m_due; }
    // Tests shorten the wait between wall-clock checks.
    void setLongestWait(int ms);

private:
    void check();
    void arm();

    int m_hour;
    int m_minute;
    std::function<void()> m_fire;
    QDateTime m_due;
    int m_longestWait = kLongestWaitMs;
    QTimer m_timer;
};

} // namespace nv::platform
