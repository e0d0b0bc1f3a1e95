/*
 * Resolves token colours to QColor: pick() chooses one of the four stored values, and hexColor()
 * converts it.
 */
#include "gui/design/Color.h"

#include "gui/design/NVAccessibility.h"

namespace nv {

const char* schemeName(Scheme s)
{
    switch (s) {
    case Scheme::dark: return "dark";
    case Scheme::light: return "light";
    case Scheme::darkContrast: return "dark, increased contrast";
    case Scheme::lightContrast: return "light, increased contrast";
    }
    return "dark";
}

QColor hexColor(quint32 hex, double alpha)
{
    // 0x336699 gives 51, 102, 153.
    QColor c(int((hex >> 16) & 0xFF), int((hex >> 8) & 0xFF), int(hex & 0xFF));
    c.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    return c;
}

QColor HexColor::toQColor() const
{
    return hexColor(hex, alpha);
}

HexColor Color::pick(Scheme s, bool systemIncreaseContrast) const
{
    // For a role colour the setting overrides a normal appearance: light takes the light contrast
    // value.
    if (m_rule == Rule::contrastSetting && systemIncreaseContrast)
        return isLight(s) ? m_lightContrast : m_darkContrast;
    return value(s);
}

QColor Color::resolve(Scheme s, bool systemIncreaseContrast) const
{
    return pick(s, systemIncreaseContrast).toQColor();
}

QColor Color::resolve(Scheme s) const
{
    // Relaxed order is enough because the flag stands alone and guards no other data.
    return resolve(s, NVAccessibility::systemIncreaseContrastCached.load(std::memory_order_relaxed));
}

} // namespace nv
