/*
 * Cleans the share once at construction, then paints the track and the used part over it from that
 * fixed value.
 */
#include "gui/today/TodayBar.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVShapes.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

// NaN and infinity become 0, since clamping alone would let NaN through; 1.7 becomes 1.
TodayBar::TodayBar(double share, QWidget* parent)
    : QWidget(parent), m_share(std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TodayBar::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(env[NVRoleKey::hairline]);
    p.drawPath(NVShapes::capsule(QRectF(rect())));
    if (m_share > 0) {
        // A share of 0.25 on a 200-point bar fills 50.
        p.setBrush(env.resolve(env.palette.accent));
        p.drawPath(NVShapes::capsule(QRectF(0, 0, width() * m_share, height())));
    }
}

} // namespace nv
