/*
 * Answers which script to draw in by mapping a language through the registry, unless the
 * process-wide widget flag is on, when one stored script answers for the chosen, interface and
 * mascot languages alike.
 */
#include "gui/design/QuobiScriptOfLanguage.h"

#include "core/l10n/NVLanguage.h"
#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiVoice.h"

namespace nv::QuobiScriptOfLanguage {

namespace {
struct State {
    bool widget = false;
    QuobiScript widgetScript = QuobiScript::latn;
};
State& state()
{
    static State s;
    return s;
}
} // namespace

QuobiScript current()
{
    if (state().widget)
        return state().widgetScript;
    return of(QuobiLocale::current());
}

QuobiScript ofInterface()
{
    if (state().widget)
        return state().widgetScript;
    return of(NVLanguage::current());
}

QuobiScript ofMascot()
{
    if (state().widget)
        return state().widgetScript;
    return of(QuobiVoice::language());
}

// Ignores the widget flag; a language without an entry passes an empty code, which becomes Latin.
QuobiScript of(const QString& language)
{
    const auto entry = QuobiLanguages::language(language);
    return quobiScriptOrLatin(entry ? entry->script : QString());
}

QuobiScript widgetScript()
{
    return state().widgetScript;
}

void setWidgetScript(QuobiScript script)
{
    state().widgetScript = script;
}

// The stored script survives switching, so it may be set before or after this.
void useWidgetScript(bool on)
{
    state().widget = on;
}

} // namespace nv::QuobiScriptOfLanguage
