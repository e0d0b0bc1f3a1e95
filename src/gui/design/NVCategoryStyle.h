// The look of the nine distraction categories the setup lets one limit (a
// hue, a chip fill and a six-step ramp from grey to the hue, each with a
// light and a dark value), and the sizes of the setup controls.
#pragma once

#include "gui/design/Color.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace nv {

struct NVCategoryStyle {
    QString id;
    QString name;
    bool isFixed = false;
    Color hue;
    Color chip;
    std::array<Color, 6> ramp;

    bool operator==(const NVCategoryStyle&) const = default;
};

namespace NV::Category {

const NVCategoryStyle& ytIg();
const NVCategoryStyle& shorts();
const NVCategoryStyle& adult();
const NVCategoryStyle& social();
const NVCategoryStyle& movies();
const NVCategoryStyle& shopping();
const NVCategoryStyle& gaming();
const NVCategoryStyle& betting();
const NVCategoryStyle& news();

// YouTube & Instagram, short videos, adult sites.
const QList<NVCategoryStyle>& fixed();
// Social media, movies, shopping, gaming, betting, news.
const QList<NVCategoryStyle>& sliders();
inline constexpr std::array<double, 6> rampLevels{0.15, 0.32, 0.49, 0.66, 0.83, 1.0};

// A style by its id, searching the fixed ones first.
std::optional<NVCategoryStyle> byId(const QString& id);

} // namespace NV::Category

namespace NV::Setup {
inline constexpr double trackWidth = 12;
inline constexpr double segmentGap = 4;
inline constexpr double segmentRadius = 3;
inline constexpr double verticalLength = 208;
inline constexpr double capLong = 36;
inline constexpr double capShort = 20;
inline constexpr double capRadius = 6;
inline constexpr double capRing = 3;
inline constexpr double touch = 44;
inline constexpr double chipSize = 40;
inline constexpr double chipRadius = 11;
inline constexpr double iconSize = 22;
inline constexpr double verticalMin = 600;
inline constexpr double rowNameMin = 300;
inline constexpr int levels = 6;
static_assert(levels == int(NV::Category::rampLevels.size()));
} // namespace NV::Setup

} // namespace nv
