// The sound module's entry: Qt loads it as a plugin and hands the
// application its clip source.
#pragma once

#include "gui/mascot/AudioClipSource.h"

#include <QObject>

namespace nv {

class SoundEffectClips : public QObject, public AudioClipSource {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NV_AUDIO_CLIP_SOURCE_IID)
    Q_INTERFACES(nv::AudioClipSource)

public:
    std::unique_ptr<AudioClip> open(const QString& path) override;
};

} // namespace nv
