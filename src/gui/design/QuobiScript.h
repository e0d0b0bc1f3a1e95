// The writing systems the mascot look knows, and for each the font families
// of its display and body text, its line heights and whether letter spacing
// may apply; the mascot's own families and faces; and the one rule that turns
// a role, a weight and a script into the name of the font to draw with.
#pragma once

#include "gui/design/Color.h"

#include <QLatin1String>
#include <QString>

#include <array>
#include <optional>

namespace nv {

// Raw values are the lower-case ISO 15924 codes.
enum class QuobiScript { latn, cyrl, deva, beng, telu, taml, gujr, knda, orya, mlym, guru, arab, jpan, kore, thai, hant };

inline constexpr std::array<QuobiScript, 16> kAllQuobiScripts = {
    QuobiScript::latn, QuobiScript::cyrl, QuobiScript::deva, QuobiScript::beng, QuobiScript::telu, QuobiScript::taml,
    QuobiScript::gujr, QuobiScript::knda, QuobiScript::orya, QuobiScript::mlym, QuobiScript::guru, QuobiScript::arab,
    QuobiScript::jpan, QuobiScript::kore, QuobiScript::thai, QuobiScript::hant,
};

QLatin1String rawValue(QuobiScript script);
// The case whose code equals the text exactly (no case folding, no trimming).
std::optional<QuobiScript> quobiScript(const QString& rawValue);
// The script of a language's registry code, Latin when there is none or it is unknown.
QuobiScript quobiScriptOrLatin(const QString& rawValue);

enum class QuobiFontRole { display, body };

struct QuobiScriptRules {
    QLatin1String displayFamily;
    QLatin1String bodyFamily;
    std::optional<QLatin1String> displayFallback;
    std::optional<QLatin1String> bodyFallback;
    bool rtl = false;
    bool allowsTracking = false;
    std::optional<double> lineTitle;
    std::optional<double> lineText;
    std::optional<double> lineControl;
    std::optional<double> controlPadV;
    bool bundled = false;
    bool provisional = true;
    QLatin1String languages; // the language codes, space-separated
};

namespace QuobiTokens {

namespace FontFamily {
inline constexpr QLatin1String display{"Fredoka"};
inline constexpr QLatin1String body{"Nunito"};
inline constexpr QLatin1String rupee{"Baloo 2"};
} // namespace FontFamily

namespace FontFace {
inline constexpr QLatin1String fredokaRegular{"Fredoka-Regular"};
inline constexpr QLatin1String fredokaSemibold{"Fredoka-SemiBold"};
inline constexpr QLatin1String fredokaBold{"Fredoka-Bold"};
inline constexpr QLatin1String balooRegular{"Baloo2-Regular"};
inline constexpr QLatin1String balooSemibold{"Baloo2-SemiBold"};
inline constexpr QLatin1String balooBold{"Baloo2-Bold"};
inline constexpr QLatin1String nunitoRegular{"Nunito-Regular"};
inline constexpr QLatin1String nunitoSemibold{"Nunito-SemiBold"};
inline constexpr QLatin1String nunitoBold{"Nunito-Bold"};
inline constexpr QLatin1String hindRegular{"Hind-Regular"};
inline constexpr QLatin1String hindSemibold{"Hind-SemiBold"};
inline constexpr QLatin1String hindBold{"Hind-Bold"};
inline constexpr Token<QLatin1String> all[] = {
    {"fredokaRegular", fredokaRegular}, {"fredokaSemibold", fredokaSemibold}, {"fredokaBold", fredokaBold},
    {"balooRegular", balooRegular},     {"balooSemibold", balooSemibold},     {"balooBold", balooBold},
    {"nunitoRegular", nunitoRegular},   {"nunitoSemibold", nunitoSemibold},   {"nunitoBold", nunitoBold},
    {"hindRegular", hindRegular},       {"hindSemibold", hindSemibold},       {"hindBold", hindBold},
};
} // namespace FontFace

namespace Scripts {
const QuobiScriptRules& rules(QuobiScript script);
} // namespace Scripts

// The font to draw a role at a weight in a script: a face of the four
// bundled families by weight band, else the script's family name itself.
QString fontFace(QuobiFontRole role, int weight, QuobiScript script);

} // namespace QuobiTokens

} // namespace nv
