/*
 * Plays the taps on the sky and draws the moving picture from clock readings instead of stored
 * positions. `tap` turns each cue into a roll, a fly-by or a burst and notes when it began;
 * `flyer`, `flyByShown` and `flyByOffset` work out the look of the moment from those times when
 * `paintEvent` asks. Timers on the stage's own clock end the roll and the fly-by. `moving` reports
 * whether there is still something to animate.
 */
#include "gui/mascot/StreakSkyCard.h"

#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SceneReactions.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneLayers.h"
#include "gui/mascot/SceneMotion.h"
#include "gui/mascot/SceneParticles.h"
#include "gui/mascot/ScenePictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace nv {

namespace {

constexpr SceneSpring kFlyBySpring{0.6, 0.7};

// `a` then `b`, as one move.
SceneTransform combined(const SceneTransform& a, const SceneTransform& b)
{
    // Shifts and rotation add up while scales and opacity multiply, so scales of 1.1 and 0.5 give
    // 0.55. The shift of `b` is not turned or scaled by `a`.
    SceneTransform c = a;
    c.dx += b.dx;
    c.dy += b.dy;
    c.sx *= b.sx;
    c.sy *= b.sy;
    c.rotation += b.rotation;
    c.opacity *= b.opacity;
    return c;
}

} // namespace

// A given `memory` is held by reference and must outlive the card; null picks the shared one. A
// null `sound` is kept as null and replaced by the shared player at each tap.
StreakSkyCard::StreakSkyCard(const QString& image, const QuobiWords& label, bool walletRuns, QWidget* parent,
                             SceneStage::Timing timing, QuobiMemory* memory, QuobiSoundPlayer* sound)
    : SceneToy(parent, kRadius), m_image(image), m_walletRuns(walletRuns),
      m_memory(memory ? *memory : QuobiMemory::shared()), m_sound(sound)
{
    setObjectName(QStringLiteral("nv.streak.sky"));
    setAccessibleName(QuobiVoice::say(label));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_fx = new SceneStage(std::move(timing), {sound, [this](SecretID s, bool) { m_memory.find(s, m_walletRuns); }}, this);
    m_motion = new NVMotionReader(this, [this](bool) { follow(); });
    connect(m_fx, &SceneStage::changed, this, &StreakSkyCard::follow);
    // Taken from the stage's clock, the same one `flyer` reads, so the float starts at zero
    // whatever timing was passed in.
    m_born = m_fx->now();
}

void StreakSkyCard::setImage(const QString& image)
{
    m_image = image;
    update();
}

QRectF StreakSkyCard::pictureRect() const
{
    // The aspect is height over width: at 1.2 the picture is 150 by 180 and starts 20 points down
    // the 220 point card.
    const double h = kPicture * ScenePictures::aspect(m_image);
    return {(width() - kPicture) / 2.0, (height() - h) / 2.0, double(kPicture), h};
}

void StreakSkyCard::tap()
{
    const bool reduced = m_motion->reduced();
    // Set before the cues are handled, so a burst from this same tap already follows the current
    // motion setting.
    m_fx->setReduceMotion(reduced);
    QuobiSoundPlayer& sound = m_sound ? *m_sound : QuobiSoundPlayer::shared();
    for (const SceneCue& cue : m_taps.tap()) {
        // True means the cue has been dealt with; the switch below handles the kinds that belong
        // to this card.
        if (playShared(cue, sound, QuobiSoundPlace::page, 1.0, m_memory, m_walletRuns))
            continue;
        switch (cue.kind) {
        case SceneCue::Kind::motion: {
            const double start = m_fx->now();
            // The start time also identifies the roll. After taps at 10.0 and 10.2 the first timer
            // finds 10.2, not 10.0, and leaves the newer roll running.
            m_roll = start;
            const double duration = reduced ? 0.3 : ReactionMotions::keyframes(ReactionMotion::roll).duration;
            m_fx->timing().later(duration, this, [this, start] {
                if (m_roll == start) {
                    m_roll.reset();
                    follow();
                }
            });
            break;
        }
        case SceneCue::Kind::pose: {
            // A cue that comes while the couple is in place keeps the old start, so the spring
            // does not run again. The new token voids the earlier timer: with the token at 2, the
            // timer holding 1 does nothing, and the stay is counted from the latest cue.
            if (!m_flyBy)
                m_flySince = m_fx->now();
            m_flyBy = true;
            const int token = ++m_flyToken;
            m_fx->timing().later(cue.seconds, this, [this, token] {
                if (m_flyToken == token) {
                    m_flyBy = false;
                    // The same field now marks the start of the leaving; `m_flyBy` tells which of
                    // the two it times.
                    m_flySince = m_fx->now();
                    follow();
                }
            });
            break;
        }
        case SceneCue::Kind::effect:
            // The burst sits halfway across the 150 point picture and 60 points below its top.
            m_fx->burst(cue.effect, pictureRect().topLeft() + QPointF(75, 60));
            break;
        default:
            break;
        }
    }
    follow();
    update();
}

double StreakSkyCard::flyByShown() const
{
    // Before any fly-by `m_flySince` is far in the past, so the leaving counts as long over and
    // the couple stays hidden.
    const double t = std::max(0.0, m_fx->now() - m_flySince);
    if (m_flyBy)
        return 1 - kFlyBySpring.at(t);
    return 1 - SceneCurves::easeIn().valueForProgress(std::min(t / kFlyByOut, 1.0));
}

double StreakSkyCard::flyByOffset() const
{
    // At 0.25 shown the couple is 80 * 0.75 = 60 points right of its place. A spring value of 1.05
    // puts it 4 points to the left.
    return m_motion->reduced() ? 0 : kFlyByFrom * (1 - flyByShown());
}

SceneTransform StreakSkyCard::flyer() const
{
    const SceneTransform roll = m_roll ? ReactionMotions::transform(ReactionMotion::roll, m_fx->now() - *m_roll, m_motion->reduced())
                                       : SceneTransform::identity();
    if (m_motion->reduced())
        return roll;
    return combined(SceneIdleLife::at(IdleMotion::float_, m_fx->now() - m_born), roll);
}

bool StreakSkyCard::moving() const
{
    // The picture floats on whenever motion is not reduced.
    const bool flying = m_flyBy ? m_fx->now() - m_flySince < kFlyBySpring.settle() : m_fx->now() - m_flySince < kFlyByOut;
    return !m_motion->reduced() || m_roll || flying || !m_fx->particles().isEmpty();
}

void StreakSkyCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.setClipPath(clip);
    SceneParticles::drawCover(p, QStringLiteral("bg_07_open_sky"), QRectF(rect()));
    if (!m_motion->reduced())
        SceneLayers::paintAmbient(p, AmbientKind::petals, QSizeF(size()), SceneLayers::sharedSeconds());

    paintMoved(p, m_image, pictureRect(), flyer(), QPointF(0.5, 0.5));
    SceneParticles::paint(p, *m_fx);
    // The spring may pass 1, but opacity must stay between 0 and 1, so only the opacity uses the
    // clamped value.
    if (const double shown = std::clamp(flyByShown(), 0.0, 1.0); shown > 0) {
        const QString couple = QStringLiteral("couple_02_flying_together");
        const double h = kFlyBy * ScenePictures::aspect(couple);
        p.save();
        p.setOpacity(shown);
        // The couple's centre rests 90 points right of and 60 above the card's centre: at a width
        // of 560 that is x 370, y 50.
        SceneParticles::drawPicture(p, couple, QRectF(width() / 2.0 + 90 - kFlyBy / 2.0 + flyByOffset(),
                                                      height() / 2.0 - 60 - h / 2, kFlyBy, h));
        p.restore();
    }
}

} // namespace nv
