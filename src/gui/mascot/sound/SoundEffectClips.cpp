/*
 * Opens each path as a new SoundEffectClip that the caller owns.
 */
#include "gui/mascot/sound/SoundEffectClips.h"

#include "gui/mascot/sound/SoundEffectClip.h"

namespace nv {

std::unique_ptr<AudioClip> SoundEffectClips::open(const QString& path)
{
    return std::make_unique<SoundEffectClip>(path);
}

} // namespace nv
