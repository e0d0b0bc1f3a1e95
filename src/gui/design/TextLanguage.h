// Whose language a text's letters follow. The three differ only for a beta
// language, a country's suggestion or a regional code the registry lists
// apart from its base: the kit's product text and the mascot kit's own texts
// follow the interface language, the skin's type drawn directly follows the
// chosen language, and the scene pages follow the mascot's voice.
#pragma once

#include "gui/design/QuobiScript.h"

namespace nv {

enum class TextLanguage {
    chosen,    // the pick, else the automatic language; beta languages too
    interface, // the language the catalog texts render in; never a beta one
    mascot,    // the language the mascot's words are said in
};

// The script of one of them in an environment that holds all three
// (`script` the chosen language's, `interfaceScript`, `mascotScript`).
template <typename Environment>
QuobiScript scriptOf(const Environment& env, TextLanguage language)
{
    switch (language) {
    case TextLanguage::chosen: break;
    case TextLanguage::interface: return env.interfaceScript;
    case TextLanguage::mascot: return env.mascotScript;
    }
    return env.script;
}

} // namespace nv
