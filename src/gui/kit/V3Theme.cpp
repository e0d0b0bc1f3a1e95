/*
 * v3Theme() marks the top widget of a screen with two dynamic properties and puts the colours into
 * its scope; v3Lang() later climbs from a widget through its parents to the nearest mark.
 * v3Setting() joins the script of that language with the text size of the widget's environment.
 */
#include "gui/kit/V3Theme.h"

#include "core/kit/V3Language.h"
#include "gui/kit/NVScope.h"

#include <QWidget>

namespace nv {

namespace {
const char* const kTheme = "v3Theme";
const char* const kLang = "v3Lang";
} // namespace

void v3Theme(QWidget* top, QuobiWorld world, std::optional<QuobiMode> mode, std::optional<QString> lang)
{
    // Starts from the scope's present values, so those not set here are kept.
    NVScopeValues values = NVScope::on(top).values();
    values.world = world;
    values.dark = mode ? std::optional<bool>(*mode == QuobiMode::dark) : std::nullopt;
    top->setProperty(kTheme, true);
    // An invalid QVariant removes the property, so theming again without a language drops the
    // earlier one.
    top->setProperty(kLang, lang ? QVariant(*lang) : QVariant());
    NVScope::on(top).set(values);
    NVScope::reapply(top);
}

QString v3Lang(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (!w->property(kTheme).toBool())
            continue;
        const QVariant lang = w->property(kLang);
        // The nearest theme ends the search even when it names no language; one further out is not
        // consulted.
        return lang.isValid() ? lang.toString() : V3Language::resolveNow();
    }
    return V3Language::defaultLang();
}

QuobiScript v3Script(const QString& lang)
{
    return V3Language::base(lang) == u"hi" ? QuobiScript::deva : QuobiScript::latn;
}

TypeSetting v3Setting(const QuobiTextStyle& style, const QWidget* widget)
{
    return style.macSetting(NVViewEnv::of(widget).textSize, v3Script(v3Lang(widget)));
}

} // namespace nv
