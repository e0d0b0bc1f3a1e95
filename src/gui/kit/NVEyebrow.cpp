#include "gui/kit/NVEyebrow.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

#include <algorithm>

namespace nv {

NVEyebrow::NVEyebrow(const QString& text, QWidget* parent)
    : NVRunsText(text, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setHeading(true);
    // At a large text size a long tag wraps at its words rather than
    // pushing the sheet wider than its window.
    setKeepsWords(true);
    setContentsMargins(int(kPadH), int(kPadV), int(kPadH), int(kPadV));
    setQuobiStyle(QuobiTokens::Typography::label);
    NVRunsText::setColor(&NVPalette::accentInk);
}

void NVEyebrow::resizeEvent(QResizeEvent* event)
{
    NVRunsText::resizeEvent(event);
    // A chip never grows with its row (beside a tall picture): no taller than
    // its lines at this width, so the capsule hugs them. A size policy cannot
    // say that of a text whose height follows its width.
    const int lines = heightForWidth(width());
    if (lines > 0 && maximumHeight() != lines)
        setMaximumHeight(lines);
}

void NVEyebrow::paintEvent(QPaintEvent* event)
{
    const NVViewEnv env = NVViewEnv::of(this);
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A capsule round one line; wrapped lines keep its rounded ends' size.
        const qreal radius = std::min(height(), sizeHint().height()) / 2.0;
        NVSurface::fill(p, rect(), radius, env.resolve(env.palette.soft));
    }
    NVRunsText::paintEvent(event);
}

} // namespace nv
