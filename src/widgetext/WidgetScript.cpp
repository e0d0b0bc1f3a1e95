/*
 * Chooses a widget's language, maps it to a writing system and sets that for the whole program;
 * the desktop calls language() and then use(), before it builds any widget.
 */
#include "widgetext/WidgetScript.h"

#include "core/widgets/NVWidgetFallbackText.h"
#include "gui/design/QuobiScriptOfLanguage.h"

namespace nv::WidgetScript {

QString language(const std::optional<NVWidgetSnapshot>& snapshot, const QStringList& preferred)
{
    if (snapshot && snapshot->improvement)
        return snapshot->improvement->words.language;
    return NVWidgetFallbackText::language(preferred);
}

QuobiScript of(const QString& language)
{
    return language == QLatin1String("hi") ? QuobiScript::deva : QuobiScript::latn;
}

void use(const QString& language)
{
    QuobiScriptOfLanguage::setWidgetScript(of(language));
}

} // namespace nv::WidgetScript
