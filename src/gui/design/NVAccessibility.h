// Accessibility settings that code without a view context needs. The
// system's increase-contrast setting is cached here, so a colour resolving
// anywhere can follow it without asking the desktop each time.
#pragma once

#include <atomic>

namespace nv::NVAccessibility {

// Written on the GUI thread by whoever watches the desktop's setting; read
// by role colours at every resolution, from any thread.
inline std::atomic<bool> systemIncreaseContrastCached{false};
// The desktop's reduce-motion setting, cached the same way.
inline std::atomic<bool> systemReduceMotionCached{false};
// The desktop's preferred scheme: 1 dark, 0 light, -1 when it states none.
inline std::atomic<int> systemDarkCached{-1};

} // namespace nv::NVAccessibility
