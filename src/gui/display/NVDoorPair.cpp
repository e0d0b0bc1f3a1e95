/*
 * Owns two door cards and sets their geometry by hand, without a QLayout. One width test chooses
 * between columns and a stack, and heightForWidth and place then use the same sums, so a change to
 * one has to be made in the other. The cards are placed again on a resize, on new statuses and on
 * a change of scope.
 */
#include "gui/display/NVDoorPair.h"

#include "core/l10n/NVText.h"
#include "gui/display/NVDisplayText.h"
#include "gui/display/NVDoorCard.h"
#include "gui/kit/NVScope.h"

#include <algorithm>

namespace nv {

NVDoorPair::NVDoorPair(NVDoorStatus now, NVDoorStatus later, std::optional<qint64> laterLeft,
                       std::function<void(NVDoorKind)> onOpen, bool compact, QWidget* parent)
    : QWidget(parent), m_compact(compact)
{
    // Gives each card a callback tied to its own kind. The handler is captured by value because it
    // is used long after the constructor returns, and an empty handler makes the press do nothing.
    const auto open = [onOpen](NVDoorKind kind) {
        return [onOpen, kind] {
            if (onOpen)
                onOpen(kind);
        };
    };
    m_now = new NVDoorCard(NVDoorKind::now, std::move(now), QStringLiteral("Click"), open(NVDoorKind::now),
                           std::nullopt, compact, this);
    m_later = new NVDoorCard(NVDoorKind::later, std::move(later), QStringLiteral("Click"), open(NVDoorKind::later),
                             laterLeft, compact, this);
    setAccessibleName(nv::tr(QStringLiteral("free.shield.get")));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void NVDoorPair::setStatuses(NVDoorStatus now, NVDoorStatus later)
{
    m_now->setStatus(std::move(now));
    m_later->setStatus(std::move(later));
    // A new footer can change a card's height. The cards are also placed at once, since no resize
    // event comes if the pair keeps its size.
    updateGeometry();
    place();
}

NVDoorCard* NVDoorPair::card(NVDoorKind kind) const
{
    return kind == NVDoorKind::now ? m_now : m_later;
}

double NVDoorPair::stackingWidth(bool compact, DynamicTypeSize size)
{
    // At a factor of 1.5 the regular pair stacks below 450 and the compact one below 600.
    return (compact ? 400.0 : 300.0) * NVDisplayText::layoutFactor(size);
}

bool NVDoorPair::stackedAt(int width) const
{
    // The limit itself still gives columns: at factor 1 a regular pair stacks at 299 but not at
    // 300.
    return width < stackingWidth(m_compact, NVViewEnv::of(this).textSize);
}

bool NVDoorPair::stacked() const
{
    return stackedAt(width());
}

int NVDoorPair::heightForWidth(int width) const
{
    const int spacing = m_compact ? 8 : 10;
    if (stackedAt(width))
        return m_now->heightForWidth(width) + spacing + m_later->heightForWidth(width);
    const int column = std::max(0, (width - spacing) / 2);
    return std::max(m_now->heightForWidth(column), m_later->heightForWidth(column));
}

QSize NVDoorPair::sizeHint() const
{
    const int w = int(stackingWidth(m_compact, NVViewEnv::of(this).textSize));
    return {w, heightForWidth(w)};
}

QSize NVDoorPair::minimumSizeHint() const
{
    // The real height follows the width through heightForWidth; ask for little more than one row of cards.
    const int w = int(stackingWidth(m_compact, NVViewEnv::of(this).textSize));
    return {160, heightForWidth(w)};
}

void NVDoorPair::place()
{
    const int spacing = m_compact ? 8 : 10;
    const int w = width();
    if (stackedAt(w)) {
        const int h1 = m_now->heightForWidth(w);
        m_now->setGeometry(0, 0, w, h1);
        m_later->setGeometry(0, h1 + spacing, w, m_later->heightForWidth(w));
        return;
    }
    const int column = std::max(0, (w - spacing) / 2);
    // Both cards get the height of the taller one, and the shorter card puts its spare height
    // above its pill.
    const int h = std::max(m_now->heightForWidth(column), m_later->heightForWidth(column));
    m_now->setGeometry(0, 0, column, h);
    // The later card is set from the right edge, so an odd pixel falls into the gap: a width of
    // 311 gives columns of 150 and a gap of 11 instead of 10.
    m_later->setGeometry(w - column, 0, column, h);
}

void NVDoorPair::resizeEvent(QResizeEvent*)
{
    place();
}

bool NVDoorPair::event(QEvent* event)
{
    if (NVScope::isChange(this, event)) {
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

} // namespace nv
