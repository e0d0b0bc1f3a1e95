// Whether this desktop can show a tray item at all: a panel behind the
// status-notifier watcher on the session bus, or an old-style system tray.
// Settings that only shape the tray item are hidden where neither is there.
#pragma once

#include <optional>

namespace nv::platform::TrayHost {

// Asks the desktop now (one round trip to the session bus).
bool available();

// Tests fix the answer; none asks the desktop again.
void setAnswerForTests(std::optional<bool> answer);

} // namespace nv::platform::TrayHost
