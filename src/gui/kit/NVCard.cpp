#include "gui/kit/NVCard.h"

#include "gui/design/NVShadowPainter.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVWidthHint.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>

#include <cmath>

namespace nv {

namespace {
// The card's column: its parts at the top and across its width. A layout
// alignment would do that too, but it caps the parts at their size hints,
// which cuts wrapped text; this column gives them their height at the width.
class TopColumn : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;
    void setGeometry(const QRect& rect) override
    {
        QRect used = rect;
        const int wanted = hasHeightForWidth() ? heightForWidth(rect.width()) : sizeHint().height();
        if (wanted < rect.height())
            used.setHeight(wanted);
        QVBoxLayout::setGeometry(used);
    }
};
} // namespace

NVCard::NVCard(NVCardStyle style, qreal padding, qreal radius, bool fillHeight, QWidget* parent)
    : QWidget(parent), m_style(style), m_padding(padding), m_radius(radius)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_content = new TopColumn(this);
    m_content->setSpacing(0);
    setShadow({}, false);
    setSizePolicy(QSizePolicy::Expanding, fillHeight ? QSizePolicy::Expanding : QSizePolicy::Maximum);
}

void NVCard::setShadow(NVShadowStack layers, bool shaped)
{
    m_shadow = layers;
    m_shaped = shaped;
    const QMarginsF reach = shaped ? NVShadowPainter::outerMargins(layers) : NVSurface::dropShadowMargins(layers);
    m_room = QMarginsF(std::ceil(reach.left()), std::ceil(reach.top()), std::ceil(reach.right()),
                       std::ceil(reach.bottom()));
    m_content->setContentsMargins((m_room + QMarginsF(m_padding, m_padding, m_padding, m_padding)).toMargins());
    update();
}

QSize NVCard::sizeHint() const { return nvHintAtWidth(this, QWidget::sizeHint()); }

void NVCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    nvRehintOnWidth(this, event);
}

QRectF NVCard::cardRect() const { return QRectF(rect()).marginsRemoved(m_room); }

void NVCard::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QRectF card = cardRect();
    const qreal radius = NVSurface::cardRadius(m_radius);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_shaped)
        NVSurface::shapedShadowOuter(p, card, radius, m_shadow, env.scheme());
    else if (!m_shadow.empty())
        NVSurface::dropShadow(p, card, radius, m_shadow, env.scheme());
    NVSurface::card(p, card, m_style, m_radius, env.palette, env.scheme());
    if (m_shaped)
        NVSurface::shapedShadowInset(p, card, radius, m_shadow, env.scheme());
}

void NVCard::mousePressEvent(QMouseEvent* event)
{
    // Only the rounded shape answers the pointer, not the room around its corners.
    if (!NVSurface::contains(cardRect(), NVSurface::cardRadius(m_radius), event->position()))
        event->ignore();
    else
        QWidget::mousePressEvent(event);
}

} // namespace nv
