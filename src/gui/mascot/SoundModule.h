// The sound module, loaded with the first clip asked for: Qt Multimedia and
// the audio libraries it brings weigh about 1.4 MiB, and a launch that plays
// nothing never maps them. Used on the GUI thread.
#pragma once

#include "gui/mascot/AudioClip.h"

#include <QStringList>

namespace nv::SoundModule {

// A clip for a readable WAVE file; nothing for any other path, or when the
// module cannot be loaded (then every sound is silent, and the log says why
// once).
std::unique_ptr<AudioClip> open(const QString& path);

// Where the module is looked for: beside the program (a build folder), then
// in the installed library folder.
QStringList candidates(const QString& programDir);

// Whether the module is loaded.
bool isLoaded();

// Tests load the module the build made, from where it lies.
void useFile(const QString& path);

} // namespace nv::SoundModule
