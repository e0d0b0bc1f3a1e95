// Which display server a program that places its own windows should use, from
// the session's variables: only X11 lets a program place its windows, so
// under Wayland it goes through XWayland when that is there.
#pragma once

#include <QByteArray>

#include <optional>

namespace nv::platform::DisplayServer {

// The Qt platform to set before the application object exists; nothing when
// the person chose one (QT_QPA_PLATFORM) or there is nothing to choose.
std::optional<QByteArray> placingPlatform();

} // namespace nv::platform::DisplayServer
