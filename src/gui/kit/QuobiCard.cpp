/*
 * Lays out a column of content on a card and paints a face with a lip below it. The constructor
 * adds the lip's height to the bottom margin, and faceRect() takes the same kLip off the height,
 * so content and drawing stay in step. A new card holds its content to the top; letContentWrap()
 * gives that up for height-for-width.
 */
#include "gui/kit/QuobiCard.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {
namespace T = QuobiTokens;
constexpr qreal kLip = T::Depth::lift;
} // namespace

QuobiCard::QuobiCard(qreal padding, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The size hint is the ceiling for the height, so spare room in a column does not stretch the
    // card.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_content = new QVBoxLayout(this);
    const int pad = int(std::round(padding));
    m_content->setContentsMargins(pad, pad, pad, pad + int(kLip));
    m_content->setAlignment(Qt::AlignLeading | Qt::AlignTop);
}

void QuobiCard::letContentWrap()
{
    m_content->setAlignment(Qt::Alignment());
    // Free to grow past its one-line size hint, to the height its width needs.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QuobiCard* quobiWrappingCard(qreal padding, QWidget* parent)
{
    auto* card = new QuobiCard(padding, parent);
    card->letContentWrap();
    return card;
}

QRectF QuobiCard::faceRect() const
{
    // Held at 0, so a card squeezed below the lip's height gives an empty face, not a negative
    // one.
    return QRectF(0, 0, width(), std::max<qreal>(0, height() - kLip));
}

void QuobiCard::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    const QRectF face = faceRect();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The lip goes first, so that the face covers whatever part of it lies underneath.
    NVSurface::pressLip(p, face, T::Radius::card, env.resolve(c.line), kLip);
    NVSurface::box(p, face, T::Radius::card, env.resolve(c.surface), env.resolve(c.line));
}

} // namespace nv
