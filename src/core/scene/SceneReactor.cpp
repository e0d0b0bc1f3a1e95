/*
 * Picks a reaction by mood first and then by actor, and returns it as a flat list of cues, each
 * with a delay counted from the event that caused it. Delays, not list order, say when a cue is
 * due. Taps, long presses, drag ends and idle calls first run advance() with the caller's time, so
 * they judge the same up-to-date set of absent actors. That set, the pending returns, the recent
 * tap times and the creep step are the only state that changes between calls. No method changes
 * the mood, so a new mood needs a new reactor.
 */
#include "core/scene/SceneReactor.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

// Minus a quarter turn in radians, which points up where y grows downward. The 1.6 used for tears
// is close to the opposite, straight down.
constexpr double kUp = -1.5707963267948966;
using C = SceneCue;
using K = SceneCue::Kind;

QuobiWords w(const char* key)
{
    return {QLatin1String(key), {}};
}

// The usual burst from an actor's head; `at` starts it elsewhere in the picture.
SceneEffect fx(FXKind kind, int count, double distance, double direction, const char* actor,
               std::optional<QList<double>> at = std::nullopt, double size = 34)
{
    SceneEffect e;
    e.kind = kind;
    e.actor = QLatin1String(actor);
    e.at = std::move(at);
    e.count = count;
    e.distance = distance;
    e.direction = direction;
    e.size = size;
    return e;
}

TimedCue now(SceneCue cue)
{
    return {0, std::move(cue)};
}
TimedCue after(double delay, SceneCue cue)
{
    return {delay, std::move(cue)};
}

// These ids are compared with the ids handed to tap(), longPress() and dragEnded(), so the
// spelling must match the caller's exactly.
const QString kQuobi = QStringLiteral("quobi");
const QString kGirl = QStringLiteral("girl");
const QString kOwner = QStringLiteral("owner");
const QString kBush = QStringLiteral("bush");
const QString kCage = QStringLiteral("cage");
// The full set that has to be flung away before the cards come back together. isCard() goes by
// prefix alone, so a further card has to be listed here too if it is to count and return.
const QStringList kCards{QStringLiteral("card1"), QStringLiteral("card2"), QStringLiteral("card3")};

bool isCard(const QString& id)
{
    return id.startsWith(QLatin1String("card"));
}

} // namespace

// Every cue is its kind and the few fields that kind reads.
template <class Fill>
SceneCue cueOf(K kind, Fill fill)
{
    // Fields the kind does not read keep their defaults. That lets the defaulted comparison of two
    // cues depend only on what their factory filled in.
    SceneCue c;
    c.kind = kind;
    fill(c);
    return c;
}

SceneCue SceneCue::motionOf(const QString& actor, ReactionMotion motion)
{
    return cueOf(K::motion, [&](SceneCue& c) { c.actor = actor; c.motion = motion; });
}
SceneCue SceneCue::soundOf(QuobiSfx sfx)
{
    return cueOf(K::sound, [&](SceneCue& c) { c.sound = sfx; });
}
SceneCue SceneCue::poseOf(const QString& actor, const QString& image, double seconds)
{
    return cueOf(K::pose, [&](SceneCue& c) { c.actor = actor; c.image = image; c.seconds = seconds; });
}
SceneCue SceneCue::effectOf(const SceneEffect& effect)
{
    return cueOf(K::effect, [&](SceneCue& c) { c.effect = effect; });
}
SceneCue SceneCue::flyHeartOf(const QString& from, const QString& to)
{
    return cueOf(K::flyHeart, [&](SceneCue& c) { c.actor = from; c.to = to; });
}
SceneCue SceneCue::hapticOf(SceneHaptic haptic)
{
    return cueOf(K::haptic, [&](SceneCue& c) { c.haptic = haptic; });
}
SceneCue SceneCue::lineOf(const QuobiWords& words, BubbleTone tone, double seconds)
{
    return cueOf(K::line, [&](SceneCue& c) { c.words = words; c.tone = tone; c.seconds = seconds; });
}
SceneCue SceneCue::secretOf(SecretID secret)
{
    return cueOf(K::secret, [&](SceneCue& c) { c.secret = secret; });
}
SceneCue SceneCue::shooOf(const QString& actor)
{
    return cueOf(K::shoo, [&](SceneCue& c) { c.actor = actor; });
}
SceneCue SceneCue::flingOf(const QString& actor, double dx, double dy)
{
    return cueOf(K::fling, [&](SceneCue& c) { c.actor = actor; c.dx = dx; c.dy = dy; });
}
SceneCue SceneCue::springBackOf(const QString& actor)
{
    return cueOf(K::springBack, [&](SceneCue& c) { c.actor = actor; });
}
SceneCue SceneCue::goneOf(const QString& actor, bool hide)
{
    return cueOf(K::gone, [&](SceneCue& c) { c.actor = actor; c.hide = hide; });
}
SceneCue SceneCue::creepOf(int step)
{
    return cueOf(K::creep, [&](SceneCue& c) { c.step = step; });
}
SceneCue SceneCue::memoryOf(double seconds)
{
    return cueOf(K::memory, [&](SceneCue& c) { c.seconds = seconds; });
}

// `start` is on the same clock as every later `t`; idle() measures the scene's age from it. The
// default draw answers 0 for n below 2 without using the generator, and otherwise 0 to n - 1,
// because bounded() excludes its limit.
SceneReactor::SceneReactor(SceneMood mood, double start, Random random)
    : m_mood(mood)
    , m_born(start)
    , m_pick(random ? std::move(random) : Random([](int n) { return n < 2 ? 0 : int(QRandomGenerator::global()->bounded(n)); }))
{
}

// Changes only the reactor's own record of who is gone. The cue that shows the actor again was
// already issued, with the same delay, when the actor left.
void SceneReactor::advance(double t)
{
    for (auto it = m_returns.begin(); it != m_returns.end();) {
        // Inclusive, so a touch at exactly the return time already finds the actor back.
        if (it->at <= t) {
            for (const QString& id : it->actors)
                m_gone.remove(id);
            // erase() yields the next entry, so the iterator must not also be incremented here or
            // one entry would be skipped.
            it = m_returns.erase(it);
        } else {
            ++it;
        }
    }
}

// Records a tap and returns how many fall inside the sliding window, this one included. It changes
// state, so call it once per tap. With a window of 1.8, taps at 0, 0.4, 0.8, 1.2 and 1.6 give 5;
// had the last come at 1.8, the first would have dropped out and the result would be 4.
int SceneReactor::count(const QString& id, double window, double t)
{
    QList<double>& taps = m_taps[id];
    // A tap exactly `window` old is dropped. The negated test also drops entries whose difference
    // is not a number.
    taps.removeIf([&](double at) { return !(t - at < window); });
    taps.append(t);
    return int(taps.size());
}

// Clamping keeps the result a valid index even if an injected function strays outside its range. n
// must be at least 1, since std::clamp is undefined when the upper bound lies below the lower one.
int SceneReactor::pick(int n)
{
    return std::clamp(m_pick(n), 0, n - 1);
}

// `keys` must not be empty, as pick() needs at least one choice. One call makes one draw.
QuobiWords SceneReactor::pickLine(std::initializer_list<const char*> keys)
{
    return w(*(keys.begin() + pick(int(keys.size()))));
}

// The startled reaction shared by three moods. It announces no secret itself; watching and
// creeping append theirs, while the chase uses the list as it is.
QList<TimedCue> SceneReactor::flinch(std::initializer_list<const char*> lines, BubbleTone tone)
{
    return {now(C::motionOf(kQuobi, ReactionMotion::flinch)),
            now(C::effectOf(fx(FXKind::sweat, 2, 40, kUp, "quobi", QList<double>{0.7, 0.2}))),
            now(C::soundOf(QuobiSfx::pop)), now(C::hapticOf(SceneHaptic::light)),
            now(C::lineOf(pickLine(lines), tone, 3.2))};
}

// Does not run advance(), being const, so an actor whose return is due still counts as gone until
// the next event or an explicit advance().
bool SceneReactor::canDrag(const QString& id) const
{
    if (m_gone.contains(id))
        return false;
    // The owner can be pushed off only in the moods where he threatens; in the caged and hooked
    // moods he stays put.
    if (id == kOwner)
        return m_mood == SceneMood::watching || m_mood == SceneMood::creeping || m_mood == SceneMood::chase;
    return m_mood == SceneMood::hooked && isCard(id);
}

// Has to name the same mood and actor pairs that longPress() answers; change the two together.
bool SceneReactor::hasLongPress(const QString& id) const
{
    return (m_mood == SceneMood::free && id == kQuobi) || (m_mood == SceneMood::caged && id == kCage);
}

// An empty result means the actor has no reaction in this mood, for example the girl during the
// chase. `point` matters only when no present actor was hit.
QList<TimedCue> SceneReactor::tap(const std::optional<QString>& id, double t, const QList<double>& point)
{
    advance(t);
    using M = ReactionMotion;
    using S = QuobiSfx;
    // A gone actor is treated like empty background, so a tap on someone still on the way out gets
    // the small sparkle and neither a reaction nor a tap count. The effect is placed by `point`
    // and names no actor.
    if (!id || m_gone.contains(*id)) {
        SceneEffect e;
        e.kind = FXKind::sparkle;
        e.point = point;
        e.count = 2;
        e.distance = 30;
        e.direction = kUp;
        e.size = 22;
        return {now(C::effectOf(e)), now(C::soundOf(S::tap))};
    }
    const QString& a = *id;
    switch (m_mood) {
    case SceneMood::free:
        if (a == kQuobi) {
            if (count(a, 1.8, t) >= 5) {
                // Starts the count afresh. Without it a sixth quick tap would still find five in
                // the window and set off the loop again; now it counts as the first.
                reset(a);
                // The pose lasts 1.9, and the squash, giggle and sparkles wait the same 1.9 so
                // that they mark the landing. Change these numbers together.
                return {now(C::poseOf(kQuobi, QStringLiteral("quobi_08_flying_free"), 1.9)),
                        now(C::motionOf(kQuobi, M::loop)), now(C::soundOf(S::whoosh)), after(0.5, C::soundOf(S::chirp2)),
                        now(C::hapticOf(SceneHaptic::light)), after(1.9, C::motionOf(kQuobi, M::squash)),
                        after(1.9, C::soundOf(S::giggle)),
                        after(1.9, C::effectOf(fx(FXKind::sparkles, 3, 80, kUp, "quobi"))),
                        now(C::lineOf(w("line.loop"), BubbleTone::plain, 3.2)), now(C::secretOf(SecretID::loop))};
            }
            return {now(C::motionOf(kQuobi, M::squash)), now(C::soundOf(S::giggle)),
                    now(C::hapticOf(SceneHaptic::light)), now(C::effectOf(fx(FXKind::notes, 3, 80, -1.1, "quobi"))),
                    now(C::lineOf(pickLine({"line.tickle1", "line.tickle2", "line.tickle3", "line.tickle4"}),
                                  BubbleTone::plain, 3.2)),
                    now(C::secretOf(SecretID::tickle))};
        }
        // The heart sets off at 0.35 and the answering cues share 1.3, which leaves 0.95 for the
        // flight.
        if (a == kGirl)
            return {now(C::poseOf(kGirl, QStringLiteral("girl_05_blowing_kiss"), 2.3)), now(C::soundOf(S::love)),
                    now(C::motionOf(kGirl, M::hop)), after(0.35, C::flyHeartOf(kGirl, kQuobi)),
                    after(1.3, C::poseOf(kQuobi, QStringLiteral("quobi_06_lovestruck"), 2.6)),
                    after(1.3, C::effectOf(fx(FXKind::heart, 6, 90, kUp, "quobi"))), after(1.3, C::soundOf(S::chirp)),
                    after(1.3, C::hapticOf(SceneHaptic::light)),
                    after(1.3, C::lineOf(w("line.kiss"), BubbleTone::plain, 3.2)), now(C::secretOf(SecretID::kiss))};
        break;
    case SceneMood::watching:
        if (a == kQuobi) {
            QList<TimedCue> cues = flinch({"line.eep1", "line.eep2", "line.eep3"}, BubbleTone::warn);
            cues.append(now(C::secretOf(SecretID::jumpy)));
            return cues;
        }
        if (a == kOwner)
            return {now(C::motionOf(kOwner, M::lean)), now(C::soundOf(S::hmm)),
                    now(C::lineOf(w("line.who"), BubbleTone::owner, 2.4)), after(0.5, C::motionOf(kQuobi, M::flinch))};
        if (a == kBush)
            return {now(C::motionOf(kBush, M::rustle)), now(C::soundOf(S::swish)),
                    now(C::effectOf(fx(FXKind::arcs, 2, 40, kUp, "bush"))), after(0.15, C::motionOf(kOwner, M::duck)),
                    now(C::lineOf(w("line.hide"), BubbleTone::warn, 3.2)), now(C::secretOf(SecretID::hide))};
        break;
    case SceneMood::creeping:
        if (a == kQuobi) {
            QList<TimedCue> cues = flinch({"line.closer", "line.frozen", "line.eep"}, BubbleTone::warn);
            cues.append(now(C::secretOf(SecretID::jumpy)));
            return cues;
        }
        if (a == kOwner)
            return {now(C::motionOf(kOwner, M::lean)), now(C::soundOf(S::chuckle)),
                    now(C::lineOf(w("line.tiptoe"), BubbleTone::owner, 2.4))};
        break;
    case SceneMood::chase:
        // A plain flinch, with no secret to find in this mood.
        if (a == kQuobi)
            return flinch({"line.faster", "line.behind"}, BubbleTone::bad);
        // The net swings at once and the dodge follows 0.2 later, so it reads as an answer to the
        // swing.
        if (a == kOwner)
            return {now(C::motionOf(kOwner, M::swing)), now(C::soundOf(S::net)),
                    after(0.2, C::poseOf(kQuobi, QStringLiteral("quobi_27_ducking_dodge"), 1.5)),
                    after(0.2, C::soundOf(S::chirp2)), now(C::lineOf(w("line.missed"), BubbleTone::bad, 2.2)),
                    now(C::secretOf(SecretID::dodge))};
        break;
    case SceneMood::caged:
        if (a == kCage) {
            // Every tap on the cage rattles it; only the ending differs between an ordinary tap
            // and the third within 4.5.
            QList<TimedCue> cues{now(C::motionOf(kCage, M::rattle)), now(C::soundOf(S::rattle)),
                                 now(C::hapticOf(SceneHaptic::medium))};
            if (count(a, 4.5, t) >= 3) {
                reset(a);
                cues << after(0.4, C::soundOf(S::sad)) << now(C::lineOf(w("line.nottoday"), BubbleTone::bad, 3.2))
                     << now(C::secretOf(SecretID::rattle));
            } else {
                // The draw is made only on this branch, so a third tap uses up no number from an
                // injected sequence.
                cues << now(C::lineOf(w(pick(2) == 0 ? "line.letmeout" : "line.goldcage"), BubbleTone::bad, 2.2));
            }
            return cues;
        }
        if (a == kOwner) {
            // Tap times are kept per actor, so taps on the cage do not bring the owner's outburst
            // nearer.
            if (count(a, 6, t) >= 5) {
                reset(a);
                return {now(C::poseOf(kOwner, QStringLiteral("owner_08_angry_red"), 2.4)),
                        now(C::motionOf(kOwner, M::shake)), now(C::effectOf(fx(FXKind::anger, 2, 50, kUp, "owner"))),
                        now(C::soundOf(S::grumpy)), now(C::hapticOf(SceneHaptic::heavy)),
                        now(C::lineOf(w("line.handsoff"), BubbleTone::owner, 3.2)), now(C::secretOf(SecretID::annoy))};
            }
            return {now(C::motionOf(kOwner, M::hop)), now(C::effectOf(fx(FXKind::heart, 3, 80, kUp, "owner"))),
                    now(C::soundOf(S::chuckle)),
                    now(C::lineOf(pickLine({"line.precious", "line.lovely", "line.everything"}), BubbleTone::owner, 2.4))};
        }
        break;
    case SceneMood::hooked:
        if (a == kCage)
            return {now(C::motionOf(kCage, M::rattle)), now(C::soundOf(S::ping)),
                    now(C::lineOf(w("mac.line.breathe"), BubbleTone::plain, 2.2))};
        if (a == kOwner)
            return {now(C::motionOf(kOwner, M::hop)), now(C::soundOf(S::ping)),
                    now(C::lineOf(w("mac.line.paidCalm"), BubbleTone::plain, 2.4))};
        // The tapped card's own id becomes the cue's actor, so one branch serves all the cards.
        if (isCard(a))
            return {now(C::motionOf(a, M::wiggle)), now(C::soundOf(S::ping))};
        break;
    case SceneMood::focus:
        if (a == kQuobi) {
            // The third tap within 7 replaces the waking reaction with the grumpy one and clears
            // the count.
            if (count(a, 7, t) >= 3) {
                reset(a);
                return {now(C::motionOf(kQuobi, M::shake)), now(C::effectOf(fx(FXKind::anger, 2, 40, kUp, "quobi"))),
                        now(C::soundOf(S::grumpy)), now(C::lineOf(w("line.fivemore"), BubbleTone::plain, 2.6)),
                        now(C::secretOf(SecretID::grumpy))};
            }
            // The scare lasts 0.95 and sleep resumes with the zzz and sigh at 1.3, so a single tap
            // wakes the sleeper only briefly.
            return {now(C::poseOf(kQuobi, QStringLiteral("quobi_04_scared"), 0.95)), now(C::motionOf(kQuobi, M::squash)),
                    now(C::soundOf(S::wake)), now(C::hapticOf(SceneHaptic::light)),
                    now(C::lineOf(w("line.morning"), BubbleTone::plain, 2.8)), now(C::secretOf(SecretID::wake)),
                    after(1.3, C::effectOf(fx(FXKind::zzz, 2, 60, -1, "quobi"))), after(1.3, C::soundOf(S::sigh))};
        }
        break;
    }
    return {};
}

// Needs no check for gone actors: only the owner and the cards can leave, and neither has a long
// press. Other pairs of mood and actor give an empty list.
QList<TimedCue> SceneReactor::longPress(const QString& id, double t)
{
    advance(t);
    if (m_mood == SceneMood::caged && id == kCage)
        return {now(C::effectOf(fx(FXKind::tear, 2, 30, 1.6, "cage", QList<double>{0.5, 0.55}))),
                now(C::soundOf(QuobiSfx::sigh)), now(C::memoryOf(4.8)),
                now(C::lineOf(w("line.waiting"), BubbleTone::plain, 4.5)), now(C::secretOf(SecretID::waiting))};
    if (m_mood == SceneMood::free && id == kQuobi)
        return {now(C::motionOf(kQuobi, ReactionMotion::nuzzle)), now(C::soundOf(QuobiSfx::trill)),
                now(C::hapticOf(SceneHaptic::light)), now(C::effectOf(fx(FXKind::heart, 4, 80, kUp, "quobi"))),
                now(C::lineOf(w("line.nice"), BubbleTone::plain, 3.2)), now(C::secretOf(SecretID::pet))};
    return {};
}

// `side` gives the sign of the way out for the owner: with side -1, dx -90 counts as 90 and passes
// the limit of 70, while dx 90 counts as -90 and he springs back. A card may go in any direction
// but must travel more than 55: 40 by 40 is about 56.6 and flies off, 33 by 44 is exactly 55 and
// springs back.
QList<TimedCue> SceneReactor::dragEnded(const QString& id, double dx, double dy, double t, int side)
{
    // Must come before canDrag(), or an actor whose return time has just passed would still be
    // refused.
    advance(t);
    if (!canDrag(id))
        return {};
    using S = QuobiSfx;
    if (id == kOwner) {
        // Written as a negated comparison so that a value that is not a number also ends in the
        // spring back.
        if (!(dx * side > 70))
            return {now(C::springBackOf(kOwner))};
        // He is gone for the reactor at once, though the stage hides him only at 0.56; until then
        // he can be neither dragged nor made to react.
        m_gone.insert(kOwner);
        // The reactor's return and the stage's cues below both use kShooReturn, so they agree: a
        // drag ending at 20 brings him back at 29.5 in both.
        m_returns.append({t + kShooReturn, {kOwner}});
        return {now(C::shooOf(kOwner)),
                now(C::effectOf(fx(FXKind::dust, 4, 60, kUp, "owner", QList<double>{0.5, 0.5}, 60))),
                now(C::soundOf(S::whoosh)), after(0.15, C::soundOf(S::boing)), now(C::hapticOf(SceneHaptic::medium)),
                after(0.56, C::goneOf(kOwner, true)),
                after(0.45, C::poseOf(kQuobi, QStringLiteral("quobi_19_victory_dance"), 2.8)),
                after(0.45, C::motionOf(kQuobi, ReactionMotion::squash)),
                after(0.45, C::effectOf(fx(FXKind::notes, 3, 80, kUp, "quobi"))), after(0.45, C::soundOf(S::happy)),
                after(0.45, C::lineOf(w("line.shoo"), BubbleTone::plain, 3.6)), now(C::secretOf(SecretID::shoo)),
                after(kShooReturn, C::goneOf(kOwner, false)), after(kShooReturn, C::soundOf(S::hmm)),
                after(kShooReturn, C::lineOf(w("line.back"), BubbleTone::warn, 3.6))};
    }
    // A card of the hooked scene.
    if (!(std::sqrt(dx * dx + dy * dy) > 55))
        return {now(C::springBackOf(id))};
    // Recorded before the check below, so that the last card counts itself among the missing.
    m_gone.insert(id);
    QList<TimedCue> cues{now(C::flingOf(id, dx, dy)), now(C::soundOf(S::swish)), now(C::hapticOf(SceneHaptic::light)),
                         after(0.4, C::goneOf(id, true))};
    // A card flung alone gets no return time. Only when the third one goes are all three scheduled
    // to return, in a single entry.
    if (std::all_of(kCards.begin(), kCards.end(), [&](const QString& c) { return m_gone.contains(c); })) {
        m_returns.append({t + kCardsReturn, kCards});
        cues << after(0.55, C::poseOf(kCage, QStringLiteral("quobi_14_in_cage_sad"), 3.8))
             << after(0.55, C::soundOf(S::chirp)) << after(0.55, C::lineOf(w("line.snap"), BubbleTone::plain, 3.6))
             << after(0.55, C::secretOf(SecretID::snap));
        // The stage needs one cue per card, whereas the reactor's own entry above covers them all.
        for (const QString& card : kCards)
            cues << after(kCardsReturn, C::goneOf(card, false));
        cues << after(kCardsReturn, C::soundOf(S::ping)) << after(kCardsReturn, C::lineOf(w("line.ping"), BubbleTone::plain, 2.6));
    }
    return cues;
}

// Expects to be called again and again by its owner; each call gives one small sign of life for
// the mood, or nothing when the one who would act is away.
QList<TimedCue> SceneReactor::idle(double t)
{
    advance(t);
    const bool ownerGone = m_gone.contains(kOwner);
    switch (m_mood) {
    case SceneMood::free: {
        QList<TimedCue> cues{now(C::effectOf(fx(FXKind::notes, 2, 80, -1.2, "quobi"))), now(C::soundOf(QuobiSfx::chirp)),
                             after(0.9, C::motionOf(kGirl, ReactionMotion::hop)),
                             after(0.9, C::effectOf(fx(FXKind::note, 2, 80, -1.9, "girl"))),
                             after(0.9, C::soundOf(QuobiSfx::chirp2))};
        // The duet plays on every call, but it counts as found only once the scene is more than 11
        // old. With a start of 5, a call at 16 does not count and one at 16.5 does.
        if (t - m_born > 11)
            cues.append(after(0.9, C::secretOf(SecretID::duet)));
        return cues;
    }
    case SceneMood::watching:
        // With the owner away there is nobody to peek, so the flinch gives way to a hop.
        if (ownerGone)
            return {now(C::motionOf(kQuobi, ReactionMotion::hop))};
        return {now(C::motionOf(kOwner, ReactionMotion::peek)), after(0.6, C::motionOf(kQuobi, ReactionMotion::flinch))};
    case SceneMood::creeping:
        if (ownerGone)
            return {};
        // Successive calls give 1, 2, 3, 4 and then stay at 4, still sending the cue and the
        // ticks. Calls while the owner is gone leave the step alone, so he resumes where he
        // stopped.
        m_creepStep = std::min(m_creepStep + 1, 4);
        return {now(C::creepOf(m_creepStep)), now(C::soundOf(QuobiSfx::tick)), after(0.26, C::soundOf(QuobiSfx::tick))};
    case SceneMood::chase:
        if (ownerGone)
            return {};
        return {now(C::motionOf(kOwner, ReactionMotion::swing)), now(C::soundOf(QuobiSfx::net))};
    case SceneMood::caged:
        // An even draw between the owner's hearts and a tear from the cage.
        if (pick(2) != 0)
            return {now(C::effectOf(fx(FXKind::heart, 2, 80, kUp, "owner")))};
        return {now(C::effectOf(fx(FXKind::tear, 1, 30, 1.6, "cage", QList<double>{0.5, 0.55})))};
    case SceneMood::hooked: {
        QStringList here;
        for (const QString& c : kCards)
            if (!m_gone.contains(c))
                here.append(c);
        // Keeps pick() from being called with 0 while all the cards are away.
        if (here.isEmpty())
            return {};
        const QString card = here[pick(int(here.size()))];
        // fx() takes a literal name, so the effect is built with an empty actor and given the
        // drawn card afterwards.
        SceneEffect e = fx(FXKind::sparkle, 2, 30, kUp, "");
        e.actor = card;
        return {now(C::motionOf(card, ReactionMotion::wiggle)), now(C::effectOf(e))};
    }
    case SceneMood::focus:
        break;
    }
    // Reached only by the focus mood, since the other cases return by themselves.
    return {now(C::effectOf(fx(FXKind::zzz, 1, 70, -1, "quobi")))};
}

} // namespace nv
