/*
 * Draws the mascot along the bottom of a square and answers a tap by walking a list of cues: each
 * goes to playShared first, and the motion and line cues it leaves are acted on here. The state is
 * two clock readings and a number: m_duck is when the running duck began, m_booSince when the
 * bubble last turned, and m_boo is above zero while the bubble is wanted. Timers set by tap()
 * change them, moving() reads them, and paintEvent works out the whole look from them and the
 * clock. A change to them has to be followed by follow().
 */
#include "gui/mascot/SettingsPeek.h"

#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SmallSecrets.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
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

constexpr SceneSpring kBooSpring{0.4, 0.6};

} // namespace

// The memory is bound as a reference, so one that is passed in must outlive the widget. The sound
// stays a pointer, and null falls back to the shared player only at a tap.
SettingsPeek::SettingsPeek(bool walletRuns, QWidget* parent, SceneStage::Timing timing, QuobiMemory* memory,
                           QuobiSoundPlayer* sound)
    : SceneToy(parent), m_walletRuns(walletRuns), m_timing(SceneStage::withDefaults(std::move(timing))),
      m_memory(memory ? *memory : QuobiMemory::shared()), m_sound(sound)
{
    setObjectName(QStringLiteral("nv.settings.peek"));
    setFixedSize(kSide, kSide);
    setAccessibleName(QuobiVoice::say(SmallSecrets::peekLabel()));
    m_motion = new NVMotionReader(this, [this](bool) { update(); });
}

void SettingsPeek::tap()
{
    const bool reduced = m_motion->reduced();
    QuobiSoundPlayer& sound = m_sound ? *m_sound : QuobiSoundPlayer::shared();
    for (const SceneCue& cue : SmallSecrets::peekTap()) {
        // True means the cue has been dealt with, so only the cues it turns down reach the switch.
        if (playShared(cue, sound, QuobiSoundPlace::page, 0.55, m_memory, m_walletRuns, false))
            continue;
        switch (cue.kind) {
        case SceneCue::Kind::motion: {
            const double d = m_timing.now();
            // The start time also marks which tap the duck belongs to. After taps at 10.0 and 10.2
            // m_duck holds 10.2, so the first tap's timer finds a value other than its own and
            // leaves the second duck running.
            m_duck = d;
            // The length comes from the cue's motion, while paintEvent always draws ducky; a cue
            // with another motion would show ducky for that motion's length.
            const double length = reduced ? 0.3 : ReactionMotions::keyframes(cue.motion).duration;
            m_timing.later(length, this, [this, d] {
                if (m_duck == d) {
                    m_duck.reset();
                    follow();
                }
            });
            break;
        }
        case SceneCue::Kind::line: {
            // The number tells bubbles apart. A tap while m_boo is 1 takes n = 2, and once its
            // show step has run, the earlier tap's hide timer finds 2 instead of 1 and leaves the
            // bubble up.
            const int n = m_boo + 1;
            m_timing.later(reduced ? 0 : kBooDelay, this, [this, n] {
                // A bubble still on screen stays; a new one springs in.
                if (m_boo == 0 && m_timing.now() - m_booSince >= kBooSpring.settle())
                    m_booSince = m_timing.now();
                m_boo = n;
                follow();
            });
            // Counted from the tap, not from the moment the bubble appears, so the delay before it
            // comes out of this time.
            m_timing.later(cue.seconds, this, [this, n] {
                if (m_boo == n) {
                    m_boo = 0;
                    m_booSince = m_timing.now();
                    follow();
                }
            });
            break;
        }
        default:
            break;
        }
    }
    follow();
}

double SettingsPeek::booShown() const
{
    // The spring's value is the distance still to go: 1 at the turn and 0 at rest. The same curve
    // serves both ways, read forwards to come and backwards to go. The far past in m_booSince
    // makes a new widget start fully hidden.
    const double towards = 1 - kBooSpring.at(std::max(0.0, m_timing.now() - m_booSince));
    return m_boo > 0 ? towards : 1 - towards;
}

bool SettingsPeek::booSettled() const
{
    return m_timing.now() - m_booSince >= kBooSpring.settle();
}

bool SettingsPeek::moving() const
{
    // A bubble that is up and settled needs no frames; the hide timer calls follow() again when it
    // has to leave.
    return m_duck.has_value() || !booSettled();
}

TypeSetting SettingsPeek::booSetting() const
{
    return quobiSetting(QuobiTokens::Typography::label, this, TextLanguage::mascot);
}

SettingsPeek::BooLook SettingsPeek::booLook() const
{
    const QFont f = booSetting().font();
    const QString text = QuobiVoice::say({QStringLiteral("settings.boo"), {}});
    const QFontMetricsF m(f);
    BooLook look;
    // Leaves 10 points at each side and 4 above and below: words 40 wide and 16 high give a bubble
    // of 60 by 24, with a corner radius of 12 in paintEvent.
    look.size = QSizeF(m.horizontalAdvance(text) + 20, m.height() + 8);
    const double shown = booShown();
    // Opacity is held to 0..1 because a spring can run past its end. The scale is not, so the
    // bubble may swell a little: shown 0.5 gives 0.8, and shown 1.1 gives 1.04.
    look.opacity = std::clamp(shown, 0.0, 1.0);
    look.scale = m_motion->reduced() ? 1.0 : kBooFrom + (1 - kBooFrom) * shown;
    return look;
}

void SettingsPeek::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(rect());
    const QString name = QStringLiteral("quobi_23_peeking_over_edge");
    // The aspect is height over width. At 0.75 the picture is 72 high and starts 24 points down,
    // so its lower edge sits on the square's.
    const double h = kSide * ScenePictures::aspect(name);
    const QRectF picture(0, kSide - h, kSide, h);
    const SceneTransform t = m_duck ? ReactionMotions::transform(ReactionMotion::ducky, m_timing.now() - *m_duck, m_motion->reduced())
                                    : SceneTransform::identity();
    paintMoved(p, name, picture, t, QPointF(0.5, 1.0));
    const BooLook boo = booLook();
    if (boo.opacity > 0) {
        p.setFont(booSetting().font());
        const QRectF bubble(QPointF(0, 0), boo.size);
        // Moving the centre to the origin and back makes the scale act about the bubble's middle.
        // The painter is not restored afterwards, so anything drawn later would be scaled and
        // faded too.
        p.translate(bubble.center());
        p.scale(boo.scale, boo.scale);
        p.translate(-bubble.center());
        p.setOpacity(boo.opacity);
        QPainterPath capsule;
        capsule.addRoundedRect(bubble, bubble.height() / 2, bubble.height() / 2);
        p.fillPath(capsule, env.resolve(QuobiTokens::StatusLight::warnBg));
        p.setPen(env.resolve(QuobiTokens::StatusLight::warnInk));
        NVPaintedText::draw(p, bubble, Qt::AlignCenter, QuobiVoice::say({QStringLiteral("settings.boo"), {}}), this);
    }
}

} // namespace nv
