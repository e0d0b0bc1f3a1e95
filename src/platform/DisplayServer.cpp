/*
 * Answers xcb only when QT_QPA_PLATFORM is unset or empty and both WAYLAND_DISPLAY and DISPLAY
 * hold a value.
 */
#include "platform/DisplayServer.h"

#include <QtGlobal>

namespace nv::platform::DisplayServer {

std::optional<QByteArray> placingPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        return QByteArray("xcb");
    return std::nullopt;
}

} // namespace nv::platform::DisplayServer
