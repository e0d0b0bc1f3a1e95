// The decision maker behind the Today scene's touches: a tap, a long press,
// the end of a drag or an idle moment becomes a list of timed cues (motions,
// sounds, poses, particles, lines, secrets, stage changes), and repeated
// touches escalate. It draws, times and plays nothing; the stage plays the
// cues. Every random choice goes through the one injected function.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/QuobiSfx.h"
#include "core/scene/SceneInputs.h"
#include "core/scene/SceneReactions.h"
#include "core/scene/SceneVocabulary.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

struct SceneCue {
    enum class Kind { motion, sound, pose, effect, flyHeart, haptic, line, secret, shoo, fling, springBack, gone, creep, memory };
    Kind kind = Kind::sound;
    QString actor;  // and flyHeart's `from`
    QString to;     // flyHeart
    ReactionMotion motion = ReactionMotion::press;
    QuobiSfx sound = QuobiSfx::tap;
    QString image;
    double seconds = 0;
    SceneEffect effect;
    SceneHaptic haptic = SceneHaptic::light;
    QuobiWords words;
    BubbleTone tone = BubbleTone::plain;
    SecretID secret = SecretID::tickle;
    double dx = 0, dy = 0;
    bool hide = false; // gone: true hides, false brings back
    int step = 0;

    static SceneCue motionOf(const QString& actor, ReactionMotion motion);
    static SceneCue soundOf(QuobiSfx sfx);
    static SceneCue poseOf(const QString& actor, const QString& image, double seconds);
    static SceneCue effectOf(const SceneEffect& effect);
    static SceneCue flyHeartOf(const QString& from, const QString& to);
    static SceneCue hapticOf(SceneHaptic haptic);
    static SceneCue lineOf(const QuobiWords& words, BubbleTone tone, double seconds);
    static SceneCue secretOf(SecretID secret);
    static SceneCue shooOf(const QString& actor);
    static SceneCue flingOf(const QString& actor, double dx, double dy);
    static SceneCue springBackOf(const QString& actor);
    static SceneCue goneOf(const QString& actor, bool hide);
    static SceneCue creepOf(int step);
    static SceneCue memoryOf(double seconds);

    bool operator==(const SceneCue&) const = default;
};

struct TimedCue {
    double delay = 0;
    SceneCue cue;
    bool operator==(const TimedCue&) const = default;
};

class SceneReactor {
public:
    // Given n, a number in 0 to n - 1.
    using Random = std::function<int(int n)>;
    struct Return {
        double at = 0;
        QStringList actors;
        bool operator==(const Return&) const = default;
    };

    static constexpr double kShooReturn = 9.5;
    static constexpr double kCardsReturn = 4.6;

    // Without `random`, a uniform draw from the system's generator.
    explicit SceneReactor(SceneMood mood, double start = 0, Random random = {});

    QList<TimedCue> tap(const std::optional<QString>& id, double t, const QList<double>& point);
    QList<TimedCue> longPress(const QString& id, double t);
    QList<TimedCue> dragEnded(const QString& id, double dx, double dy, double t, int side);
    QList<TimedCue> idle(double t);
    bool canDrag(const QString& id) const;
    bool hasLongPress(const QString& id) const;
    // Brings back the actors whose return time has come.
    void advance(double t);

    SceneMood mood() const { return m_mood; }
    const QSet<QString>& gone() const { return m_gone; }
    int creepStep() const { return m_creepStep; }
    const QList<Return>& returns() const { return m_returns; }
    double born() const { return m_born; }

private:
    int count(const QString& id, double window, double t);
    void reset(const QString& id) { m_taps[id].clear(); }
    int pick(int n);
    QuobiWords pickLine(std::initializer_list<const char*> keys);
    QList<TimedCue> flinch(std::initializer_list<const char*> lines, BubbleTone tone);

    SceneMood m_mood;
    QSet<QString> m_gone;
    int m_creepStep = 0;
    QHash<QString, QList<double>> m_taps;
    QList<Return> m_returns;
    double m_born;
    Random m_pick;
};

} // namespace nv
