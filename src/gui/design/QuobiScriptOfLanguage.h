// The script that text is drawn in: the one of the language it follows
// (chosen, interface or the mascot's), or, in the widget program, the script
// its entry view sets.
#pragma once

#include "gui/design/QuobiScript.h"

namespace nv::QuobiScriptOfLanguage {

// The registry script of the chosen language; Latin when the language has
// no entry or an unknown script code.
QuobiScript current();
// The registry script of the interface language the catalog texts render in
// (never a beta one); the mascot kit's texts are set in it.
QuobiScript ofInterface();
// The registry script of the language the mascot's words are said in.
QuobiScript ofMascot();
// The registry script of a language by its code; Latin the same way.
QuobiScript of(const QString& language);

// The widget program draws in this script instead; Latin at start.
QuobiScript widgetScript();
void setWidgetScript(QuobiScript script);
// True in the widget program, where every language's script is `widgetScript()`.
void useWidgetScript(bool on);

} // namespace nv::QuobiScriptOfLanguage
