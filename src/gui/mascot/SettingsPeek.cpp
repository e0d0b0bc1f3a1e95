#include "gui/mascot/SettingsPeek.h"

#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SmallSecrets.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneLayers.h"
#include "gui/mascot/SceneParticles.h"
#include "gui/mascot/ScenePictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace nv {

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
        if (playShared(cue, sound, QuobiSoundPlace::page, 0.55, m_memory, m_walletRuns))
            continue;
        switch (cue.kind) {
        case SceneCue::Kind::motion: {
            const double d = m_timing.now();
            m_duck = d;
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
            const int n = m_boo + 1;
            m_timing.later(reduced ? 0 : kBooDelay, this, [this, n] {
                m_boo = n;
                update();
            });
            m_timing.later(cue.seconds, this, [this, n] {
                if (m_boo == n) {
                    m_boo = 0;
                    update();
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

void SettingsPeek::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(rect());
    const QString name = QStringLiteral("quobi_23_peeking_over_edge");
    const double h = kSide * ScenePictures::aspect(name);
    const QRectF picture(0, kSide - h, kSide, h);
    const SceneTransform t = m_duck ? ReactionMotions::transform(ReactionMotion::ducky, m_timing.now() - *m_duck, m_motion->reduced())
                                    : SceneTransform::identity();
    paintMoved(p, name, picture, t, QPointF(0.5, 1.0));
    if (m_boo > 0) {
        QFont f = QuobiTokens::Typography::label.font(env.script);
        f.setPixelSize(12);
        p.setFont(f);
        const QString text = QuobiVoice::say({QStringLiteral("settings.boo"), {}});
        const QSizeF s(QFontMetricsF(f).horizontalAdvance(text) + 20, QFontMetricsF(f).height() + 8);
        QPainterPath capsule;
        capsule.addRoundedRect(QRectF(QPointF(0, 0), s), s.height() / 2, s.height() / 2);
        p.fillPath(capsule, env.resolve(QuobiTokens::StatusLight::warnBg));
        p.setPen(env.resolve(QuobiTokens::StatusLight::warnInk));
        p.drawText(QRectF(QPointF(0, 0), s), Qt::AlignCenter, text);
    }
    if (hasFocus()) {
        p.setPen(QPen(env[NVRoleKey::focus], 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }
}

} // namespace nv
