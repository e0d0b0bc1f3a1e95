// One sound file ready to play, as the sound player needs it: play from the
// start, stop, loop, and change the volume at once or over a while. The
// player takes clips from a factory, so tests hand it clips that record.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace nv {

class AudioClip {
public:
    virtual ~AudioClip() = default;

    // Plays from the beginning, restarting a clip that is still sounding.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // 0 to 1.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    virtual void fadeTo(double volume, double seconds) = 0;
    // Repeats without end until stopped.
    virtual void setLooping(bool looping) = 0;
};

// A clip for a file, or nothing when the file is missing or unreadable.
using AudioClipFactory = std::function<std::unique_ptr<AudioClip>(const QString& path)>;

} // namespace nv
