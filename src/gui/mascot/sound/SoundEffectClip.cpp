/*
 * Plays one local audio file through a QSoundEffect, with a QVariantAnimation writing the volume
 * during a fade. Both objects are children of the clip and go with it. A fade and a direct volume
 * change write the same value, so setVolume(), fadeTo() and stop() halt a running fade first.
 */
#include "gui/mascot/sound/SoundEffectClip.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QVariantAnimation>

namespace nv {

SoundEffectClip::SoundEffectClip(const QString& path)
    : m_effect(new QSoundEffect(this))
    , m_fade(new QVariantAnimation(this))
{
    m_effect->setSource(QUrl::fromLocalFile(path));
    QObject::connect(m_fade, &QVariantAnimation::valueChanged, m_effect,
                     [this](const QVariant& v) { m_effect->setVolume(float(v.toDouble())); });
}

void SoundEffectClip::play()
{
    // Stopping first makes a clip that is still sounding start again from its beginning.
    m_effect->stop();
    // Without any output the effect would only complain; silence is the answer.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    m_effect->play();
}

void SoundEffectClip::stop()
{
    m_fade->stop();
    m_effect->stop();
}

bool SoundEffectClip::isPlaying() const
{
    return m_effect->isPlaying();
}

void SoundEffectClip::setVolume(double volume)
{
    // A fade left running would overwrite this volume at its next step.
    m_fade->stop();
    m_effect->setVolume(float(volume));
}

double SoundEffectClip::volume() const
{
    return m_effect->volume();
}

void SoundEffectClip::fadeTo(double volume, double seconds)
{
    m_fade->stop();
    // The start is cast to double because the animation interpolates only between two values of
    // one type.
    m_fade->setStartValue(double(m_effect->volume()));
    m_fade->setEndValue(volume);
    // At least 1 ms: 0.25 s gives 250, while 0 s gives 1.
    m_fade->setDuration(std::max(1, int(seconds * 1000)));
    m_fade->start();
}

void SoundEffectClip::setLooping(bool looping)
{
    m_effect->setLoopCount(looping ? QSoundEffect::Infinite : 1);
}

} // namespace nv
