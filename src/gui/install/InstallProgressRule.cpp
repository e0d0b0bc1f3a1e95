/*
 * Paints the install steps as a row of equal segments from three values that set() stores
 * together. Each set() also renews the spoken name and schedules a repaint, and paintEvent()
 * derives everything else from the current size and layout direction.
 */
#include "gui/install/InstallProgressRule.h"

#include "core/l10n/NVText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

#include <algorithm>

namespace nv {

InstallProgressRule::InstallProgressRule(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    set(0, false, std::nullopt);
}

void InstallProgressRule::set(int step, bool done, std::optional<int> stopped)
{
    m_step = step;
    m_done = done;
    m_stopped = stopped;
    // The count is capped, so a step of 7 still reads as 6 of 6.
    setAccessibleName(trEn(QStringLiteral("mac.install.progressA11y"), QStringLiteral("Install progress: %1$@ of %2$@ steps done"),
                           QString::number(std::min(step, kSegments)), QString::number(kSegments)));
    update();
}

// 6 * 40 plus five gaps of 4 makes 260 wide, 12 high.
QSize InstallProgressRule::sizeHint() const { return QSizeF(kSegments * 40 + (kSegments - 1) * kSpacing, kHeight).toSize(); }

QSize InstallProgressRule::minimumSizeHint() const { return QSizeF(kSegments * 4, kHeight).toSize(); }

void InstallProgressRule::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The gaps come off first: at 260 wide, (260 - 20) / 6 leaves 40 for each segment.
    const qreal w = (width() - (kSegments - 1) * kSpacing) / kSegments;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < kSegments; ++i) {
        // Right to left, the first segment sits at the right edge. At 260 wide, segments 0 and 1
        // start at 0 and 44, or mirrored at 220 and 176.
        const qreal x = rtl ? width() - (i + 1) * w - i * kSpacing : i * (w + kSpacing);
        const QRectF r(x, (height() - kHeight) / 2, w, kHeight);
        // Tested before the stop, so a finished segment stays in the accent even if `stopped`
        // names it.
        if (m_done || i < m_step) {
            NVSurface::fill(p, r, kRadius, env.resolve(env.palette.accent));
        } else if (m_stopped && *m_stopped == i) {
            QColor fill = env.resolve(env.palette.badInk);
            fill.setAlphaF(kStopOpacity);
            NVSurface::fill(p, r, kRadius, fill);
            NVSurface::insideBorder(p, r, kRadius, env.resolve(env.palette.badInk), kStopBorder);
        } else {
            NVSurface::fill(p, r, kRadius, env.resolve(QuobiColors::free.track));
        }
    }
}

} // namespace nv
