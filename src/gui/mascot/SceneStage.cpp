/*
 * Runs one mascot scene: it turns touches and idle moments into timed cues and keeps the state a
 * painter reads back. Touch handlers ask the reactor for cues, run() applies them now or later,
 * and apply() changes the tables of reactions, poses, drags, particles and lines. Getters such as
 * drag(), creep() and memoryShown() work out the current value from a stored start time and the
 * clock, so no per-frame state is written. show() starts a new scene and raises the generation,
 * which cancels timers still waiting from the old one. placement() has to run before effects can
 * find an actor's head.
 */
#include "gui/mascot/SceneStage.h"

#include "core/scene/QuobiMemory.h"

#include "core/scene/StoryPlace.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/ScenePictures.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

using K = SceneCue::Kind;

// Stages copy from this when they are constructed, so a change made through setDefaultTiming()
// does not reach stages that exist already.
SceneStage::Timing& fallback()
{
    static SceneStage::Timing timing;
    return timing;
}

// Fills gaps in order: the caller's function, then the shared default, then a built-in one. `pick`
// has no built-in here and can stay empty; it is handed to the reactor as it is.
SceneStage::Timing filled(SceneStage::Timing t)
{
    const SceneStage::Timing& f = fallback();
    if (!t.now)
        t.now = f.now;
    if (!t.later)
        t.later = f.later;
    if (!t.pick)
        t.pick = f.pick;
    if (!t.uniform)
        t.uniform = f.uniform;
    if (!t.now)
        t.now = [] {
            static QElapsedTimer clock = [] {
                QElapsedTimer c;
                c.start();
                return c;
            }();
            return double(clock.nsecsElapsed()) / 1e9;
        };
    if (!t.later)
        t.later = [](double seconds, QObject* context, std::function<void()> action) {
            // Rounded up to whole milliseconds, so 0.0501 s waits 51 ms. With `context` given, Qt
            // drops the call if that object is destroyed first.
            QTimer::singleShot(std::chrono::milliseconds(qint64(std::ceil(seconds * 1000))), context, std::move(action));
        };
    if (!t.uniform)
        t.uniform = [] { return QRandomGenerator::global()->generateDouble(); };
    return t;
}

const QStringList& moodPictures(SceneMood mood)
{
    static const QHash<SceneMood, QStringList> pictures{
        {SceneMood::free, {"quobi_08_flying_free", "quobi_06_lovestruck", "girl_05_blowing_kiss", "girl_06_laughing",
                           "quobi_19_victory_dance"}},
        {SceneMood::watching, {"quobi_04_scared", "quobi_19_victory_dance"}},
        {SceneMood::creeping, {"quobi_04_scared", "quobi_19_victory_dance"}},
        {SceneMood::chase, {"quobi_27_ducking_dodge", "quobi_19_victory_dance"}},
        {SceneMood::caged, {"owner_08_angry_red", "girl_04_worried_at_window", "bg_12_home_branch_day"}},
        {SceneMood::hooked, {"quobi_14_in_cage_sad"}},
        {SceneMood::focus, {"quobi_04_scared"}},
    };
    // The iterator is dereferenced without a check, so a mood needs its row in the table above
    // before it can be shown.
    return *pictures.find(mood);
}

QString effectPicture(FXKind kind)
{
    static const QHash<FXKind, QString> pictures{
        {FXKind::heart, "fx_01_heart_pink"},      {FXKind::heart2, "fx_02_heart_red"},
        {FXKind::broken, "fx_03_heart_broken"},   {FXKind::note, "fx_04_music_note"},
        {FXKind::notes, "fx_05_music_notes_double"}, {FXKind::sparkle, "fx_06_sparkle"},
        {FXKind::sparkles, "fx_07_sparkles_cluster"}, {FXKind::sweat, "fx_08_sweat_drop"},
        {FXKind::tear, "fx_09_tear_drop"},        {FXKind::zzz, "fx_10_zzz"},
        {FXKind::anger, "fx_11_anger_mark"},      {FXKind::confetti, "fx_13_confetti"},
        {FXKind::firework, "fx_14_firework"},     {FXKind::dust, "fx_16_dust_puff"},
        {FXKind::arcs, "fx_17_motion_arcs"},      {FXKind::star, "fx_18_gold_starburst"},
    };
    // A kind without a row gives an empty name.
    return pictures.value(kind);
}

} // namespace

void SceneStage::setDefaultTiming(Timing timing)
{
    fallback() = std::move(timing);
}

SceneStage::Timing SceneStage::withDefaults(Timing timing)
{
    return filled(std::move(timing));
}

const QList<double>& SceneStage::fixedTapPoint()
{
    static const QList<double> point{195, 220};
    return point;
}

SceneTween SceneStage::entrance(SceneEntrance e, bool reduceMotion, double start)
{
    // Reduced motion changes the length alone; the curve stays the same.
    const StoryMoves::Entrance r = StoryMoves::entrance(e);
    return {start, reduceMotion ? r.reducedDuration : r.duration, SceneCurves::bezier(r.x1, r.y1, r.x2, r.y2)};
}

SceneStage::SceneStage(QObject* parent)
    : SceneStage(Timing{}, Hooks{}, parent)
{
}

SceneStage::SceneStage(Timing timing, Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_timing(filled(std::move(timing)))
    , m_hooks(std::move(hooks))
    , m_reactor(SceneMood::free, 0, m_timing.pick)
{
    // show() takes this time again whenever it makes a new reactor, which likewise starts from 0.
    m_born = now();
}

QuobiSoundPlayer& SceneStage::sound() const
{
    return m_hooks.sound ? *m_hooks.sound : QuobiSoundPlayer::shared();
}

void SceneStage::play(QuobiSfx sfx)
{
    sound().play(sfx, m_place, 1.0);
}

void SceneStage::later(double seconds, quint64 generation, std::function<void()> action)
{
    // Two guards: the pointer covers a stage destroyed before the action runs, even if a supplied
    // timing function ignores its context, and the generation drops actions that belong to a scene
    // since replaced.
    QPointer<SceneStage> self(this);
    m_timing.later(std::max(seconds, 0.0), this, [self, generation, action = std::move(action)] {
        if (self && self->m_generation == generation)
            action();
    });
}

void SceneStage::run(const QList<TimedCue>& cues)
{
    // Cues without a delay take effect before run() returns, in list order. The others carry the
    // present generation, so a new scene discards them.
    for (const TimedCue& c : cues) {
        if (c.delay <= 0)
            apply(c.cue);
        else
            later(c.delay, m_generation, [this, cue = c.cue] { apply(cue); });
    }
}

void SceneStage::playCues(const QList<SceneCue>& cues, QPointF origin)
{
    firstTouch();
    for (const SceneCue& c : cues) {
        // Effects start at the caller's `origin` here, whatever actor or point they name; going
        // through apply() would look that place up and could draw nothing.
        if (c.kind == SceneCue::Kind::effect)
            burst(c.effect, origin);
        else
            apply(c);
    }
    Q_EMIT changed();
}

void SceneStage::show(const SceneLayout& layout, bool firstLoad)
{
    // The same mood in the same light or dark look only swaps the layout: reactions, drags,
    // particles and pending timers carry on. Anything else falls through to a full restart.
    if (m_layout && m_layout->mood == layout.mood && m_layout->dark == layout.dark) {
        m_layout = layout;
        Q_EMIT changed();
        return;
    }
    // Raised before the entrances below are scheduled, so they carry the new number while the old
    // scene's timers no longer match.
    ++m_generation;
    m_layout = layout;
    m_reactor = SceneReactor(layout.mood, 0, m_timing.pick);
    m_born = now();
    m_appeared.clear();
    m_reactions.clear();
    m_poses.clear();
    m_drags.clear();
    m_releases.clear();
    m_leaving.clear();
    m_hidden.clear();
    m_creep = 0;
    m_creepTween = {};
    m_particles.clear();
    m_line.reset();
    m_lineLeaving.reset();
    m_memory = false;
    m_memoryTween = {};
    m_touches.clear();

    QStringList warm = moodPictures(layout.mood);
    for (const SceneActor& a : layout.actors)
        warm.append(a.image);
    ScenePictures::warm(warm);

    // An actor has no entry in m_appeared until its timer runs. With a delay of 0.2 it enters
    // after 0.2 s on first load, and after 0.2 s plus kEntranceLag on a change of scene.
    for (const SceneActor& a : layout.actors)
        later(a.delay + (firstLoad ? 0 : kEntranceLag), m_generation, [this, id = a.id, e = a.entrance] {
            m_appeared.insert(id, entrance(e, m_reduceMotion, now()));
            Q_EMIT changed();
        });
    Q_EMIT changed();
}

std::optional<ScenePlacement::Result> SceneStage::placement(const SceneLayout& layout, QSizeF size)
{
    // Kept between calls for the same mood, look and size. head() also reads this result, and
    // returns no point until there is one.
    if (m_placed && m_placed->mood == SceneMoods::rawValue(layout.mood) && m_placed->dark == layout.dark &&
        m_placed->size == size)
        return m_placed;
    m_placed = layout.placement(size.width(), size.height(), {});
    return m_placed;
}

bool SceneStage::animating() const
{
    // Reactions and particles count until their timers remove them, which includes particles still
    // waiting out their delay. A finger merely holding an actor does not count; fingerChanged()
    // signals those moves itself.
    if (!m_reactions.isEmpty() || !m_particles.isEmpty())
        return true;
    const double t = now();
    const auto anyRunning = [t](const auto& table, auto tween) {
        return std::any_of(table.begin(), table.end(), [&](const auto& v) { return tween(v).running(t); });
    };
    if (anyRunning(m_appeared, [](const SceneTween& w) { return w; }) ||
        anyRunning(m_leaving, [](const Leaving& l) { return l.tween; }))
        return true;
    const double settle = SceneSpring{}.settle();
    for (const Release& r : m_releases)
        if (t < r.start + settle)
            return true;
    return m_creepTween.running(t) || m_memoryTween.running(t) || (m_line && t < m_line->start + kLineIn) ||
           (m_lineLeaving && t < m_lineLeaving->second + kLineOut);
}

SceneTransform SceneStage::drag(const QString& id) const
{
    // A held drag wins over a spring back. Once the finger has let go, the offset is the released
    // one times the spring's value: 40 points at 0.5 leaves 20. After the settle time it is
    // exactly zero.
    if (auto it = m_drags.constFind(id); it != m_drags.cend())
        return *it;
    auto it = m_releases.constFind(id);
    const SceneSpring spring;
    if (it == m_releases.cend() || now() - it->start >= spring.settle())
        return {};
    const double s = spring.at(now() - it->start);
    SceneTransform t;
    t.dx = it->from.dx * s;
    t.dy = it->from.dy * s;
    t.rotation = it->from.rotation * s;
    return t;
}

QPointF SceneStage::leaving(const QString& id) const
{
    auto it = m_leaving.constFind(id);
    if (it == m_leaving.cend())
        return {};
    const double p = it->tween.progress(now());
    // From x = 20 to x = 420, a progress of 0.5 gives 220. The entry outlives its tween, staying
    // until the actor is brought back or a new scene clears the table.
    return it->from + (it->to - it->from) * p;
}

double SceneStage::creep() const
{
    return m_creepFrom + (m_creep - m_creepFrom) * m_creepTween.progress(now());
}

double SceneStage::memoryShown() const
{
    // A tween of no length counts as finished, so a stage that has shown no card reads 0. Hiding
    // runs the same progress backwards: 0.25 into it the card is still 0.75 shown.
    const double p = m_memoryTween.duration > 0 ? m_memoryTween.progress(now()) : 1;
    return m_memory ? p : 1 - p;
}

std::optional<QPointF> SceneStage::head(const QString& id, const std::optional<QList<double>>& at) const
{
    // k divides below, so it must be above zero; written this way the test turns away NaN too.
    if (!m_placed || !(m_placed->k > 0))
        return std::nullopt;
    const ScenePlacement::Actor* placed = m_placed->actor(id);
    if (!placed)
        return std::nullopt;
    // The caller's fractions come first, then the current layout's, then those kept with the
    // placement.
    QList<double> f;
    if (at)
        f = *at;
    else if (const SceneActor* a = m_layout ? m_layout->actor(id) : nullptr)
        f = a->head;
    else
        f = placed->head;
    // Fewer than two fractions name no point.
    if (f.size() < 2)
        return std::nullopt;
    // From painted units back to scene points: left 100, width 80, fraction 0.5 and k = 2 give
    // (100 + 40) / 2 = 70.
    const QRectF r = placed->rect;
    return QPointF((r.left() + r.width() * f[0]) / m_placed->k, (r.top() + r.height() * f[1]) / m_placed->k);
}

void SceneStage::firstTouch()
{
    if (!sound().touched())
        sound().setTouched();
}

void SceneStage::fingerChanged(const QString& id, QPointF translation)
{
    firstTouch();
    // The first call for an id is the press itself: it records the touch, plays the press motion
    // and returns, so dragging can begin with the second call at the earliest.
    auto it = m_touches.find(id);
    if (it == m_touches.end()) {
        m_touches.insert(id, {now(), false, false, false});
        run({{0, SceneCue::motionOf(id, ReactionMotion::press)}});
        if (m_reactor.hasLongPress(id))
            later(kLongPress, m_generation, [this, id] {
                // Looked up afresh because the touch may have ended meanwhile. A drag already
                // begun, or a long press already answered, stops it here.
                auto touch = m_touches.find(id);
                if (touch == m_touches.end() || touch->dragging || touch->longFired)
                    return;
                touch->longFired = true;
                run(m_reactor.longPress(id, sceneTime()));
            });
        return;
    }
    Touch& touch = *it;
    const double w = translation.x(), h = translation.y();
    if (!touch.dragging) {
        // The finger must go further than kDragSlop from where it pressed, and a long press that
        // has fired rules out dragging for the rest of the touch. Once dragging, these tests are
        // skipped, so coming back near the start does not end it.
        if (!(std::hypot(w, h) > kDragSlop) || touch.longFired || !m_reactor.canDrag(id))
            return;
        touch.dragging = true;
    }
    const SceneActor* actor = m_layout ? m_layout->actor(id) : nullptr;
    if (!actor)
        return;
    SceneTransform t;
    if (id == QLatin1String("owner")) {
        // `forward` is positive towards the actor's own side. With side -1, w = -40 gives forward
        // 40: it follows fully and, being past 34, plays the sound once for this touch. w = 40
        // gives forward -40, so it moves just 10 and tilts 0.5.
        const double forward = actor->side * w;
        t.dx = forward > 0 ? w : 0.25 * w;
        t.dy = 0.15 * h;
        t.rotation = 0.05 * t.dx;
        if (!touch.warned && forward > 34) {
            touch.warned = true;
            play(QuobiSfx::hmm);
        }
    } else {
        t.dx = w;
        t.dy = h;
        t.rotation = 0.08 * w;
    }
    // Ends an earlier spring back, which would otherwise still count in animating() while the
    // actor is held.
    m_releases.remove(id);
    m_drags.insert(id, t);
    Q_EMIT changed();
}

void SceneStage::fingerEnded(const QString& id, QPointF translation)
{
    auto it = m_touches.find(id);
    if (it == m_touches.end())
        return;
    // Copied because erasing the entry invalidates the iterator, and the flags are needed below.
    const Touch touch = *it;
    m_touches.erase(it);
    const double t = sceneTime();
    if (touch.dragging && m_layout && m_layout->actor(id)) {
        // The offset stays in m_drags here. The cues that come back decide its end: springBack,
        // shoo and fling each take it out, as does a gone cue that shows the actor again.
        run(m_reactor.dragEnded(id, translation.x(), translation.y(), t, m_layout->actor(id)->side));
        return;
    }
    // The long press has already had its answer, so lifting the finger is not a tap as well. A
    // touch that moved without becoming a drag does end as one.
    if (touch.longFired)
        return;
    run(m_reactor.tap(id, t, fixedTapPoint()));
}

void SceneStage::tapSky(QPointF point)
{
    firstTouch();
    // No actor is named, so the reactor gets the touched point itself instead of the fixed one.
    run(m_reactor.tap(std::nullopt, sceneTime(), {point.x(), point.y()}));
}

void SceneStage::idle()
{
    if (m_reduceMotion)
        return;
    run(m_reactor.idle(sceneTime()));
}

void SceneStage::burst(const SceneEffect& e, QPointF at)
{
    // A count of zero or less still gives one particle, and reduced motion cuts any burst to one.
    const int n = m_reduceMotion ? 1 : std::max(e.count, 1);
    QList<FXParticle> batch;
    for (int i = 0; i < n; ++i) {
        // Five draws for each particle in a fixed order, so a supplied number source gives a
        // repeatable burst. Adding or reordering draws changes what such a source produces.
        const double u1 = m_timing.uniform(), u2 = m_timing.uniform(), u3 = m_timing.uniform(),
                     u4 = m_timing.uniform(), u5 = m_timing.uniform();
        const double angle = e.direction + (u2 - 0.5) * e.spread;
        // For draws from 0 to 1 this is 0.6 to 1.3 times the effect's distance: 100 with u3 = 0.5
        // travels 95. Below, duration varies from 0.85 to 1.25 times, size from 0.7 to 1.3 times,
        // and particles start 0.07 s apart.
        const double distance = (0.6 + 0.7 * u3) * e.distance;
        batch.append({effectPicture(e.kind), 0.07 * i, (0.85 + 0.4 * u5) * e.duration, distance * std::cos(angle),
                      distance * std::sin(angle), (u4 - 0.5) * 50, (0.7 + 0.6 * u1) * e.size});
    }
    add(batch, at);
}

void SceneStage::add(const QList<FXParticle>& particles, QPointF origin)
{
    QList<quint64> ids;
    double life = 0;
    for (const FXParticle& p : particles) {
        m_particles.append({++m_particleId, p, origin, now()});
        ids.append(m_particleId);
        life = std::max(life, p.delay + p.duration);
    }
    // One timer clears the whole batch after its longest life, by id so that other batches stay. A
    // batch whose last particle ends at 0.95 s is removed at 1 s.
    later(particles.isEmpty() ? 1.05 : life + 0.05, m_generation, [this, ids] {
        m_particles.removeIf([&](const LiveParticle& p) { return ids.contains(p.id); });
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

void SceneStage::apply(const SceneCue& c)
{
    const double t = now();
    switch (c.kind) {
    case K::motion: {
        m_reactions.insert(c.actor, {c.motion, t});
        const double duration = m_reduceMotion ? 0.3 : ReactionMotions::keyframes(c.motion).duration;
        // A newer motion replaces the entry, so the start time tells whether this timer's motion
        // is still the one playing.
        later(duration, m_generation, [this, id = c.actor, t] {
            auto it = m_reactions.find(id);
            if (it != m_reactions.end() && it->start == t) {
                m_reactions.erase(it);
                Q_EMIT changed();
            }
        });
        break;
    }
    case K::sound:
        play(c.sound);
        return;
    case K::pose:
        m_poses.insert(c.actor, c.image);
        // Clears the pose only while the image is the one set here, so a different pose set
        // meanwhile keeps its own time.
        later(c.seconds, m_generation, [this, id = c.actor, image = c.image] {
            if (m_poses.value(id) == image) {
                m_poses.remove(id);
                Q_EMIT changed();
            }
        });
        break;
    case K::effect: {
        const SceneEffect& e = c.effect;
        // A point on the named actor comes first, then the effect's own scene point. With neither,
        // the effect is dropped.
        std::optional<QPointF> at = e.actor ? head(*e.actor, e.at) : std::nullopt;
        if (!at && e.point && e.point->size() == 2)
            at = QPointF((*e.point)[0], (*e.point)[1]);
        if (at)
            burst(e, *at);
        return;
    }
    case K::flyHeart: {
        const auto a = head(c.actor, std::nullopt), b = head(c.to, std::nullopt);
        if (!a || !b)
            return;
        add({{QStringLiteral("fx_01_heart_pink"), 0, 0.95, b->x() - a->x(), b->y() - a->y(), 0, 30}}, *a);
        return;
    }
    case K::haptic:
        // Desktops have no haptic engine to play it on.
        return;
    case K::line: {
        // Saying a new line raises the token, so the timer of the line it replaced finds a
        // mismatch and leaves the new one alone.
        const quint64 token = ++m_lineToken;
        // A line said over another moves the old one out as the new one comes in.
        if (m_line)
            m_lineLeaving = std::pair(*m_line, t);
        m_line = Line{c.words, c.tone, t};
        later(c.seconds, m_generation, [this, token] {
            if (m_lineToken == token) {
                m_lineLeaving = std::pair(*m_line, now());
                m_line.reset();
                Q_EMIT changed();
            }
        });
        break;
    }
    case K::secret:
        // A hook takes the find over entirely; the shared memory is then not told.
        if (m_hooks.secret)
            m_hooks.secret(c.secret, m_walletRuns);
        else
            QuobiMemory::shared().find(c.secret, m_walletRuns);
        return;
    case K::shoo: {
        const SceneActor* a = m_layout ? m_layout->actor(c.actor) : nullptr;
        const double side = a ? a->side : -1;
        // Read before the entries are removed, so the actor leaves from where it is now drawn and
        // does not jump home first.
        const SceneTransform from = drag(c.actor);
        m_drags.remove(c.actor);
        m_releases.remove(c.actor);
        // Ends 420 points out on the actor's side and 40 up, for example x = -420 for side -1,
        // which is also used when the layout lacks the actor.
        m_leaving.insert(c.actor, {QPointF(from.dx, from.dy), QPointF(side * 420, -40),
                                   m_reduceMotion ? SceneTween{t, 0.2, SceneCurves::easeOut()}
                                                  : SceneTween{t, 0.55, SceneCurves::easeIn()}});
        break;
    }
    case K::fling: {
        // It flies on from where the finger let go of it.
        const SceneTransform from = drag(c.actor);
        m_drags.remove(c.actor);
        m_releases.remove(c.actor);
        // The end point is five times the cue's offset: (60, -20) flies to (300, -100).
        m_leaving.insert(c.actor, {QPointF(from.dx, from.dy), QPointF(5 * c.dx, 5 * c.dy),
                                   SceneTween{t, 0.4, SceneCurves::easeOut()}});
        break;
    }
    case K::springBack:
        // take() moves the offset from the held table to the released one in a single step;
        // without a held drag there is nothing to spring back.
        if (m_drags.contains(c.actor))
            m_releases.insert(c.actor, {m_drags.take(c.actor), t});
        break;
    case K::gone:
        if (c.hide) {
            m_hidden.insert(c.actor);
        } else {
            // Coming back clears what sent the actor away. A leftover m_leaving entry would go on
            // giving its flown-off offset. The entrance then plays again, as a pop if the layout
            // does not have the actor.
            m_hidden.remove(c.actor);
            m_leaving.remove(c.actor);
            m_drags.remove(c.actor);
            m_releases.remove(c.actor);
            const SceneActor* a = m_layout ? m_layout->actor(c.actor) : nullptr;
            m_appeared.insert(c.actor, entrance(a ? a->entrance : SceneEntrance::pop, m_reduceMotion, t));
        }
        break;
    case K::creep:
        // Taken before the target and tween are overwritten, as creep() reads both. A step that
        // interrupts another then goes on from the place reached so far.
        m_creepFrom = creep();
        m_creep = c.step;
        m_creepTween = {t, 0.5, SceneCurves::easeInOut()};
        break;
    case K::memory: {
        // Tokened as lines are: an earlier card's timer never hides a later card.
        const quint64 token = ++m_memoryToken;
        m_memory = true;
        m_memoryTween = {t, 0.3, SceneCurves::easeOut()};
        later(c.seconds, m_generation, [this, token] {
            if (m_memoryToken != token)
                return;
            m_memory = false;
            m_memoryTween = {now(), 0.3, SceneCurves::easeIn()};
            Q_EMIT changed();
        });
        break;
    }
    }
    // Reached by the cases that break. Those that return have changed nothing drawn here, or have
    // signalled through add().
    Q_EMIT changed();
}

} // namespace nv
