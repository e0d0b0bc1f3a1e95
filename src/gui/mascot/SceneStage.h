// The live state of a mascot scene. The Today scene view gives it the day's
// layout, asks it for the placement, hands it every touch and sky tap and,
// now and then, an idle moment; the stage turns them into timed cues through
// its reactor and carries them out on the state it publishes (reactions,
// poses, drags, leaving actors, particles, the speech line, the memory card).
// Every delayed action carries the generation it was scheduled in, so a new
// mood or appearance silently drops everything still pending from the old.
//
// Time, delays and every random draw come through `Timing`, so tests drive
// them; sounds go to a sound player, found secrets to a hook. GUI thread only.
#pragma once

#include "core/scene/QuobiSfx.h"
#include "core/scene/SceneLayout.h"
#include "core/scene/SceneReactor.h"
#include "gui/mascot/SceneMotion.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QSizeF>

#include <functional>
#include <optional>

namespace nv {

class QuobiSoundPlayer;

class SceneStage : public QObject {
    Q_OBJECT
public:
    struct Timing {
        // Seconds on a steady clock.
        std::function<double()> now;
        // Runs `action` after `seconds` unless `context` is gone by then.
        std::function<void(double seconds, QObject* context, std::function<void()> action)> later;
        // The reactor's choices: given n, a number below n.
        SceneReactor::Random pick;
        // A uniform number in [0, 1), for the spread of particles.
        std::function<double()> uniform;
    };
    struct Hooks {
        // The application's player when null.
        QuobiSoundPlayer* sound = nullptr;
        // A found hidden interaction; the mascot's memory when none.
        std::function<void(SecretID, bool walletRuns)> secret;
    };

    struct Reaction {
        ReactionMotion motion = ReactionMotion::press;
        double start = 0;
    };
    struct Leaving {
        QPointF from, to;
        SceneTween tween;
    };
    struct Release {
        SceneTransform from;
        double start = 0;
    };
    struct LiveParticle {
        quint64 id = 0;
        FXParticle particle;
        QPointF origin;
        double start = 0;
    };
    struct Line {
        QuobiWords text;
        BubbleTone tone = BubbleTone::plain;
        double start = 0;
    };
    struct Touch {
        double start = 0;
        bool dragging = false;
        bool longFired = false;
        bool warned = false;
    };

    static constexpr double kLongPress = 0.55;
    static constexpr double kDragSlop = 8;
    static constexpr double kEntranceLag = 0.45;
    static const QList<double>& fixedTapPoint();

    // The steady clock, real timers and the system's random numbers wherever `timing` leaves a gap.
    static Timing withDefaults(Timing timing);
    // What a stage made without a timing of its own runs on (every window's
    // scene, sheet and peek); empty: the steady clock and real delays.
    static void setDefaultTiming(Timing timing);

    explicit SceneStage(QObject* parent = nullptr);
    SceneStage(Timing timing, Hooks hooks, QObject* parent = nullptr);

    void show(const SceneLayout& layout, bool firstLoad);
    // Cached while the mood, the appearance and the size stay.
    std::optional<ScenePlacement::Result> placement(const SceneLayout& layout, QSizeF size);
    // A reaction, a particle or a transition is under way.
    bool animating() const;

    // Translations in scene units; the first call as the finger goes down, with (0, 0).
    void fingerChanged(const QString& id, QPointF translation);
    void fingerEnded(const QString& id, QPointF translation);
    void tapSky(QPointF point);
    void idle();
    void burst(const SceneEffect& effect, QPointF at);
    // A small toy's cue list (a page's sky, the peeking mascot, the couple),
    // played at once; its effects start from `origin`, in the page's points.
    void playCues(const QList<SceneCue>& cues, QPointF origin);

    void setReduceMotion(bool on) { m_reduceMotion = on; }
    bool reduceMotion() const { return m_reduceMotion; }
    void setWalletRuns(bool on) { m_walletRuns = on; }
    void setPlace(QuobiSoundPlace place) { m_place = place; }

    double now() const { return m_timing.now(); }
    // The clock and the delays, filled in where the caller left them out.
    const Timing& timing() const { return m_timing; }
    // Seconds since the current mood began.
    double sceneTime() const { return now() - m_born; }

    const std::optional<SceneLayout>& layout() const { return m_layout; }
    const QHash<QString, SceneTween>& appeared() const { return m_appeared; }
    const QHash<QString, Reaction>& reactions() const { return m_reactions; }
    const QHash<QString, QString>& poses() const { return m_poses; }
    // The drag transform now, a releasing spring included.
    SceneTransform drag(const QString& id) const;
    QPointF leaving(const QString& id) const;
    const QSet<QString>& hidden() const { return m_hidden; }
    // The owner's creep steps now, part-way through a step while it moves.
    double creep() const;
    int creepStep() const { return m_creep; }
    const QList<LiveParticle>& particles() const { return m_particles; }
    const std::optional<Line>& line() const { return m_line; }
    // The line that timed out last and when, while it fades away.
    const std::optional<std::pair<Line, double>>& lineLeaving() const { return m_lineLeaving; }
    static constexpr double kLineIn = 0.3, kLineOut = 0.25;
    bool memory() const { return m_memory; }
    // 0 to 1: how far the memory card has come in (or gone out).
    double memoryShown() const;
    quint64 generation() const { return m_generation; }
    const SceneReactor& reactor() const { return m_reactor; }
    const std::optional<ScenePlacement::Result>& placed() const { return m_placed; }
    // A head point in scene units, from the last placement.
    std::optional<QPointF> head(const QString& id, const std::optional<QList<double>>& at) const;

    static SceneTween entrance(SceneEntrance entrance, bool reduceMotion, double start);

Q_SIGNALS:
    void changed();

private:
    void run(const QList<TimedCue>& cues);
    void apply(const SceneCue& cue);
    void later(double seconds, quint64 generation, std::function<void()> action);
    void add(const QList<FXParticle>& particles, QPointF origin);
    void firstTouch();
    void play(QuobiSfx sfx);
    QuobiSoundPlayer& sound() const;

    Timing m_timing;
    Hooks m_hooks;
    std::optional<SceneLayout> m_layout;
    QHash<QString, SceneTween> m_appeared;
    QHash<QString, Reaction> m_reactions;
    QHash<QString, QString> m_poses;
    QHash<QString, SceneTransform> m_drags;
    QHash<QString, Release> m_releases;
    QHash<QString, Leaving> m_leaving;
    QSet<QString> m_hidden;
    int m_creep = 0;
    SceneTween m_creepTween;
    double m_creepFrom = 0;
    QList<LiveParticle> m_particles;
    std::optional<Line> m_line;
    std::optional<std::pair<Line, double>> m_lineLeaving;
    bool m_memory = false;
    SceneTween m_memoryTween;

    SceneReactor m_reactor{SceneMood::free};
    bool m_reduceMotion = false;
    bool m_walletRuns = false;
    QuobiSoundPlace m_place = QuobiSoundPlace::today;
    double m_born = 0;
    quint64 m_generation = 0;
    quint64 m_lineToken = 0;
    quint64 m_memoryToken = 0;
    quint64 m_particleId = 0;
    QHash<QString, Touch> m_touches;
    std::optional<ScenePlacement::Result> m_placed;
};

} // namespace nv
