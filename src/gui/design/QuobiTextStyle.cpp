/*
 * Turns a style, a script and a size into a TypeSetting. The size is settled first, by pointSize
 * or macPointSize, and settingAt then derives face, letter spacing and line spacing from it, so
 * both spacings grow with the text.
 */
#include "gui/design/QuobiTextStyle.h"

#include "gui/design/FontFaces.h"
#include "gui/design/QuobiScriptOfLanguage.h"

#include <algorithm>

namespace nv {

namespace {

// The platform's own line is 1.2 times the size; only the excess becomes
// space between lines, never a negative one.
double lineSpacing(double lineHeight, double size)
{
    // A line height of 1.45 at size 16 adds 4; one of 1.1 adds 0.
    return std::max(0.0, (lineHeight - 1.2) * size);
}

} // namespace

double QuobiTextStyle::lineHeightFor(QuobiScript script) const
{
    const QuobiScriptRules& r = QuobiTokens::Scripts::rules(script);
    std::optional<double> fromScript;
    switch (lineRole) {
    case QuobiLineRole::title: fromScript = r.lineTitle; break;
    case QuobiLineRole::text: fromScript = r.lineText; break;
    case QuobiLineRole::control: fromScript = r.lineControl; break;
    case QuobiLineRole::fixed: break;
    }
    // Fixed lines, and scripts that set no height, keep the style's own.
    return fromScript.value_or(lineHeight);
}

double QuobiTextStyle::trackingEmFor(QuobiScript script) const
{
    return QuobiTokens::Scripts::rules(script).allowsTracking ? trackingEm : 0.0;
}

double QuobiTextStyle::pointSize() const
{
    // Only a maxScale below 1 lowers the size here: 46 with 1.3 stays 46.
    return maxScale ? std::min(size, size * *maxScale) : size;
}

TypeSetting QuobiTextStyle::settingAt(double p, QuobiScript script) const
{
    TypeSetting t;
    t.face = QuobiTokens::fontFace(role, weight, script);
    // The setting keeps the exact weight, while the face knows only its band.
    t.weight = weight;
    t.size = p;
    t.letterSpacing = trackingEmFor(script) * p;
    t.lineSpacing = lineSpacing(lineHeightFor(script), p);
    t.tabular = tabular;
    t.uppercase = uppercase;
    return t;
}

TypeSetting QuobiTextStyle::setting(QuobiScript script) const
{
    return settingAt(pointSize(), script);
}

QFont QuobiTextStyle::font(QuobiScript script) const
{
    return setting(script).font();
}

double QuobiTextStyle::macPointSize(DynamicTypeSize textSize) const
{
    double f = nvTextSizeFactor(textSize);
    if (maxScale)
        f = std::min(*maxScale, f);
    const double p = f * size;
    // The floor comes after the cap and so wins over it. For size 44, cap 1.3 and floor 30, a
    // factor of 2 gives 57.2 and a factor of 0.5 gives 30.
    return minSize && *minSize > p ? *minSize : p;
}

TypeSetting QuobiTextStyle::macSetting(DynamicTypeSize textSize, QuobiScript script) const
{
    return settingAt(macPointSize(textSize), script);
}

TypeSetting QuobiTextStyle::macSetting(DynamicTypeSize textSize) const
{
    return macSetting(textSize, QuobiScriptOfLanguage::current());
}

QFont QuobiTextStyle::macFont(DynamicTypeSize textSize) const
{
    return macSetting(textSize).font();
}

} // namespace nv
