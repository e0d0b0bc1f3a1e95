// The product's numeric tokens: spacing, sizes and layout thresholds, radii,
// borders, meter and texture geometry, stacking order, durations with their
// reduced-motion twins, timing curves and the layered shadow stacks.
#pragma once

#include "gui/design/NVShadowLayer.h"
#include "gui/design/TokenMacros.h"

namespace nv::NV {

#define NV_SPACE(X)                                                                            \
    X(xxs, 2) X(xs, 4) X(s, 8) X(m, 12) X(l, 16) X(xl, 20) X(xl2, 24) X(xl3, 32) X(xl4, 40)    \
    X(xl5, 48) X(xl6, 64) X(xl7, 80) X(xl8, 112) X(gutterPhone, 16) X(gutterPhoneWide, 20)     \
    X(gutterTablet, 32) X(gutterDesktop, 32) X(cardPadding, 20) X(cardPaddingCompact, 16)
namespace Space {
NV_NUMBER_GROUP(NV_SPACE)
}

// Points, except `walletCardRatio`.
#define NV_SIZE(X)                                                                             \
    X(touchMin, 44) X(touchMinAndroid, 48) X(buttonHeight, 48) X(buttonHeightCompact, 36)      \
    X(noticeButtonHeight, 64) X(iconS, 16) X(iconM, 20) X(iconL, 24) X(glyphMenubar, 18)       \
    X(sidebarWidth, 236) X(menubarPanelWidth, 360) X(windowMinWidth, 900)                      \
    X(windowMinHeight, 640) X(windowDefaultWidth, 1180) X(windowDefaultHeight, 780)            \
    X(contentMaxWidth, 1200) X(miniWidgetWidth, 260) X(miniWidgetHeight, 72)                   \
    X(blockPageNarrow, 600) X(blockPageWide, 1100) X(shareCardWidth, 1080)                     \
    X(shareCardHeight, 1350) X(emailWidth, 600) X(sidebarRow, 34) X(sidebarRowTouch, 44)       \
    X(layoutThreeColumn, 900) X(layoutStack, 560) X(blockPageCompact, 430)                     \
    X(blockPageTwoColumn, 900) X(blockPageUseFour, 460) X(noticeSheetBottomInset, 50)          \
    X(walletCardRatio, 1.586)
namespace Size {
NV_NUMBER_GROUP(NV_SIZE)
}

// Points, except `cardRatio`. `pill` is fixed at 999, not worked out from a
// control's height.
#define NV_RADIUS(X)                                                                           \
    X(none, 0) X(tag, 3) X(s, 6) X(m, 8) X(l, 14) X(xl, 20) X(sheet, 24) X(widgetIos, 22)      \
    X(pill, 999) X(cardRatio, 0.037)
namespace Radius {
NV_NUMBER_GROUP(NV_RADIUS)
}

#define NV_BORDER(X) X(hairline, 1) X(rule, 2) X(focus, 2) X(focusNotice, 3) X(noticeLocked, 2)
namespace Border {
NV_NUMBER_GROUP(NV_BORDER)
}

// Lengths in points, except the counts (`perMinuteMax`, `groupMinutes`,
// `glyphBars`), the ratios and `ringSweep` (degrees).
#define NV_METER(X)                                                                            \
    X(segmentGap, 2) X(segmentRadius, 1) X(heightS, 6) X(heightM, 10) X(heightL, 14)           \
    X(outlineWidth, 1) X(ringTickWidth, 2) X(heightDay, 28) X(groupGap, 12) X(pendingDash, 3)  \
    X(perMinuteMax, 30) X(groupMinutes, 5) X(ringSweep, 270) X(ringTickRatio, 0.18)            \
    X(ringGoneRatio, 0.08) X(glyphBars, 5)
namespace Meter {
NV_NUMBER_GROUP(NV_METER)
}

// Lengths in points, opacities, `hatchAngle` in degrees and two counts.
#define NV_TEXTURE(X)                                                                          \
    X(hatchPitch, 6) X(hatchLine, 1) X(guillochePitch, 2.2) X(guillocheAmplitude, 7)           \
    X(guillocheStroke, 0.5) X(grainOpacity, 0.035) X(grainOpacityPaper, 0.06)                  \
    X(guillocheOpacity, 0.09) X(brushedOpacity, 0.016) X(hatchAngle, 135)                      \
    X(guillocheLines, 28) X(guillocheLobes, 18)
namespace Texture {
NV_NUMBER_GROUP(NV_TEXTURE)
}

// Stacking order; higher is in front.
#define NV_Z(X)                                                                                \
    X(base, 0) X(raised, 1) X(sticky, 10) X(menu, 100) X(sheet, 200) X(notice, 300)            \
    X(toast, 400) X(blockScreen, 500)
namespace Z {
NV_NUMBER_GROUP(NV_Z)
}

// Seconds. Under reduced motion some become instant, some shorten to 0.15,
// and the door arming times and the toast keep their length.
#define NV_DURATIONS(X)                                                                        \
    X(instant, 0, 0) X(press, 0.14, 0) X(hover, 0.2, 0) X(tick, 0.125, 0) X(detent, 0.18, 0)   \
    X(state, 0.32, 0.15) X(sheet, 0.36, 0.15) X(settle, 0.42, 0.15) X(shutter, 0.7, 0.15)      \
    X(odometer, 0.7, 0) X(inkIn, 0.9, 0.15) X(stop, 0.9, 0.15) X(lockSecond, 1, 1)             \
    X(doorArm, 10, 10) X(toast, 4, 4) X(markBreak, 1.6, 0) X(doorArmAssistive, 20, 20)         \
    X(segmentEscape, 0.6, 0)
namespace Duration {
NV_DURATIONS(NV_TOKEN_DURATION)
}
namespace ReducedDuration {
NV_DURATIONS(NV_TOKEN_REDUCED)
}
inline constexpr DurationToken durations[] = {NV_DURATIONS(NV_TOKEN_DURATION_ENTRY)};

#define NV_EASING(X)                                                                           \
    X(settle, 0.16, 1, 0.3, 1) X(detent, 0.3, 0, 0, 1) X(standard, 0.2, 0.7, 0.1, 1)           \
    X(vault, 0.7, 0, 0.2, 1) X(exit, 0.4, 0, 1, 1) X(linear, 0, 0, 1, 1)
namespace Easing {
NV_CURVE_GROUP(NV_EASING)
}

namespace Shadow {
namespace detail {
constexpr NVShadowLayer layer(quint32 hex, double alpha, qreal y, qreal blur, qreal spread, bool inset)
{
    return {Color::nvHex(hex, alpha), 0, y, blur, spread, inset};
}
} // namespace detail

// `e1` and `card` begin with a faint inset highlight along the top edge.
inline constexpr NVShadowLayer e1[] = {detail::layer(0xFFFFFF, 0.04, 1, 0, 0, true),
                                       detail::layer(0x000000, 0.5, 1, 0, 0, false)};
inline constexpr NVShadowLayer e2[] = {detail::layer(0x000000, 0.45, 10, 30, -6, false)};
inline constexpr NVShadowLayer e3[] = {detail::layer(0x000000, 0.6, 24, 64, -8, false)};
inline constexpr NVShadowLayer card[] = {detail::layer(0xFFFFFF, 0.06, 1, 0, 0, true),
                                         detail::layer(0x000000, 0.75, 30, 60, -20, false)};
inline constexpr NVShadowLayer press[] = {detail::layer(0x000000, 0.6, 2, 6, 0, true)};
inline constexpr NVShadowLayer e2Light[] = {detail::layer(0x16150F, 0.12, 8, 24, -6, false)};
inline constexpr NVShadowLayer e3Light[] = {detail::layer(0x16150F, 0.18, 20, 48, -8, false)};

inline constexpr Token<NVShadowStack> all[] = {
    {"e1", e1}, {"e2", e2}, {"e3", e3}, {"card", card}, {"press", press}, {"e2Light", e2Light},
    {"e3Light", e3Light},
};
} // namespace Shadow

} // namespace nv::NV
