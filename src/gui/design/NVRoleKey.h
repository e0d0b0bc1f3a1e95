// The product colour roles a view can ask the skin palette for by name:
// the first sixteen fields of the palette, in its order. Colours after them
// (the accent and its friends) are read from the palette directly.
#pragma once

#include <array>

namespace nv {

enum class NVRoleKey {
    canvas, surface, raised, hairline, control, text, text2, text3, time, money, moneyHi,
    moneyLine, focus, buttonBg, buttonText, scrim,
};

inline constexpr std::array<NVRoleKey, 16> kAllRoleKeys{
    NVRoleKey::canvas,  NVRoleKey::surface,  NVRoleKey::raised,    NVRoleKey::hairline,
    NVRoleKey::control, NVRoleKey::text,     NVRoleKey::text2,     NVRoleKey::text3,
    NVRoleKey::time,    NVRoleKey::money,    NVRoleKey::moneyHi,   NVRoleKey::moneyLine,
    NVRoleKey::focus,   NVRoleKey::buttonBg, NVRoleKey::buttonText, NVRoleKey::scrim,
};

const char* name(NVRoleKey key);

} // namespace nv
