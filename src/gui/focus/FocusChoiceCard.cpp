#include "gui/focus/FocusChoiceCard.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

namespace nv {

FocusChoiceCard::FocusChoiceCard(bool lip, qreal ringRadius, QWidget* parent)
    : NVChoiceButton(ringRadius, parent), m_lip(lip)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    m_content = new QVBoxLayout(this);
    m_content->setContentsMargins(0, 0, 0, lip ? int(kLip) : 0);
    m_content->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QColor FocusChoiceCard::faceColor() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    return env.resolve(isSelected() ? env.quobiColors.softBlue : env.quobiColors.surface);
}

QColor FocusChoiceCard::borderColor() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    return env.resolve(isSelected() ? env.quobiColors.accent : env.quobiColors.line);
}

QSize FocusChoiceCard::sizeHint() const { return m_content->sizeHint(); }

QSize FocusChoiceCard::minimumSizeHint() const { return m_content->minimumSize(); }

int FocusChoiceCard::heightForWidth(int width) const { return m_content->totalHeightForWidth(width); }

void FocusChoiceCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const NVViewEnv env = NVViewEnv::of(this);
    const QRectF face = QRectF(rect()).adjusted(0, 0, 0, m_lip ? -kLip : 0);
    if (m_lip)
        NVSurface::pressLip(p, face, kRadius, env.resolve(isSelected() ? env.quobiColors.accentDeep : env.quobiColors.line),
                            kLip);
    NVSurface::fill(p, face, kRadius, faceColor());
    NVSurface::insideBorder(p, face, kRadius, borderColor(), kBorder);
}

} // namespace nv
