/*
 * Sets its width once, rounded to a whole point, and lays one padded column inside; each paint
 * looks the environment up again, so the background takes the colours in effect then.
 */
#include "gui/kit/V3SheetFrame.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

#include <QPainter>

#include <cmath>

namespace nv {

V3SheetFrame::V3SheetFrame(qreal width, QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(int(std::round(width)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_content = nvVStack(kSpacing, {kPadding, kPadding, kPadding, kPadding}, this);
}

void V3SheetFrame::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.fillRect(rect(), env.resolve(env.quobiColors.appBg));
}

} // namespace nv
