// The product's push-button look: five kinds choose the colours and the lip,
// three sizes the corner radius, side padding, minimum height and text.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace nv {

struct NVButtonStyle {
    enum class Kind { primary, secondary, quiet, priced, spend };
    enum class Size { compact, regular, touch };

    Kind kind = Kind::primary;
    Size size = Size::regular;
    bool fullWidth = false;

    bool operator==(const NVButtonStyle&) const = default;

    static constexpr qreal kPadV = 6; // above and below the label, one line or wrapped, for every kind and size
    static constexpr qreal kDisabledOpacity = 0.55;
    static constexpr qreal kMaxPress = 3;
    static constexpr qreal kRingWidth = 2;
    static constexpr qreal kRingRadius = 16; // for every size, the compact one included

    qreal radius() const { return size == Size::compact ? 13 : 16; }
    qreal minHeight() const { return size == Size::compact ? 36 : size == Size::regular ? 44 : 48; }
    qreal sidePadding() const
    {
        if (kind == Kind::quiet)
            return 10;
        return size == Size::compact ? 13 : 18;
    }
    // The small button text for compact and quiet buttons, else the button text.
    bool smallText() const { return kind == Kind::quiet || size == Size::compact; }
    // How deep the lip under the face is.
    qreal lipDepth() const
    {
        switch (kind) {
        case Kind::primary:
        case Kind::priced: return size == Size::compact ? 0 : 4;
        case Kind::secondary:
        case Kind::spend: return 2;
        case Kind::quiet: return 0;
        }
        return 0;
    }
    // How far the face sinks: pressed and enabled, and motion not reduced.
    qreal pressOffset(bool pressed, bool enabled, bool reduceMotion) const
    {
        if (reduceMotion || !pressed || !enabled)
            return 0;
        return std::min(kMaxPress, lipDepth());
    }
};

inline constexpr std::array<NVButtonStyle::Kind, 5> kAllButtonKinds{
    NVButtonStyle::Kind::primary, NVButtonStyle::Kind::secondary, NVButtonStyle::Kind::quiet,
    NVButtonStyle::Kind::priced, NVButtonStyle::Kind::spend};
inline constexpr std::array<NVButtonStyle::Size, 3> kAllButtonSizes{
    NVButtonStyle::Size::compact, NVButtonStyle::Size::regular, NVButtonStyle::Size::touch};

} // namespace nv
