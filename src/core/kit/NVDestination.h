// The pages of the main window, in the order of all their cases. The router's
// tab holds one; the sidebar lists them (the block list has no row of its own).
#pragma once

#include <QString>

#include <array>

namespace nv {

enum class NVDestination { today, progress, blocklist, wallet, settings };

inline constexpr std::array<NVDestination, 5> kAllDestinations{
    NVDestination::today, NVDestination::progress, NVDestination::blocklist, NVDestination::wallet,
    NVDestination::settings,
};

// "today", "progress", "blocklist", "wallet", "settings".
QString rawValue(NVDestination destination);

// The page's title in the current language.
QString title(NVDestination destination);
// The symbol name of the page's glyph ("house.fill", ...).
QString glyph(NVDestination destination);

} // namespace nv
