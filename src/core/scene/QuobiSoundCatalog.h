// The sounds catalogue (SoundsV3/sounds.json) and the mood loops' file
// names. The catalogue gives each scene mood the seconds its loop plays in
// short mode; a mood it lacks plays for the player's default.
#pragma once

#include "core/scene/SceneInputs.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace nv::QuobiSoundCatalog {

// Mood name to seconds. Never fails: what cannot be read gives an empty map,
// an unusable entry is skipped, and a later entry of a name replaces an earlier.
QMap<QString, double> shortSeconds(const QByteArray& json);

} // namespace nv::QuobiSoundCatalog

namespace nv::QuobiMusicLoop {

// "mood_" + the mood's name + ".wav", in the sounds folder.
QString file(SceneMood mood);

} // namespace nv::QuobiMusicLoop
