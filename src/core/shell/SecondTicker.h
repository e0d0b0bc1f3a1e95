// The one clock that moves the tray item's countdowns: the current time,
// replaced once a second while something holds the clock, and no timer at
// all while nothing does. GUI thread.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace nv {

class SecondTicker : public QObject {
    Q_OBJECT
public:
    // Created on first use.
    static SecondTicker& shared();

    explicit SecondTicker(QObject* parent = nullptr);

    // The time of the last tick while the clock runs, else the time now.
    QDateTime now() const;
    bool running() const { return m_timer.isActive(); }
    // Each hold keeps the clock going until its release.
    void hold();
    void release();

Q_SIGNALS:
    void ticked();

private:
    QDateTime m_now;
    QTimer m_timer;
    int m_holds = 0;
};

} // namespace nv
