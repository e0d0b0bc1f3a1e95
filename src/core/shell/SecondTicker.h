// The one clock that moves the tray item's countdowns: the current time,
// replaced once a second for the life of the process. GUI thread.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace nv {

class SecondTicker : public QObject {
    Q_OBJECT
public:
    // Created, and started, on first use.
    static SecondTicker& shared();

    explicit SecondTicker(QObject* parent = nullptr);

    const QDateTime& now() const { return m_now; }

Q_SIGNALS:
    void ticked();

private:
    QDateTime m_now;
    QTimer m_timer;
};

} // namespace nv
