// The user's sound choices: whether effect clips may play, and the mood
// music mode. Kept in the preferences under "nv.sound.effects" and
// "nv.sound.music".
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/QuobiSfx.h"

namespace nv {

class Prefs;

struct QuobiSoundSettings {
    bool effects = true;
    QuobiMusicMode music = QuobiMusicMode::short_;

    bool operator==(const QuobiSoundSettings&) const = default;

    static constexpr const char* kEffectsKey = "nv.sound.effects";
    static constexpr const char* kMusicKey = "nv.sound.music";

    // A stored boolean for effects, else on; "off" and "always" for music,
    // anything else (or nothing) short.
    static QuobiSoundSettings read(const Prefs& prefs);

    static QuobiWords effectsTitle();
    static QuobiWords musicTitle();
    static QuobiWords musicText();
};

} // namespace nv
