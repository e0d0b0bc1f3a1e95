/*
 * Answers with the value a test has fixed, otherwise asks the desktop: the status-notifier host
 * first, and the old tray only when that says no.
 */
#include "platform/TrayHost.h"

#include "platform/StatusNotifierItem.h"

#include <QDBusConnection>
#include <QSystemTrayIcon>

namespace nv::platform::TrayHost {

namespace {
std::optional<bool>& fixed()
{
    static std::optional<bool> answer;
    return answer;
}
} // namespace

bool available()
{
    if (fixed())
        return *fixed();
    return StatusNotifierItem::hostAnswers(QDBusConnection::sessionBus()) || QSystemTrayIcon::isSystemTrayAvailable();
}

void setAnswerForTests(std::optional<bool> answer)
{
    fixed() = answer;
}

} // namespace nv::platform::TrayHost
