#include "platform/PowerEvents.h"

#include <QCoreApplication>
#include <QPointer>

const QString nv::platform::LogindPowerEvents::kService = QStringLiteral("org.freedesktop.login1");
const QString nv::platform::LogindPowerEvents::kPath = QStringLiteral("/org/freedesktop/login1");
const QString nv::platform::LogindPowerEvents::kInterface = QStringLiteral("org.freedesktop.login1.Manager");

namespace nv::platform {

namespace {

PowerEvents*& powerEventsSlot()
{
    static PowerEvents* current = nullptr;
    return current;
}

} // namespace

PowerEvents& PowerEvents::shared()
{
    if (PowerEvents* current = powerEventsSlot())
        return *current;
    // Lives with the application object, so the bus is let go while Qt still runs.
    static QPointer<PowerEvents> live;
    if (!live)
        live = new LogindPowerEvents(QDBusConnection::systemBus(), QCoreApplication::instance());
    return *live;
}

void PowerEvents::setShared(PowerEvents* events)
{
    powerEventsSlot() = events;
}

LogindPowerEvents::LogindPowerEvents(const QDBusConnection& bus, QObject* parent)
    : PowerEvents(parent)
    , m_bus(bus)
{
    // Only logind itself may tell us: the signal must come from the owner of its name.
    m_listening = m_bus.isConnected()
        && m_bus.connect(kService, kPath, kInterface, QStringLiteral("PrepareForSleep"), this,
                         SLOT(prepareForSleep(bool)));
}

void LogindPowerEvents::prepareForSleep(bool starting)
{
    if (starting)
        Q_EMIT willSleep();
    else
        Q_EMIT didWake();
}

} // namespace nv::platform
