// A sound player whose clips only write down what they were asked to play.
#pragma once

#include "gui/mascot/QuobiSoundPlayer.h"

#include <QFileInfo>
#include <QStringList>

#include <memory>

namespace nv::test {

// Builds a real sound player over silent clips that append the effects they are told to start to
// one shared list. The factory lambda captures this and gives the clips a pointer to that list, so
// the struct must stay at its address while the player lives. The list is declared first and so
// outlives the player.
struct SceneSounds {
    QStringList played;
    std::unique_ptr<QuobiSoundPlayer> player;

    SceneSounds()
    {
        player = std::make_unique<QuobiSoundPlayer>(
            nullptr, QStringLiteral("/nonexistent"),
            [this](const QString& path) -> std::unique_ptr<AudioClip> {
                return std::make_unique<Clip>(QFileInfo(path).completeBaseName(), &played);
            },
            true);
    }

private:
    class Clip : public AudioClip {
    public:
        Clip(QString name, QStringList* log) : m_name(std::move(name)), m_log(log) {}
        void play() override
        {
            // Files without the sfx_ prefix go unrecorded; sfx_pop is logged as pop.
            if (m_name.startsWith(QLatin1String("sfx_")))
                m_log->append(m_name.mid(4));
        }
        void stop() override {}
        bool isPlaying() const override { return false; }
        void setVolume(double) override {}
        double volume() const override { return 1; }
        void fadeTo(double, double) override {}
        void setLooping(bool) override {}

    private:
        QString m_name;
        QStringList* m_log;
    };
};

} // namespace nv::test
