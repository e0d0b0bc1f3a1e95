#include "gui/design/QuobiScriptOfLanguage.h"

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
    return QuobiScript::latn;
}

QuobiScript widgetScript()
{
    return state().widgetScript;
}

void setWidgetScript(QuobiScript script)
{
    state().widgetScript = script;
}

void useWidgetScript(bool on)
{
    state().widget = on;
}

} // namespace nv::QuobiScriptOfLanguage
