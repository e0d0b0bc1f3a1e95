/*
 * Reads the sound choices out of the preferences and supplies the text keys for their titles and
 * explanation.
 */
#include "core/scene/QuobiSoundSettings.h"

#include "core/base/Prefs.h"

namespace nv {

QuobiSoundSettings QuobiSoundSettings::read(const Prefs& prefs)
{
    QuobiSoundSettings s;
    s.effects = prefs.boolValue(QLatin1String(kEffectsKey)).value_or(true);
    const QString music = prefs.text(QLatin1String(kMusicKey)).value_or(QString());
    // The match is exact, so "short", "Off" or an empty text takes neither branch and leaves the
    // struct's default, short_.
    if (music == QLatin1String("off"))
        s.music = QuobiMusicMode::off;
    else if (music == QLatin1String("always"))
        s.music = QuobiMusicMode::always;
    return s;
}

QuobiWords QuobiSoundSettings::effectsTitle()
{
    return {QStringLiteral("settings.sounds"), {}};
}

QuobiWords QuobiSoundSettings::musicTitle()
{
    return {QStringLiteral("settings.music"), {}};
}

QuobiWords QuobiSoundSettings::musicText()
{
    return {QStringLiteral("settings.musicText"), {}};
}

} // namespace nv
