#include "gui/growth/FriendsCoupleView.h"

#include "core/l10n/QuobiVoice.h"
#include "core/scene/FriendsPageModel.h"
#include "core/scene/SceneReactions.h"
#include "gui/design/QuobiImages.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneMotion.h"
#include "gui/mascot/SceneParticles.h"
#include "gui/mascot/SceneStage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace nv {

namespace {

constexpr int kCoupleFrameMs = 16, kCoupleBreathMs = 50;

void applyCoupleTransform(QPainter& p, const SceneTransform& t, QPointF anchor)
{
    p.translate(anchor.x() + t.dx, anchor.y() + t.dy);
    p.rotate(t.rotation);
    p.scale(t.sx, t.sy);
    p.translate(-anchor);
    p.setOpacity(p.opacity() * std::clamp(t.opacity, 0.0, 1.0));
}

} // namespace

FriendsCoupleView::FriendsCoupleView(const QString& image, const QuobiWords& label, SceneStage& stage, QWidget* parent)
    : QWidget(parent), m_image(image), m_stage(stage), m_born(stage.now())
{
    setObjectName(QStringLiteral("nv.friends.couple"));
    setAccessibleName(QuobiVoice::say(label));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(int(kHeight));
    m_frames.setInterval(kCoupleFrameMs);
    connect(&m_frames, &QTimer::timeout, this, [this] {
        update();
        followStage();
    });
    // The breath is slow: a few frames a second are enough, and none while hidden.
    m_breath.setInterval(kCoupleBreathMs);
    connect(&m_breath, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_breath.start();
    connect(&m_stage, &SceneStage::changed, this, &FriendsCoupleView::followStage);
    connect(&SceneActivity::shared(), &SceneActivity::visibleChanged, this, &FriendsCoupleView::followStage);
}

void FriendsCoupleView::setReduceMotion(bool on)
{
    m_reduceMotion = on;
    if (on)
        m_breath.stop();
    else if (!m_breath.isActive())
        m_breath.start();
    update();
}

QRectF FriendsCoupleView::coupleRect() const
{
    QSizeF size(kCoupleWidth, kHeight);
    if (const std::optional<QSize> picture = QuobiImages::size(m_image))
        size = QSizeF(*picture).scaled(kCoupleWidth, kHeight * 4, Qt::KeepAspectRatio);
    return QRectF(0, 0, size.width(), size.height());
}

void FriendsCoupleView::followStage()
{
    const bool moving = m_stage.reactions().contains(QStringLiteral("couple")) || !m_stage.particles().isEmpty();
    const bool run = moving && SceneActivity::shared().visible() && isVisible();
    if (run && !m_frames.isActive())
        m_frames.start();
    else if (!run && m_frames.isActive()) {
        m_frames.stop();
        update();
    }
}

void FriendsCoupleView::tapCouple()
{
    m_stage.setReduceMotion(m_reduceMotion);
    m_stage.playCues(FriendsPageModel::coupleTap(), kHeartsFrom);
    followStage();
}

void FriendsCoupleView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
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

void FriendsCoupleView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.setClipPath(card);
    if (const std::optional<QSize> bg = QuobiImages::size(kBackground)) {
        const QSizeF filled = QSizeF(*bg).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        SceneParticles::drawPicture(p, kBackground, QRectF((width() - filled.width()) / 2, (height() - filled.height()) / 2,
                                                           filled.width(), filled.height()));
    }

    const QRectF couple = coupleRect();
    const QPointF foot(couple.center().x(), couple.bottom());
    p.save();
    if (!m_reduceMotion && SceneActivity::shared().visible())
        applyCoupleTransform(p, SceneIdleLife::at(IdleMotion::breath, m_stage.now() - m_born),
                             SceneIdleLife::anchor(IdleMotion::breath, foot));
    const auto hop = m_stage.reactions().constFind(QStringLiteral("couple"));
    if (hop != m_stage.reactions().constEnd())
        applyCoupleTransform(p, ReactionMotions::transform(ReactionMotion::squash, m_stage.now() - hop->start, m_reduceMotion),
                             foot);
    SceneParticles::drawPicture(p, m_image, couple);
    p.restore();
    SceneParticles::paint(p, m_stage);
    if (hasFocus()) {
        p.setClipping(false);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
    }
}

} // namespace nv
