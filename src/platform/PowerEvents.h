// The machine going to sleep and waking up again. On this desktop logind
// announces both with its PrepareForSleep signal on the system bus.
#pragma once

#include <QDBusConnection>
#include <QObject>

namespace nv::platform {

class PowerEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The events the application follows; tests may replace them (nullptr restores them).
    static PowerEvents& shared();
    static void setShared(PowerEvents* events);

Q_SIGNALS:
    void willSleep();
    void didWake();
};

class LogindPowerEvents final : public PowerEvents {
    Q_OBJECT
public:
    static const QString kService;
    static const QString kPath;
    static const QString kInterface;

    explicit LogindPowerEvents(const QDBusConnection& bus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    // False where the bus cannot be reached: then no event ever comes.
    bool listening() const { return m_listening; }

private Q_SLOTS:
    void prepareForSleep(bool starting);

private:
    QDBusConnection m_bus;
    bool m_listening = false;
};

} // namespace nv::platform
