#include "gui/kit/NVMeasuredLayout.h"

#include <QStyle>
#include <QWidget>

#include <cmath>

namespace nv {

NVMeasuredLayout::NVMeasuredLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

NVMeasuredLayout::~NVMeasuredLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void NVMeasuredLayout::addItem(QLayoutItem* item) { m_items << item; }
int NVMeasuredLayout::count() const { return int(m_items.size()); }
QLayoutItem* NVMeasuredLayout::itemAt(int index) const { return m_items.value(index); }

QLayoutItem* NVMeasuredLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

QList<QLayoutItem*> NVMeasuredLayout::visibleItems() const
{
    QList<QLayoutItem*> items;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            items << item;
    return items;
}

QList<NVLayoutMath::Measured> NVMeasuredLayout::measured() const
{
    QList<NVLayoutMath::Measured> out;
    for (QLayoutItem* item : visibleItems()) {
        // The narrowest a widget can be drawn is its own minimum, whatever its size
        // policy says of growing in a box (a chip shortens its text below its hint).
        const QWidget* w = item->widget();
        const int least = w ? std::max(w->minimumSize().width(), w->minimumSizeHint().width())
                            : item->minimumSize().width();
        NVLayoutMath::Measured m{QSizeF(item->sizeHint()), {}, qreal(least)};
        if (item->hasHeightForWidth())
            m.heightFor = [item](qreal width) { return qreal(item->heightForWidth(int(std::floor(width)))); };
        out << m;
    }
    return out;
}

namespace {
QSize grown(const QSizeF& inner, const QMargins& margins)
{
    return QSize(int(std::ceil(inner.width())), int(std::ceil(inner.height()))).grownBy(margins);
}
} // namespace

QSize NVMeasuredLayout::sizeHint() const { return grown(innerSize(std::nullopt, measured()), contentsMargins()); }

QSize NVMeasuredLayout::minimumSize() const
{
    // The height follows the width through heightForWidth; as a floor take the ideal arrangement's.
    const QList<NVLayoutMath::Measured> items = measured();
    return grown(QSizeF(innerMinimumWidth(items), innerSize(std::nullopt, items).height()), contentsMargins());
}

int NVMeasuredLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const qreal inner = std::max(0, width - m.left() - m.right());
    return int(std::ceil(innerSize(inner, measured()).height())) + m.top() + m.bottom();
}

void NVMeasuredLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRectF inner = QRectF(rect).marginsRemoved(QMarginsF(contentsMargins()));
    const QList<QLayoutItem*> items = visibleItems();
    const QList<QRectF> frames = innerPlace(inner, measured());
    // The arithmetic is left to right; right-to-left languages see it mirrored.
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    for (int i = 0; i < items.size(); ++i) {
        if (i < frames.size()) {
            // A pane offered more than it takes keeps its top-left corner (Qt would centre it).
            const QRect frame = frames[i].toAlignedRect();
            const QRect kept(frame.topLeft(), frame.size().boundedTo(items[i]->maximumSize()));
            items[i]->setGeometry(QStyle::visualRect(direction, rect, kept));
        }
        else
            items[i]->setGeometry(QRect()); // a layout that places fewer children leaves the rest out
    }
}

} // namespace nv
