/*
 * Keeps one toast view in step with the toast centre. follow() runs at construction and on each
 * currentChanged, makes or refills the view and sends m_motion toward 1 or 0. Each tick stores
 * m_progress, which place() turns into opacity and rise. A tap only clears the centre's toast, so
 * that exit also goes through follow().
 */
#include "gui/kit/NVToastHost.h"

#include "gui/design/Animation.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVToastView.h"

#include <QAccessible>
#include <QEvent>

#include <cmath>

namespace nv {

namespace {
// The toast's entrance and exit curve, and the plain fade under reduced motion.
constexpr Animation kMotion{{0.7, 0, 0.2, 1}, 0.36};
constexpr Animation kReducedMotion{{0, 0, 1, 1}, 0.15};
} // namespace

NVToastHost* NVToastHost::attach(QWidget* root, NVToastCenter& center)
{
    return new NVToastHost(root, center);
}

NVToastHost::NVToastHost(QWidget* root, NVToastCenter& center)
    : QObject(root), m_root(root), m_center(center)
{
    setObjectName(QStringLiteral("nvToastHost"));
    root->installEventFilter(this);
    connect(&center, &NVToastCenter::currentChanged, this, &NVToastHost::follow);
    connect(&m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_progress = v.toReal();
        place();
    });
    // The view goes only after a full fade-out with no current toast, so one that arrives during
    // the exit keeps the view. deleteLater() lets handlers still running in the view finish first.
    connect(&m_motion, &QVariantAnimation::finished, this, [this] {
        if (m_progress <= 0 && m_view && !m_center.current()) {
            m_view->deleteLater();
            m_view = nullptr;
        }
    });
    follow();
}

void NVToastHost::follow()
{
    if (!m_root)
        return;
    const auto& current = m_center.current();
    if (current) {
        if (!m_view) {
            m_view = new NVToastView(*current, m_root);
            m_view->setOnTap([this] { m_center.setCurrent(std::nullopt); });
            // Only a new view starts from hidden; a reused one carries on from the progress it
            // had.
            m_progress = 0;
        } else {
            m_view->setToast(*current); // a newer toast takes the place of the shown one
        }
        m_view->show();
        m_view->raise();
        animateTo(1);
    } else if (m_view) {
        animateTo(0);
    }
    place();
}

void NVToastHost::animateTo(qreal end)
{
    const bool reduce = m_root && NVViewEnv::of(m_root).reduceMotion;
    m_motion.stop();
    // A newer toast over a fully shown one ends here: it is placed at its new size without a
    // second entrance.
    if (m_progress == end) {
        place();
        return;
    }
    // Starting from the present progress lets an entrance turn into an exit midway without a jump.
    m_motion.setStartValue(m_progress);
    m_motion.setEndValue(end);
    (reduce ? kReducedMotion : kMotion).applyTo(m_motion);
    m_motion.start();
}

void NVToastHost::finishAnimation()
{
    // Jumping to the end time delivers the last value and ends the run, so the finished handler
    // still does its cleanup.
    if (m_motion.state() == QAbstractAnimation::Running)
        m_motion.setCurrentTime(m_motion.duration());
}

void NVToastHost::place()
{
    if (!m_view || !m_root)
        return;
    const bool reduce = NVViewEnv::of(m_root).reduceMotion;
    m_view->resize(m_view->sizeHint());
    const QRectF body = m_view->bodyRect();
    const QRect area = m_root->rect();
    // The toast's own rectangle sits 24 points above the bottom edge, centred.
    const qreal x = area.width() / 2.0 - body.center().x();
    // The body's edge counts, not the widget's, which includes shadow room: in a root 600 high
    // with body.bottom() at 60, y is 516 and the body ends at 576.
    const qreal y = area.height() - kBottom - body.bottom();
    m_view->move(int(std::lround(x)), int(std::lround(y)));
    // At progress 0.25 the toast is drawn 6 points low, 0.75 of kRise.
    m_view->setAppearance(m_progress, reduce ? 0 : (1 - m_progress) * kRise);
    m_view->raise();
}

bool NVToastHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_root && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    return QObject::eventFilter(watched, event);
}

} // namespace nv
