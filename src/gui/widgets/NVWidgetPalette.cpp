/*
 * Picks each colour of a widget drawing in one of two ways. The accented look returns early with
 * white at different opacities and takes no notice of appearance, scheme or contrast; otherwise
 * one light or dark colour set is chosen and its colours are resolved for that same scheme.
 */
#include "gui/widgets/NVWidgetPalette.h"

#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTokens.h"

namespace nv {

namespace {

QColor white(double opacity)
{
    QColor c(Qt::white);
    c.setAlphaF(float(opacity));
    return c;
}

} // namespace

NVWidgetPalette NVWidgetPalette::resolve(std::optional<NVWidgetSnapshot::Appearance> appearance, bool schemeDark,
                                         bool increasedContrast, NVWidgetLook look)
{
    NVWidgetPalette p;
    if (look == NVWidgetLook::accented) {
        // The dark flag keeps its default of true on this path.
        p.accented = true;
        p.surface = white(0.06);
        p.text = p.time = p.money = p.moneyHi = p.buttonText = p.accent = p.accentInk = white(1);
        p.text2 = white(0.86);
        p.text3 = white(0.76);
        p.hairline = p.track = white(0.22);
        p.control = p.hatch = white(0.6);
        p.meterGone = white(0.45);
        p.buttonBg = white(0.14);
        return p;
    }
    using A = NVWidgetSnapshot::Appearance;
    // An empty appearance equals neither value, so it falls to dark even when the desktop's scheme
    // is light.
    const bool light = appearance == A::light || (appearance == A::system && !schemeDark);
    const QuobiColors& set = light ? QuobiColors::freeLight : QuobiColors::freeDark;
    const Scheme scheme = light ? Scheme::light : Scheme::dark;
    p.dark = !light;
    const auto c = [&](const Color& color) { return color.resolve(scheme); };
    const QColor ink = c(set.ink);
    const bool more = increasedContrast;
    p.surface = c(set.surface);
    p.text = p.time = ink;
    // With more contrast the two quieter text tones become full ink, and the lines below do the
    // same, so those differences in tone disappear.
    p.text2 = p.text3 = more ? ink : c(set.ink2);
    p.money = c(set.goldInk);
    p.moneyHi = QuobiTokens::Palette::gold.resolve(scheme);
    p.hairline = p.control = p.hatch = more ? ink : c(set.line);
    p.meterGone = more ? c(set.ink2) : c(set.track);
    p.buttonBg = p.accent = c(set.accent);
    p.buttonText = c(set.onAccent);
    p.accentInk = c(set.accentInk);
    p.track = c(set.track);
    return p;
}

} // namespace nv
