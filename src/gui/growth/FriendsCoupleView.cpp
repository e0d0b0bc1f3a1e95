/*
 * Paints a rounded card with a couple picture that breathes at rest and answers a click or key
 * with a squash and hearts. The tap plays cues on the shared SceneStage, and paintEvent reads
 * reactions and particles back from it. followStage picks between two timers, fast full repaints
 * while the stage is busy and slow partial ones for the breath, so it has to run whenever stage,
 * visibility or motion setting changes.
 */
#include "gui/growth/FriendsCoupleView.h"

#include "core/l10n/QuobiVoice.h"
#include "core/scene/FriendsPageModel.h"
#include "core/scene/SceneReactions.h"
#include "gui/design/QuobiImages.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneMotion.h"
#include "gui/mascot/SceneParticles.h"
#include "gui/mascot/SceneStage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

const QString nv::FriendsCoupleView::kBackground = QStringLiteral("bg_12_home_branch_day");

namespace nv {

namespace {

constexpr int kCoupleFrameMs = 16, kCoupleBreathMs = 50;
// How far the breath may reach beyond the picture's own rectangle.
constexpr int kBreathRoom = 12;

// QPainter applies the last call to a point first: the anchor moves to the origin, then scale,
// rotation and the way back plus the offset. With the anchor at y 200 and sy 0.9, a point at y 100
// lands at 110 while the anchor stays put.
void applyCoupleTransform(QPainter& p, const SceneTransform& t, QPointF anchor)
{
    p.translate(anchor.x() + t.dx, anchor.y() + t.dy);
    p.rotate(t.rotation);
    p.scale(t.sx, t.sy);
    p.translate(-anchor);
    // Multiplied, not replaced, so that breath and squash can both be applied to one painter.
    p.setOpacity(p.opacity() * std::clamp(t.opacity, 0.0, 1.0));
}

} // namespace

FriendsCoupleView::FriendsCoupleView(const QString& image, const QuobiWords& label, SceneStage& stage, QWidget* parent)
    : QWidget(parent), m_image(image), m_stage(stage), m_born(stage.now())
{
    NVAccessible::install();
    setObjectName(QStringLiteral("nv.friends.couple"));
    setAccessibleName(QuobiVoice::say(label));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(int(kHeight));
    new NVFocusRing(this, {std::nullopt, 2, kRadius});
    m_frames.setInterval(kCoupleFrameMs);
    // Each frame asks followStage again, which lets the timer stop itself once the stage holds no
    // couple reaction and no particles.
    connect(&m_frames, &QTimer::timeout, this, [this] {
        update();
        followStage();
    });
    // The breath is slow: a few frames a second are enough.
    m_breath.setInterval(kCoupleBreathMs);
    connect(&m_breath, &QTimer::timeout, this, [this] { update(breathRect()); });
    connect(&m_stage, &SceneStage::changed, this, &FriendsCoupleView::followStage);
    connect(&SceneActivity::shared(), &SceneActivity::visibleChanged, this, &FriendsCoupleView::followStage);
    m_motion = new NVMotionReader(this, [this](bool) {
        followStage();
        update();
    });
}

bool FriendsCoupleView::motionReduced() const { return m_motion && m_motion->reduced(); }

QRectF FriendsCoupleView::coupleRect() const
{
    // The card's height is just the fallback for a picture of unknown size. Otherwise the width
    // decides, and a 400 by 600 picture becomes 1.5 times kCoupleWidth high, unless that exceeds
    // four card heights.
    QSizeF size(kCoupleWidth, kHeight);
    if (const std::optional<QSize> picture = QuobiImages::size(m_image))
        size = QSizeF(*picture).scaled(kCoupleWidth, kHeight * 4, Qt::KeepAspectRatio);
    // Centred on the card; the card cuts what reaches past it.
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QRect FriendsCoupleView::breathRect() const
{
    return coupleRect().toAlignedRect().adjusted(-kBreathRoom, -kBreathRoom, kBreathRoom, kBreathRoom);
}

void FriendsCoupleView::followStage()
{
    const bool seen = SceneActivity::shared().visible() && isVisible();
    const bool moving = m_stage.reactions().contains(QStringLiteral("couple")) || !m_stage.particles().isEmpty();
    const bool run = moving && seen;
    // Starting an active QTimer resets its interval, so stage changes arriving faster than 16 ms
    // could hold back the frames; hence the isActive checks.
    if (run && !m_frames.isActive())
        m_frames.start();
    else if (!run && m_frames.isActive()) {
        m_frames.stop();
        // One last full repaint removes what the final frame left outside the breath's rectangle.
        update();
    }
    const bool breathe = seen && !run && !motionReduced();
    if (breathe && !m_breath.isActive())
        m_breath.start();
    else if (!breathe)
        m_breath.stop();
}

void FriendsCoupleView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followStage();
}

void FriendsCoupleView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    followStage();
}

void FriendsCoupleView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_backdrop = QPixmap();
}

void FriendsCoupleView::tapCouple()
{
    // The stage picks the squash's reduced form before the hearts burst.
    m_stage.setReduceMotion(motionReduced());
    // kHeartsFrom counts from the couple's top left corner, because paintEvent shifts the
    // particles there.
    m_stage.playCues(FriendsPageModel::coupleTap(), kHeartsFrom);
    followStage();
}

// Both rectangles are tested: the couple can reach past the card, and a release after a drag can
// arrive from outside the widget.
void FriendsCoupleView::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the couple answers a click; the background around it does not.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && coupleRect().contains(event->position()))
        tapCouple();
    QWidget::mouseReleaseEvent(event);
}

void FriendsCoupleView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        tapCouple();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The background is drawn once for the view's size, so breath frames only copy it.
const QPixmap& FriendsCoupleView::backdrop()
{
    const qreal dpr = devicePixelRatioF();
    // Compared in device pixels, so a move to another screen also rebuilds it: a 300 by 100 view
    // needs 600 by 200 at ratio 2.
    if (!m_backdrop.isNull() && m_backdrop.size() == (QSizeF(size()) * dpr).toSize())
        return m_backdrop;
    m_backdrop = QPixmap((QSizeF(size()) * dpr).toSize());
    m_backdrop.setDevicePixelRatio(dpr);
    m_backdrop.fill(Qt::transparent);
    QPainter p(&m_backdrop);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.setClipPath(card);
    if (const std::optional<QSize> bg = QuobiImages::size(kBackground)) {
        // Fills the card and lets the clip cut the rest: a 200 by 100 picture in a 400 by 100 view
        // becomes 400 by 200 and starts at y -50.
        const QSizeF filled = QSizeF(*bg).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        SceneParticles::drawPicture(p, kBackground, QRectF((width() - filled.width()) / 2, (height() - filled.height()) / 2,
                                                           filled.width(), filled.height()));
    }
    return m_backdrop;
}

void FriendsCoupleView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, backdrop());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.setClipPath(card);

    const QRectF couple = coupleRect();
    const QPointF foot(couple.center().x(), couple.bottom());
    const bool reduced = motionReduced();
    // Breath and squash apply to the couple alone; restore drops them before the hearts are drawn.
    // Both are anchored at the foot, so the pair stays on the ground.
    p.save();
    if (!reduced && SceneActivity::shared().visible())
        applyCoupleTransform(p, SceneIdleLife::at(IdleMotion::breath, m_stage.now() - m_born),
                             SceneIdleLife::anchor(IdleMotion::breath, foot));
    const auto hop = m_stage.reactions().constFind(QStringLiteral("couple"));
    if (hop != m_stage.reactions().constEnd())
        applyCoupleTransform(p, ReactionMotions::transform(ReactionMotion::squash, m_stage.now() - hop->start, reduced),
                             foot);
    SceneParticles::drawPicture(p, m_image, couple);
    p.restore();
    // The hearts rise from the pair: their places are the couple's own.
    p.translate(couple.topLeft());
    SceneParticles::paint(p, m_stage);
}

} // namespace nv
