// The shell's wiring: the one running copy, the look every window shares,
// the main window's own shortcuts, and the addresses the program is opened with.
#pragma once

#include <QStringList>

#include <optional>

namespace nv {

struct AppParts;

namespace platform {
class SingleInstance;
}

namespace ShellWiring {

// Hands the arguments to a running copy when there is one (the exit status
// to end with), else listens for later launches (none: go on starting).
std::optional<int> claimInstance(platform::SingleInstance& instance, const QStringList& arguments);
// The contrast setting, the product's fonts, scroll bars and the toasts' helpers: before any window.
void wireLook();
// The main window's quit and panel shortcuts and what follows its first paint.
void wireWindow(AppParts& parts);
// The address this launch was opened with, those later launches hand over, and the quit step.
void wireAddresses(AppParts& parts, const QStringList& arguments);

} // namespace ShellWiring
} // namespace nv
