#include "gui/mascot/StreakSkyCard.h"

#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/SceneReactions.h"
#include "gui/kit/NVMotionReader.h"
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

namespace {

constexpr int kSkyFrameMs = 16;

} // namespace

StreakSkyCard::StreakSkyCard(const QString& image, const QuobiWords& label, bool walletRuns, QWidget* parent,
                             SceneStage::Timing timing, QuobiMemory* memory, QuobiSoundPlayer* sound)
    : QWidget(parent), m_image(image), m_walletRuns(walletRuns),
      m_memory(memory ? *memory : QuobiMemory::shared()), m_sound(sound)
{
    setObjectName(QStringLiteral("nv.streak.sky"));
    setAccessibleName(QuobiVoice::say(label));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    m_fx = new SceneStage(std::move(timing), {sound, [this](SecretID s, bool) { m_memory.find(s, m_walletRuns); }}, this);
    m_motion = new NVMotionReader(this, [this](bool) { update(); });
    m_frame.setInterval(kSkyFrameMs);
    connect(&m_frame, &QTimer::timeout, this, [this] { follow(); update(); });
    connect(m_fx, &SceneStage::changed, this, &StreakSkyCard::follow);
    connect(&SceneActivity::shared(), &SceneActivity::visibleChanged, this, &StreakSkyCard::follow);
}

void StreakSkyCard::setImage(const QString& image)
{
    m_image = image;
    update();
}

QRectF StreakSkyCard::pictureRect() const
{
    const double h = kPicture * ScenePictures::aspect(m_image);
    return {(width() - kPicture) / 2.0, (height() - h) / 2.0, double(kPicture), h};
}

void StreakSkyCard::tap()
{
    const bool reduced = m_motion->reduced();
    m_fx->setReduceMotion(reduced);
    QuobiSoundPlayer& sound = m_sound ? *m_sound : QuobiSoundPlayer::shared();
    for (const SceneCue& cue : m_taps.tap()) {
        switch (cue.kind) {
        case SceneCue::Kind::motion: {
            const double start = m_fx->now();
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
            m_flyBy = true;
            const int token = ++m_flyToken;
            m_fx->timing().later(cue.seconds, this, [this, token] {
                if (m_flyToken == token) {
                    m_flyBy = false;
                    update();
                }
            });
            break;
        }
        case SceneCue::Kind::effect:
            m_fx->burst(cue.effect, pictureRect().topLeft() + QPointF(75, 60));
            break;
        case SceneCue::Kind::sound:
            if (!sound.touched())
                sound.setTouched();
            sound.play(cue.sound, QuobiSoundPlace::page, 1.0);
            break;
        case SceneCue::Kind::secret:
            m_memory.find(cue.secret, m_walletRuns);
            break;
        default:
            break;
        }
    }
    follow();
    update();
}

void StreakSkyCard::follow()
{
    const bool moving = m_roll || !m_fx->particles().isEmpty();
    const bool run = moving && SceneActivity::shared().visible();
    if (run && !m_frame.isActive())
        m_frame.start();
    else if (!run && m_frame.isActive())
        m_frame.stop();
}

void StreakSkyCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

void StreakSkyCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StreakSkyCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.setClipPath(clip);
    const QString bg = QStringLiteral("bg_07_open_sky");
    const double aspect = ScenePictures::aspect(bg);
    const double w = std::max<double>(width(), height() / aspect);
    SceneParticles::drawPicture(p, bg, QRectF((width() - w) / 2, (height() - w * aspect) / 2, w, w * aspect));
    const bool reduced = m_motion->reduced();
    if (!reduced)
        SceneLayers::paintAmbient(p, AmbientKind::petals, QSizeF(size()), SceneLayers::sharedSeconds());

    const QRectF picture = pictureRect();
    const SceneTransform roll = m_roll ? ReactionMotions::transform(ReactionMotion::roll, m_fx->now() - *m_roll, reduced)
                                       : SceneTransform::identity();
    p.save();
    QTransform t;
    SceneLayers::apply(t, roll, QPointF(0.5, 0.5), picture.size());
    p.translate(picture.topLeft());
    p.setTransform(t, true);
    p.setOpacity(std::clamp(roll.opacity, 0.0, 1.0));
    SceneParticles::drawPicture(p, m_image, QRectF(QPointF(0, 0), picture.size()));
    p.restore();
    SceneParticles::paint(p, *m_fx);
    if (m_flyBy) {
        const QString couple = QStringLiteral("couple_02_flying_together");
        const double h = kFlyBy * ScenePictures::aspect(couple);
        SceneParticles::drawPicture(p, couple, QRectF(width() / 2.0 + 90 - kFlyBy / 2.0, height() / 2.0 - 60 - h / 2, kFlyBy, h));
    }
    if (hasFocus()) {
        p.setClipping(false);
        p.setPen(QPen(QColor(255, 255, 255, 200), 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
    }
}

} // namespace nv
