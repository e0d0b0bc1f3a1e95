/*
 * Keeps one row of rules per script and turns a role, a weight and a script into a font name.
 * Codes and rules sit in two tables indexed by the enum's number, so both follow the order of
 * QuobiScript. A code read from text becomes a script by searching the first table; fontFace then
 * takes the family from the second and looks it up among the bundled faces. The tables are
 * constant, so calls share no changing state.
 */
#include "gui/design/QuobiScript.h"

namespace nv {

namespace {

// The order is the enum's: rawValue indexes this table and quobiScript searches through it, so two
// swapped entries would change both directions.
constexpr QLatin1String kCodes[] = {
    QLatin1String("latn"), QLatin1String("cyrl"), QLatin1String("deva"), QLatin1String("beng"),
    QLatin1String("telu"), QLatin1String("taml"), QLatin1String("gujr"), QLatin1String("knda"),
    QLatin1String("orya"), QLatin1String("mlym"), QLatin1String("guru"), QLatin1String("arab"),
    QLatin1String("jpan"), QLatin1String("kore"), QLatin1String("thai"), QLatin1String("hant"),
};

using L = QLatin1String;

// Scripts whose families are not bundled share one shape: no fallbacks, no
// tracking, a control padding of 13 and a provisional look.
constexpr QuobiScriptRules provisional(L display, L body, double title, double text, double control, L languages,
                                       bool rtl = false)
{
    // Values go by position in the field order of QuobiScriptRules; several neighbours are bools
    // or doubles, so a swapped pair would still compile.
    return {display, body, std::nullopt, std::nullopt, rtl, false, title, text, control, 13.0, false, true, languages};
}

// Rows without line heights, Latin and Cyrillic, leave each text style its own.
const QuobiScriptRules kRules[] = {
    {L("Fredoka"), L("Nunito"), L("Baloo 2"), L("Hind"), false, true, std::nullopt, std::nullopt, std::nullopt,
     std::nullopt, true, false, L("en es pt-BR id hi-Latn tr vi de fr it pl ms nl fil")},
    {L("Nunito"), L("Nunito"), std::nullopt, std::nullopt, false, true, std::nullopt, std::nullopt, std::nullopt,
     std::nullopt, true, false, L("ru uk")},
    {L("Baloo 2"), L("Hind"), std::nullopt, std::nullopt, false, false, 1.32, 1.6, 1.35, 13.0, true, false,
     L("hi mr")},
    provisional(L("Baloo Da 2"), L("Hind Siliguri"), 1.32, 1.6, 1.35, L("bn as")),
    provisional(L("Baloo Tammudu 2"), L("Hind Guntur"), 1.6, 2, 1.6, L("te")),
    provisional(L("Baloo Thambi 2"), L("Hind Madurai"), 1.32, 1.6, 1.35, L("ta")),
    provisional(L("Baloo Bhai 2"), L("Hind Vadodara"), 1.32, 1.6, 1.35, L("gu")),
    provisional(L("Baloo Tamma 2"), L("Noto Sans Kannada"), 1.32, 1.6, 1.35, L("kn")),
    provisional(L("Baloo Bhaina 2"), L("Noto Sans Oriya"), 1.6, 2, 1.6, L("or")),
    provisional(L("Baloo Chettan 2"), L("Noto Sans Malayalam"), 1.32, 1.6, 1.35, L("ml")),
    provisional(L("Baloo Paaji 2"), L("Noto Sans Gurmukhi"), 1.32, 1.6, 1.35, L("pa")),
    provisional(L("Baloo Bhaijaan 2"), L("Noto Nastaliq Urdu"), 1.7, 2.1, 1.7, L("ur ar"), true),
    provisional(L("M PLUS Rounded 1c"), L("M PLUS Rounded 1c"), 1.35, 1.6, 1.35, L("ja")),
    provisional(L("Jua"), L("Gowun Dodum"), 1.35, 1.6, 1.35, L("ko")),
    provisional(L("Mitr"), L("Kanit"), 1.5, 1.8, 1.5, L("th")),
    provisional(L("Huninn"), L("Noto Sans TC"), 1.35, 1.6, 1.35, L("zh-Hant")),
};
// This checks the number of rows, not their order.
static_assert(std::size(kRules) == kAllQuobiScripts.size());

struct BundledFamily {
    QLatin1String family;
    QLatin1String bands[3];
};
// A family must be spelled here exactly as in kRules, or fontFace misses it and returns the bare
// family name.
constexpr BundledFamily kBundled[] = {
    {L("Fredoka"), {QuobiTokens::FontFace::fredokaRegular, QuobiTokens::FontFace::fredokaSemibold,
                    QuobiTokens::FontFace::fredokaBold}},
    {L("Baloo 2"), {QuobiTokens::FontFace::balooRegular, QuobiTokens::FontFace::balooSemibold,
                    QuobiTokens::FontFace::balooBold}},
    {L("Nunito"), {QuobiTokens::FontFace::nunitoRegular, QuobiTokens::FontFace::nunitoSemibold,
                   QuobiTokens::FontFace::nunitoBold}},
    {L("Hind"), {QuobiTokens::FontFace::hindRegular, QuobiTokens::FontFace::hindSemibold,
                 QuobiTokens::FontFace::hindBold}},
};

} // namespace

QLatin1String rawValue(QuobiScript script)
{
    return kCodes[int(script)];
}

std::optional<QuobiScript> quobiScript(const QString& raw)
{
    for (QuobiScript s : kAllQuobiScripts)
        if (raw == rawValue(s))
            return s;
    return std::nullopt;
}

QuobiScript quobiScriptOrLatin(const QString& raw)
{
    // An empty or unknown code matches no case and ends as Latin.
    return quobiScript(raw).value_or(QuobiScript::latn);
}

namespace QuobiTokens {

const QuobiScriptRules& Scripts::rules(QuobiScript script)
{
    return kRules[int(script)];
}

QString fontFace(QuobiFontRole role, int weight, QuobiScript script)
{
    const QuobiScriptRules& r = Scripts::rules(script);
    const QLatin1String family = role == QuobiFontRole::display ? r.displayFamily : r.bodyFamily;
    // Weights fall into three bands: below 600, 600 to 699, and 700 up. Display text at 600 in
    // Devanagari takes Baloo 2, band 1, so "Baloo2-SemiBold"; body text at 900 in Latin gives
    // "Nunito-Bold".
    const int band = weight >= 700 ? 2 : weight >= 600 ? 1 : 0;
    for (const BundledFamily& b : kBundled)
        if (b.family == family)
            return b.bands[band];
    // The family name carries no weight: Thai display text gives "Mitr" at 400 and at 900 alike.
    return family;
}

} // namespace QuobiTokens

} // namespace nv
