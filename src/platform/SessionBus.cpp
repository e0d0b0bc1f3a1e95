/*
 * Opens the session bus on a pool thread; Qt keeps the connection.
 */
#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <QThreadPool>

namespace nv::platform::SessionBus {

void connectAhead()
{
    QThreadPool::globalInstance()->start([] { (void)QDBusConnection::sessionBus(); });
}

} // namespace nv::platform::SessionBus
