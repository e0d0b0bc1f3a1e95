#include "gui/kit/NVEyebrow.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

namespace nv {

NVEyebrow::NVEyebrow(const QString& text, QWidget* parent)
    : NVRunsText(text, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setHeading(true);
    setWraps(false);
    setContentsMargins(int(kPadH), int(kPadV), int(kPadH), int(kPadV));
    setQuobiStyle(QuobiTokens::Typography::label);
    NVRunsText::setColor(&NVPalette::accentInk);
}

void NVEyebrow::paintEvent(QPaintEvent* event)
{
    const NVViewEnv env = NVViewEnv::of(this);
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        NVSurface::fill(p, rect(), height() / 2.0, env.resolve(env.palette.soft));
    }
    NVRunsText::paintEvent(event);
}

} // namespace nv
