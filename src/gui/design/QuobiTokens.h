// The mascot look's constant tokens: brand hues and fixed colours, the
// always-dark deep-focus colours, notice and status colours, spacing, sizes,
// radii, depths, layered shadows, durations with their reduced-motion twins,
// timing curves, entrance motions and the mascot's idle-motion constants.
// None of them changes with the appearance, the language or the text size.
#pragma once

#include "gui/design/NVShadowLayer.h"
#include "gui/design/TokenMacros.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

namespace nv::QuobiTokens {

// ---- Colours --------------------------------------------------------------

#define NV_QUOBI_PALETTE(X)                                                                    \
    X(quobi, 0x1E6BFF, 1) X(quobiDeep, 0x134FC4, 1) X(leaf, 0x3FBF55, 1)                       \
    X(leafDeep, 0x2B953E, 1) X(coral, 0xFF7A66, 1) X(gold, 0xF5B70A, 1)                        \
    X(goldDeep, 0xB98600, 1) X(notice, 0xF6C453, 1) X(noticeInk, 0x3B2A00, 1)                  \
    X(danger, 0xEE4459, 1) X(dangerDeep, 0xB92B3E, 1) X(violet, 0x8B5CFF, 1)
namespace Palette {
NV_COLOR_GROUP(NV_QUOBI_PALETTE)
}

#define NV_QUOBI_FIXED(X)                                                                      \
    X(white, 0xFFFFFF, 1) X(scrim, 0x080A1E, 0.45) X(toast, 0x121833, 1)                       \
    X(toastInk, 0xFFFFFF, 1) X(immersive, 0x0B0A1F, 1) X(immersiveInk, 0xF2EEFF, 1)            \
    X(storyBg, 0x07081A, 1) X(storyInk, 0xF2EEFF, 1) X(violetDeep, 0x5A31C9, 1)                \
    X(onGold, 0x2A1C00, 1) X(onLeaf, 0x0B3318, 1) X(btnDark, 0x2A2410, 1)                      \
    X(btnDarkInk, 0xFFE7A3, 1)
namespace Fixed {
NV_COLOR_GROUP(NV_QUOBI_FIXED)
}

// Deep focus is always dark: the takeover window, the exit panel and slow
// exit, the focus cards (`focusTop` to `focusBottom` is their gradient) and
// the mascot scenes' ghost button.
#define NV_QUOBI_DEEP(X)                                                                       \
    X(bg, 0x0B0D26, 1) X(ink, 0xEEF0FF, 1) X(ink2, 0xC9C2EE, 1) X(noteInk, 0xDCD6FF, 1)        \
    X(chipBg, 0x8B5CFF, 0.25) X(chipInk, 0xE4D8FF, 1) X(callBg, 0x3FBF55, 0.2)                 \
    X(callInk, 0xA8F0B6, 1) X(sosBg, 0xEE4459, 0.2) X(sosInk, 0xFFB3BC, 1)                     \
    X(panelBg, 0x14163A, 0.82) X(panelLine, 0xFFFFFF, 0.2) X(linkInk, 0xBFD0FF, 1)             \
    X(warnInk, 0xFFD866, 1) X(ghostBg, 0xFFFFFF, 0.1) X(ghostInk, 0xEEF0FF, 1)                 \
    X(ghostLine, 0xFFFFFF, 0.26) X(holdBg, 0xFFFFFF, 0.06) X(holdLine, 0xFFFFFF, 0.3)          \
    X(holdFill, 0x9B8CFF, 0.45) X(passBg, 0xFFFFFF, 0.07) X(passLine, 0xFFFFFF, 0.18)          \
    X(passInk, 0xFFFFFF, 1) X(passLockedInk, 0xC9C2EE, 1) X(clipBg, 0x05060F, 1)               \
    X(clipTop, 0x2A1F55, 1) X(clipBottom, 0x120E2C, 1) X(nopeBg, 0xFFE1E5, 1)                  \
    X(nopeInk, 0x8E1B2E, 1) X(focusTop, 0x1C2350, 1) X(focusBottom, 0x2B2A6E, 1)               \
    X(focusInk, 0xEEF0FF, 1) X(focusInk2, 0xC3C8EE, 1) X(focusPillBg, 0xFFFFFF, 0.12)          \
    X(focusPillLine, 0xFFFFFF, 0.22) X(focusPillInk, 0xFFFFFF, 1) X(focusDeepBg, 0x8B5CFF, 1)
namespace Deep {
NV_COLOR_GROUP(NV_QUOBI_DEEP)
}

#define NV_QUOBI_NOTICE(X)                                                                     \
    X(surface, 0xF6C453, 1) X(ink, 0x3B2A00, 1) X(badge, 0x2A1F00, 1)                          \
    X(badgeInk, 0xFFD866, 1) X(row, 0xFFFFFF, 0.55) X(divider, 0x3B2A00, 0.18)
namespace Notice {
NV_COLOR_GROUP(NV_QUOBI_NOTICE)
}

// Status chips; the caller takes the group that matches the surface below.
#define NV_QUOBI_STATUS_LIGHT(X)                                                               \
    X(okBg, 0xDDF6E2, 1) X(okInk, 0x237A35, 1) X(warnBg, 0xFFF1C9, 1) X(warnInk, 0x8A5B00, 1)  \
    X(badBg, 0xFFE1E5, 1) X(badInk, 0xB3263B, 1) X(armedBg, 0xFFF6D8, 1) X(armedInk, 0x3B2A00, 1)
namespace StatusLight {
NV_COLOR_GROUP(NV_QUOBI_STATUS_LIGHT)
}

#define NV_QUOBI_STATUS_DARK(X)                                                                \
    X(okBg, 0x3FBF55, 0.18) X(okInk, 0x86E39A, 1) X(warnBg, 0xF5B70A, 0.18)                    \
    X(warnInk, 0xFFD45E, 1) X(badBg, 0xEE4459, 0.2) X(badInk, 0xFF9AA6, 1)                     \
    X(armedBg, 0x3A2F0E, 1) X(armedInk, 0xFFE7A3, 1)
namespace StatusDark {
NV_COLOR_GROUP(NV_QUOBI_STATUS_DARK)
}

// ---- Metrics (points) -----------------------------------------------------

#define NV_QUOBI_SPACE(X)                                                                      \
    X(xxs, 4) X(xs, 6) X(sm, 8) X(md, 12) X(lg, 16) X(page, 18) X(xl, 24) X(xl2, 32) X(xl3, 48)
namespace Space {
NV_NUMBER_GROUP(NV_QUOBI_SPACE)
}

#define NV_QUOBI_SIZE(X)                                                                       \
    X(tapMin, 44) X(switchWidth, 50) X(switchHeight, 30) X(switchKnob, 24) X(iconPlate, 50)    \
    X(listIcon, 34) X(avatar, 40) X(appTile, 46) X(sceneWidth, 390) X(heroHeight, 474)         \
    X(sceneHeight, 300) X(glowBlur, 40) X(buttonPadV, 15) X(borderCard, 2) X(borderThin, 1.5)  \
    X(borderFocus, 3)
namespace Size {
NV_NUMBER_GROUP(NV_QUOBI_SIZE)
}

// `pill` and `chip` are fixed at 999, not worked out from a control's height.
#define NV_QUOBI_RADIUS(X)                                                                     \
    X(segment, 10) X(buttonSm, 13) X(field, 14) X(button, 16) X(row, 18) X(tile, 20)           \
    X(card, 22) X(notice, 26) X(sheet, 28) X(pill, 999) X(chip, 999)
namespace Radius {
NV_NUMBER_GROUP(NV_QUOBI_RADIUS)
}

// How far a raised control stands above its lower lip.
#define NV_QUOBI_DEPTH(X) X(btn, 4) X(btnPressed, 1) X(lift, 3) X(round, 2)
namespace Depth {
NV_NUMBER_GROUP(NV_QUOBI_DEPTH)
}

// ---- Shadows ----------------------------------------------------------------

namespace Shadow {
namespace detail {
constexpr NVShadowLayer drop(quint32 hex, double alpha, qreal y, qreal blur, qreal spread)
{
    return {Color::quobiHex(hex, alpha), 0, y, blur, spread, false};
}
} // namespace detail

inline constexpr NVShadowLayer bubble[] = {detail::drop(0x000000, 0.5, 10, 22, -10)};
inline constexpr NVShadowLayer toast[] = {detail::drop(0x000000, 0.5, 10, 24, -10)};
inline constexpr NVShadowLayer glass[] = {detail::drop(0x000000, 0.35, 4, 14, -6)};
inline constexpr NVShadowLayer popover[] = {detail::drop(0x000000, 0.45, 16, 34, -12)};
inline constexpr NVShadowLayer sheet[] = {detail::drop(0x000000, 0.35, -20, 40, -10)};
inline constexpr NVShadowLayer knob[] = {detail::drop(0x000000, 0.25, 1, 3, 0)};
// The buttons' lower lips: one solid layer as deep as Depth::btn, in the
// deep shade of the button's hue.
inline constexpr NVShadowLayer btnQuobi[] = {{Palette::quobiDeep, 0, Depth::btn, 0, 0, false}};
inline constexpr NVShadowLayer btnLeaf[] = {{Palette::leafDeep, 0, Depth::btn, 0, 0, false}};
inline constexpr NVShadowLayer btnGold[] = {{Palette::goldDeep, 0, Depth::btn, 0, 0, false}};
inline constexpr NVShadowLayer btnDanger[] = {{Palette::dangerDeep, 0, Depth::btn, 0, 0, false}};
inline constexpr NVShadowLayer btnViolet[] = {{Fixed::violetDeep, 0, Depth::btn, 0, 0, false}};
inline constexpr NVShadowLayer btnDark[] = {detail::drop(0x000000, 1, 4, 0, 0)};
// A 2-point solid outline, then a wide soft shadow.
inline constexpr NVShadowLayer phone[] = {detail::drop(0x2A3150, 1, 0, 0, 2),
                                          detail::drop(0x0A143C, 0.55, 40, 80, -30)};

inline constexpr Token<NVShadowStack> all[] = {
    {"bubble", bubble},       {"toast", toast},   {"glass", glass},         {"popover", popover},
    {"sheet", sheet},         {"knob", knob},     {"btnQuobi", btnQuobi},   {"btnLeaf", btnLeaf},
    {"btnGold", btnGold},     {"btnDanger", btnDanger}, {"btnViolet", btnViolet},
    {"btnDark", btnDark},     {"phone", phone},
};
} // namespace Shadow

// ---- Motion -----------------------------------------------------------------

// Seconds; the reduced twin is used when motion is reduced.
#define NV_QUOBI_DURATIONS(X)                                                                  \
    X(touch, 0.08, 0) X(quick, 0.2, 0) X(overlay, 0.25, 0.15) X(sheet, 0.35, 0.15)             \
    X(notice, 0.4, 0.15) X(fade, 0.5, 0.15) X(bubble, 0.5, 0.15) X(bubbleDelay, 0.25, 0)       \
    X(bar, 0.6, 0) X(theme, 0.5, 0.15) X(pop, 0.65, 0) X(drop, 0.7, 0) X(slide, 0.8, 0)        \
    X(tabIcon, 0.52, 0) X(exitUp, 0.6, 0) X(exitSide, 0.6, 0) X(exitShrink, 0.5, 0)            \
    X(kenburns, 9, 0) X(storyBar, 3, 0)
namespace Duration {
NV_QUOBI_DURATIONS(NV_TOKEN_DURATION)
}
namespace ReducedDuration {
NV_QUOBI_DURATIONS(NV_TOKEN_REDUCED)
}
inline constexpr DurationToken durations[] = {NV_QUOBI_DURATIONS(NV_TOKEN_DURATION_ENTRY)};

// The first five overshoot their target before they settle.
#define NV_QUOBI_EASING(X)                                                                     \
    X(bounce, 0.2, 1.4, 0.4, 1) X(pop, 0.2, 1.5, 0.4, 1) X(slide, 0.2, 1.2, 0.4, 1)            \
    X(bar, 0.3, 1.3, 0.5, 1) X(track, 0.3, 1.2, 0.5, 1) X(ease, 0.25, 0.1, 0.25, 1)            \
    X(easeIn, 0.42, 0, 1, 1) X(easeOut, 0, 0, 0.58, 1) X(easeInOut, 0.42, 0, 0.58, 1)          \
    X(linear, 0, 0, 1, 1)
namespace Easing {
NV_CURVE_GROUP(NV_QUOBI_EASING)
}

// An entrance: where a view starts from and how it arrives.
struct QuobiEntrance {
    double duration;
    double reducedDuration;
    TimingCurve curve;
    double fromOpacity;
    double fromScale;
    double fromX;
    double fromY;

    constexpr Animation animation(bool reduceMotion) const
    {
        return {curve, reduceMotion ? reducedDuration : duration};
    }
    constexpr bool operator==(const QuobiEntrance&) const = default;
};

namespace Motion {
inline constexpr QuobiEntrance pop{0.65, 0, {0.2, 1.5, 0.4, 1}, 0, 0.6, 0, 20};
inline constexpr QuobiEntrance drop{0.7, 0, {0.2, 1.4, 0.4, 1}, 0, 0.9, 0, -40};
inline constexpr QuobiEntrance slideL{0.8, 0, {0.2, 1.2, 0.4, 1}, 0, 1, -0.6, 0};
inline constexpr QuobiEntrance slideR{0.8, 0, {0.2, 1.2, 0.4, 1}, 0, 1, 0.6, 0};
inline constexpr QuobiEntrance fade{0.5, 0.15, {0.25, 0.1, 0.25, 1}, 0, 1, 0, 0};
inline constexpr QuobiEntrance rise{0.35, 0.15, {0.2, 1.2, 0.4, 1}, 0, 1, 0, 24};
inline constexpr Token<QuobiEntrance> all[] = {{"pop", pop},       {"drop", drop}, {"slideL", slideL},
                                               {"slideR", slideR}, {"fade", fade}, {"rise", rise}};
} // namespace Motion

// Constants of the mascot's idle motions: data for whoever animates it at rest.
#define NV_QUOBI_LIFE(X)                                                                       \
    X(breathX, 0.012) X(breathY, 0.03) X(breathCalm, 3.4) X(breathAlt, 3.9)                    \
    X(breathAltDelay, 0.7) X(breathSleep, 4.8) X(shiver, 0.16) X(shiverShift, 1.3)             \
    X(lurk, 5.5) X(lurkX, 6) X(lurkRotate, 1.6) X(run, 0.5) X(runY, 7) X(runRotate, 1)         \
    X(flap, 0.38) X(flapY, 9) X(swing, 4.6) X(swingRotate, 1.4) X(floaty, 2.8)                 \
    X(floatyAlt, 3.3) X(floatyAltDelay, 0.9) X(floatyY, 8) X(floatyRotate, 3) X(sway, 5)       \
    X(swayRotate, 1.2) X(glow, 2.6) X(idleMin, 7) X(idleMax, 12) X(responseMax, 0.1)
namespace Life {
NV_NUMBER_GROUP(NV_QUOBI_LIFE)

// Scene mood to its idle motions, in the moods' order.
const QList<std::pair<QString, QStringList>>& moods();
// The idle motions of one mood; empty for an unknown mood.
QStringList motionsOf(const QString& mood);
} // namespace Life

} // namespace nv::QuobiTokens
