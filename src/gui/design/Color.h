// The colour value of the design tokens: a constant sRGB colour, or one that
// depends on the appearance it is drawn in. Tokens hold this value and never a
// resolved QColor, so a view resolves at paint time for the appearance in
// effect and nothing has to be rebuilt when the appearance changes.
#pragma once

#include <QColor>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace nv {

// The four appearances the product's tables give values for.
enum class Scheme { dark, light, darkContrast, lightContrast };

inline constexpr Scheme kAllSchemes[] = {Scheme::dark, Scheme::light, Scheme::darkContrast,
                                         Scheme::lightContrast};

constexpr bool isLight(Scheme s) { return s == Scheme::light || s == Scheme::lightContrast; }
constexpr bool isIncreasedContrast(Scheme s)
{
    return s == Scheme::darkContrast || s == Scheme::lightContrast;
}
constexpr Scheme schemeFor(bool dark, bool increasedContrast)
{
    if (dark)
        return increasedContrast ? Scheme::darkContrast : Scheme::dark;
    return increasedContrast ? Scheme::lightContrast : Scheme::light;
}
const char* schemeName(Scheme s);

// One 24-bit sRGB value (0xRRGGBB; higher bits are ignored) and its opacity.
struct HexColor {
    quint32 hex = 0;
    double alpha = 1.0;

    constexpr quint32 rgb() const { return hex & 0xFFFFFFu; }
    QColor toQColor() const;
    constexpr bool operator==(const HexColor& o) const { return rgb() == o.rgb() && alpha == o.alpha; }
};

// The hex rule shared by both looks: each byte divided by 255, sRGB, the
// opacity unchanged.
QColor hexColor(quint32 hex, double alpha = 1.0);

class Color {
public:
    // How a colour chooses among its four values.
    enum class Rule : quint8 {
        // By the appearance alone (the product's four-way colours, the
        // mascot's light/dark colours and every constant).
        appearance,
        // Role colours: the system's increase-contrast setting also picks
        // the increased-contrast value, whatever the appearance says.
        contrastSetting,
    };

    constexpr Color() = default;

    // A constant colour, the same in every appearance.
    static constexpr Color nvHex(quint32 hex, double alpha = 1.0) { return constant({hex, alpha}); }
    static constexpr Color quobiHex(quint32 hex, double alpha = 1.0) { return constant({hex, alpha}); }

    // The product's four-way colour: one value per appearance.
    static constexpr Color nvDynamic(quint32 dark, double darkAlpha, quint32 light, double lightAlpha,
                                     quint32 darkContrast, double darkContrastAlpha,
                                     quint32 lightContrast, double lightContrastAlpha)
    {
        return Color({dark, darkAlpha}, {light, lightAlpha}, {darkContrast, darkContrastAlpha},
                     {lightContrast, lightContrastAlpha}, Rule::appearance);
    }

    // The mascot's adaptive colour: dark appearances (with or without
    // increased contrast) take the dark value, every other the light one.
    static constexpr Color quobiDynamic(quint32 light, double lightAlpha, quint32 dark, double darkAlpha)
    {
        return nvDynamic(dark, darkAlpha, light, lightAlpha, dark, darkAlpha, light, lightAlpha);
    }

    // A product role colour. Without a contrast pair (light, dark) the
    // normal values serve for increased contrast as well.
    static constexpr Color role(HexColor light, HexColor dark,
                                std::optional<std::pair<HexColor, HexColor>> contrast = std::nullopt)
    {
        const HexColor lc = contrast ? contrast->first : light;
        const HexColor dc = contrast ? contrast->second : dark;
        return Color(dark, light, dc, lc, Rule::contrastSetting);
    }

    // The value this colour takes in an appearance by its appearance match
    // alone (the value a role colour takes while the system setting is off).
    constexpr HexColor value(Scheme s) const
    {
        switch (s) {
        case Scheme::dark: return m_dark;
        case Scheme::light: return m_light;
        case Scheme::darkContrast: return m_darkContrast;
        case Scheme::lightContrast: return m_lightContrast;
        }
        return m_dark;
    }
    constexpr Rule rule() const { return m_rule; }
    constexpr bool isConstant() const
    {
        return m_dark == m_light && m_dark == m_darkContrast && m_dark == m_lightContrast;
    }

    // Resolves for the appearance in effect; role colours also read the
    // cached system increase-contrast setting, at every call.
    QColor resolve(Scheme s) const;
    QColor resolve(Scheme s, bool systemIncreaseContrast) const;
    HexColor pick(Scheme s, bool systemIncreaseContrast) const;

    constexpr bool operator==(const Color&) const = default;

private:
    constexpr Color(HexColor dark, HexColor light, HexColor darkContrast, HexColor lightContrast, Rule rule)
        : m_dark(dark), m_light(light), m_darkContrast(darkContrast), m_lightContrast(lightContrast),
          m_rule(rule)
    {}
    static constexpr Color constant(HexColor c) { return Color(c, c, c, c, Rule::appearance); }

    HexColor m_dark;
    HexColor m_light;
    HexColor m_darkContrast;
    HexColor m_lightContrast;
    Rule m_rule = Rule::appearance;
};

// One named entry of a token table; every group offers its entries in
// declared order as `all`, so tests and the token sheet can walk it.
template <class T>
struct Token {
    const char* name;
    T value;
};

} // namespace nv
