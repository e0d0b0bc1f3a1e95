// One colour set of the mascot's look: nineteen colours and the world it
// belongs to. Each world has a fixed light set, a fixed dark set, and an
// adaptive set whose colours take the light or the dark value from the
// appearance they are drawn in.
#pragma once

#include "gui/design/Color.h"

#include <QString>

#include <array>
#include <optional>

namespace nv {

// `free` is the everyday look; `trapped` is the muted one the mascot's
// screens switch to while the protected sites are shut.
enum class QuobiWorld { free, trapped };
enum class QuobiMode { light, dark };

QString rawValue(QuobiWorld world);
QString rawValue(QuobiMode mode);
// Exact raw texts only ("free", "trapped", "light", "dark").
std::optional<QuobiWorld> quobiWorldFromRaw(const QString& raw);
std::optional<QuobiMode> quobiModeFromRaw(const QString& raw);

struct QuobiColors {
    Color appBg;      // the window background
    Color surface;    // cards and sheets
    Color surface2;   // a second, raised surface
    Color ink;        // main text and icons
    Color ink2;       // secondary text
    Color line;       // hairlines, borders, control outlines
    Color tab;        // tab background
    Color accent;     // the accent fill
    Color accentDeep; // a deeper shade of the accent
    Color softBlue;
    Color softPink;
    Color softViolet;
    Color track;      // the empty track of meters and bars
    Color glow;       // transparent except in the trapped world's dark set
    Color accentInk;  // text in the accent hue
    Color okInk;
    Color badInk;
    Color goldInk;    // money and gold
    Color onAccent;   // text and icons on an accent fill
    QuobiWorld world = QuobiWorld::free;

    constexpr bool operator==(const QuobiColors&) const = default;

    // The nineteen colour fields in order, for building and walking sets.
    using Field = Color QuobiColors::*;
    struct FieldEntry {
        const char* name;
        Field field;
    };
    static const std::array<FieldEntry, 19> fields;

    static const QuobiColors freeLight;
    static const QuobiColors freeDark;
    static const QuobiColors trappedLight;
    static const QuobiColors trappedDark;
    static const QuobiColors free;
    static const QuobiColors trapped;

    static QuobiColors fixed(QuobiWorld world, QuobiMode mode);
    static QuobiColors following(QuobiWorld world);
};

namespace detail {
constexpr Color c(quint32 hex, double alpha = 1) { return Color::quobiHex(hex, alpha); }
} // namespace detail

inline constexpr std::array<QuobiColors::FieldEntry, 19> QuobiColors::fields{{
    {"appBg", &QuobiColors::appBg},
    {"surface", &QuobiColors::surface},
    {"surface2", &QuobiColors::surface2},
    {"ink", &QuobiColors::ink},
    {"ink2", &QuobiColors::ink2},
    {"line", &QuobiColors::line},
    {"tab", &QuobiColors::tab},
    {"accent", &QuobiColors::accent},
    {"accentDeep", &QuobiColors::accentDeep},
    {"softBlue", &QuobiColors::softBlue},
    {"softPink", &QuobiColors::softPink},
    {"softViolet", &QuobiColors::softViolet},
    {"track", &QuobiColors::track},
    {"glow", &QuobiColors::glow},
    {"accentInk", &QuobiColors::accentInk},
    {"okInk", &QuobiColors::okInk},
    {"badInk", &QuobiColors::badInk},
    {"goldInk", &QuobiColors::goldInk},
    {"onAccent", &QuobiColors::onAccent},
}};

namespace detail {
// Pairs the light and the dark set field by field.
constexpr QuobiColors adaptive(const QuobiColors& light, const QuobiColors& dark)
{
    QuobiColors set;
    for (const auto& entry : QuobiColors::fields) {
        const HexColor l = (light.*entry.field).value(Scheme::light);
        const HexColor d = (dark.*entry.field).value(Scheme::dark);
        set.*entry.field = Color::quobiDynamic(l.hex, l.alpha, d.hex, d.alpha);
    }
    set.world = light.world;
    return set;
}
} // namespace detail

inline constexpr QuobiColors QuobiColors::freeLight{
    detail::c(0xF4F8FF), detail::c(0xFFFFFF), detail::c(0xEDF2FC), detail::c(0x182140), detail::c(0x5A6585), detail::c(0xDCE5F4), detail::c(0xFFFFFF),
    detail::c(0x1E6BFF), detail::c(0x134FC4), detail::c(0xE3EDFF), detail::c(0xFFE9EC), detail::c(0xF0E9FF), detail::c(0xE6ECF7), detail::c(0x000000, 0),
    detail::c(0x134FC4), detail::c(0x1E7A32), detail::c(0xB92B3E), detail::c(0x8A6400), detail::c(0xFFFFFF), QuobiWorld::free};

inline constexpr QuobiColors QuobiColors::freeDark{
    detail::c(0x0F1430), detail::c(0x1A2148), detail::c(0x232B57), detail::c(0xEEF2FF), detail::c(0xA9B3DA), detail::c(0x2E3868), detail::c(0x151B3D),
    detail::c(0x1E6BFF), detail::c(0x134FC4), detail::c(0x1E2C66), detail::c(0x3A2142), detail::c(0x2C2458), detail::c(0x2A3363), detail::c(0x000000, 0),
    detail::c(0x9DBBFF), detail::c(0x7BE08F), detail::c(0xFF8A98), detail::c(0xB98600), detail::c(0xFFFFFF), QuobiWorld::free};

inline constexpr QuobiColors QuobiColors::trappedLight{
    detail::c(0xE3E6EE), detail::c(0xF3F4F8), detail::c(0xE1E4EC), detail::c(0x2A2F40), detail::c(0x5C6276), detail::c(0xCDD2DE), detail::c(0xECEEF4),
    detail::c(0x6B5BB8), detail::c(0x4D3F92), detail::c(0xDCDFEA), detail::c(0xE7DEE6), detail::c(0xE2DDF0), detail::c(0xD3D7E2), detail::c(0x000000, 0),
    detail::c(0x4D3F92), detail::c(0x186A2A), detail::c(0xB92B3E), detail::c(0x846000), detail::c(0xFFFFFF), QuobiWorld::trapped};

inline constexpr QuobiColors QuobiColors::trappedDark{
    detail::c(0x0A0B1C), detail::c(0x15132E), detail::c(0x1F1B40), detail::c(0xECE8FF), detail::c(0xA59CCB), detail::c(0x2C2652), detail::c(0x100E25),
    detail::c(0x9B6BFF), detail::c(0x6B3FD6), detail::c(0x1D1B44), detail::c(0x2E1736), detail::c(0x251C4E), detail::c(0x262049), detail::c(0x9B6BFF, 0.35),
    detail::c(0xB79BFF), detail::c(0x7BE08F), detail::c(0xFF8A98), detail::c(0xB98600), detail::c(0x0A0B1C), QuobiWorld::trapped};

inline constexpr QuobiColors QuobiColors::free = detail::adaptive(QuobiColors::freeLight, QuobiColors::freeDark);
inline constexpr QuobiColors QuobiColors::trapped = detail::adaptive(QuobiColors::trappedLight, QuobiColors::trappedDark);

} // namespace nv
