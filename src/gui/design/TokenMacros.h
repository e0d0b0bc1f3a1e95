// Token groups are written once as lists, then expanded into named constants
// and into the group's `all` table, so a name can never be in one and not the
// other. Only the token headers of this folder include this.
#pragma once

#include "gui/design/Animation.h"
#include "gui/design/Color.h"

#define NV_TOKEN_COLOR(name, hex, alpha) inline constexpr ::nv::Color name = ::nv::Color::nvHex(hex, alpha);
#define NV_TOKEN_COLOR_ENTRY(name, hex, alpha) ::nv::Token<::nv::Color>{#name, name},
#define NV_COLOR_GROUP(LIST)                                                                   \
    LIST(NV_TOKEN_COLOR)                                                                       \
    inline constexpr ::nv::Token<::nv::Color> all[] = {LIST(NV_TOKEN_COLOR_ENTRY)};

#define NV_TOKEN_NUMBER(name, value) inline constexpr qreal name = value;
#define NV_TOKEN_NUMBER_ENTRY(name, value) ::nv::Token<qreal>{#name, name},
#define NV_NUMBER_GROUP(LIST)                                                                  \
    LIST(NV_TOKEN_NUMBER)                                                                      \
    inline constexpr ::nv::Token<qreal> all[] = {LIST(NV_TOKEN_NUMBER_ENTRY)};

// Durations come in pairs: the normal value and its reduced-motion twin of
// the same name, so the two groups can never list different names.
#define NV_TOKEN_DURATION(name, normal, reduced) inline constexpr double name = normal;
#define NV_TOKEN_REDUCED(name, normal, reduced) inline constexpr double name = reduced;
#define NV_TOKEN_DURATION_ENTRY(name, normal, reduced) ::nv::DurationToken{#name, normal, reduced},

// Each curve is a function of a duration, as the views call it.
#define NV_TOKEN_CURVE(name, x1, y1, x2, y2)                                                   \
    constexpr ::nv::Animation name(double duration)                                            \
    {                                                                                          \
        return {::nv::TimingCurve{x1, y1, x2, y2}, duration};                                  \
    }
#define NV_TOKEN_CURVE_ENTRY(name, x1, y1, x2, y2) ::nv::Token<::nv::TimingCurve>{#name, {x1, y1, x2, y2}},
#define NV_CURVE_GROUP(LIST)                                                                   \
    LIST(NV_TOKEN_CURVE)                                                                       \
    inline constexpr ::nv::Token<::nv::TimingCurve> all[] = {LIST(NV_TOKEN_CURVE_ENTRY)};
