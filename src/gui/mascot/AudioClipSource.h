// What the sound module gives the application: clips for WAVE files. The
// module holds Qt Multimedia and the audio libraries, so a launch that plays
// nothing never loads them.
#pragma once

#include "gui/mascot/AudioClip.h"

#include <QtPlugin>

namespace nv {

class AudioClipSource {
public:
    virtual ~AudioClipSource() = default;
    // A clip for a file the caller has found to be a WAVE file.
    virtual std::unique_ptr<AudioClip> open(const QString& path) = 0;
};

} // namespace nv

#define NV_AUDIO_CLIP_SOURCE_IID "app.norvale.AudioClipSource/1"
Q_DECLARE_INTERFACE(nv::AudioClipSource, NV_AUDIO_CLIP_SOURCE_IID)
