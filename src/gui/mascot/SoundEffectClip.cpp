/*
 * Plays one WAVE file through a QSoundEffect, with an animation that drives its volume for fades.
 * Both act on the same volume, so a direct change has to stop the fade first.
 */
#include "gui/mascot/SoundEffectClip.h"

#include "core/base/FileRead.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QVariantAnimation>

namespace nv {

std::unique_ptr<AudioClip> SoundEffectClip::open(const QString& path)
{
    // A regular file that starts like a WAVE file; the decoding itself
    // happens later, away from the GUI thread.
    const auto head = FileRead::readFrom(path, 0, 12);
    // Bytes 0 to 3 must be "RIFF" and 8 to 11 "WAVE"; the four between hold a size and are not
    // checked.
    if (!head || head.value().size() < 12 || !head.value().startsWith("RIFF") || head.value().mid(8, 4) != "WAVE")
        return nullptr;
    return std::unique_ptr<AudioClip>(new SoundEffectClip(path));
}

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
    // A clip that is still sounding starts again from its beginning.
    m_effect->stop();
    // Without any output the effect would only complain; silence is the answer.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    m_effect->play();
}

void SoundEffectClip::stop()
{
    // A fade left running would go on changing the volume of a silent clip.
    m_fade->stop();
    m_effect->stop();
}

bool SoundEffectClip::isPlaying() const
{
    return m_effect->isPlaying();
}

void SoundEffectClip::setVolume(double volume)
{
    // Otherwise the fade's next step would overwrite this volume.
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
    // Starts from the volume of this moment, so a fade that interrupts another does not jump.
    m_fade->setStartValue(double(m_effect->volume()));
    m_fade->setEndValue(volume);
    // At least one millisecond, so zero seconds still runs as an animation to the end value.
    m_fade->setDuration(std::max(1, int(seconds * 1000)));
    m_fade->start();
}

void SoundEffectClip::setLooping(bool looping)
{
    m_effect->setLoopCount(looping ? QSoundEffect::Infinite : 1);
}

} // namespace nv
