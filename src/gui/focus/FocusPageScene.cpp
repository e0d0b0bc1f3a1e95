/*
 * Paints a strip with a background picture, drifting fireflies and a sleeping mascot, repainted by
 * a timer. Showing, hiding, scene activity and the reduced-motion setting all lead to follow,
 * which alone starts or stops that timer. Painting takes its time from a shared clock, so a
 * stopped timer freezes the picture without keeping any animation state.
 */
#include "gui/focus/FocusPageScene.h"

#include "gui/design/QuobiImages.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVSurface.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneLayers.h"
#include "gui/mascot/SceneMotion.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

const QString nv::FocusPageScene::kBackground = QStringLiteral("bg_13_home_branch_night");
const QString nv::FocusPageScene::kMascot = QStringLiteral("quobi_24_sleepy");

namespace nv {

// A picture that cannot be found becomes a null image, which paintEvent leaves out. The timer is
// only configured here; follow starts it once the widget is visible.
FocusPageScene::FocusPageScene(QWidget* parent)
    : QWidget(parent)
    , m_background(QuobiImages::image(kBackground).value_or(QImage()))
    , m_mascot(QuobiImages::image(kMascot).value_or(QImage()))
{
    NVAccessible::install();
    setObjectName(QStringLiteral("nv.focus.scene"));
    setFixedHeight(int(kHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Start of the sleep motion on the shared clock: painted at second 12 after a start at 10, the
    // mascot is 2 seconds into it.
    m_since = SceneLayers::sharedSeconds();
    m_life.setInterval(kLifeMs);
    connect(&m_life, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&SceneActivity::shared(), &SceneActivity::visibleChanged, this, &FocusPageScene::follow);
    m_motion = new NVMotionReader(this, [this](bool) {
        follow();
        // With motion reduced the timer stops, so this one repaint is what brings up the still
        // picture.
        update();
    });
}

QSize FocusPageScene::sizeHint() const { return {512, int(kHeight)}; }

bool FocusPageScene::motionReduced() const { return m_motion && m_motion->reduced(); }

// Keeps the picture's proportions at a fixed width: 200 by 300 gives a height of 1.5 times
// kMascotWidth. A picture without width counts as square, which avoids dividing by zero.
QRectF FocusPageScene::mascotRect(const QSizeF& strip, const QSizeF& picture)
{
    const qreal h = picture.width() > 0 ? kMascotWidth * picture.height() / picture.width() : kMascotWidth;
    return {(strip.width() - kMascotWidth) / 2, (strip.height() - h) / 2 + kMascotDrop, kMascotWidth, h};
}

void FocusPageScene::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    follow();
}

void FocusPageScene::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    follow();
}

// May be called at any time: a timer already running is left alone, since starting it again would
// restart its interval.
void FocusPageScene::follow()
{
    const bool run = isVisible() && SceneActivity::shared().visible() && !motionReduced();
    if (run && !m_life.isActive())
        m_life.start();
    else if (!run)
        m_life.stop();
}

void FocusPageScene::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    NVSurface::clip(p, QRectF(rect()), kRadius);
    if (!m_background.isNull() && m_background.width() > 0 && m_background.height() > 0) {
        // Fills the strip, its proportions kept, cut at the edges.
        const qreal scale = std::max(width() / qreal(m_background.width()), height() / qreal(m_background.height()));
        // A 1000 by 500 picture on a 500 by 100 strip scales by 0.5, the larger ratio, to 500 by
        // 250; centred, it loses 75 at the top and at the bottom.
        const QSizeF size(m_background.width() * scale, m_background.height() * scale);
        p.drawImage(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_background);
    }
    const bool still = motionReduced();
    const double t = SceneLayers::sharedSeconds();
    // Drawn before the mascot, so the fireflies pass behind it.
    if (!still)
        SceneLayers::paintAmbient(p, AmbientKind::fireflies, size(), t);
    if (m_mascot.isNull())
        return;
    const QRectF frame = mascotRect(size(), m_mascot.size());
    p.save();
    p.translate(frame.topLeft());
    if (!still) {
        QTransform sleep;
        SceneLayers::apply(sleep, SceneIdleLife::at(IdleMotion::sleep, t - m_since),
                           SceneIdleLife::anchor(IdleMotion::sleep, {0.5, 1.0}), frame.size());
        // Combined with the translation above; replacing it would draw the mascot at the strip's
        // corner.
        p.setTransform(sleep, true);
    }
    p.drawImage(QRectF(QPointF(0, 0), frame.size()), m_mascot);
    p.restore();
}

} // namespace nv
