// An audio clip played through Qt Multimedia's sound effect, which decodes
// the file off the GUI thread. Without an audio device it stays silent.
#pragma once

#include "gui/mascot/AudioClip.h"

#include <QObject>

class QSoundEffect;
class QVariantAnimation;

namespace nv {

class SoundEffectClip : public QObject, public AudioClip {
public:
    explicit SoundEffectClip(const QString& path);

    void play() override;
    void stop() override;
    bool isPlaying() const override;
    void setVolume(double volume) override;
    double volume() const override;
    void fadeTo(double volume, double seconds) override;
    void setLooping(bool looping) override;

private:
    QSoundEffect* m_effect;
    QVariantAnimation* m_fade;
};

} // namespace nv
