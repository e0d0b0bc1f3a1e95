// The one timer of a view that redraws on a moments schedule: it walks the
// schedule's entries from now and fires `moment` at each instant, so a
// countdown redraws on its interval and exactly when a window closes.
#pragma once

#include "core/kit/V3MomentsSchedule.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace nv {

class V3MomentsTimer : public QObject {
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;

    explicit V3MomentsTimer(QObject* parent = nullptr, Now now = {});

    // Starts (or restarts) walking a schedule from now.
    void start(const V3MomentsSchedule& schedule);
    void stop();
    bool isActive() const { return m_timer.isActive(); }
    // The instant the timer waits for.
    const QDateTime& pending() const { return m_pending; }

Q_SIGNALS:
    void moment(const QDateTime& at);

private:
    void armNext();
    Now m_now;
    V3MomentsSchedule::Entries m_entries;
    QDateTime m_pending;
    QTimer m_timer;
};

} // namespace nv
