/*
 * Places two widgets either side by side or stacked and centred, depending on a flag the owner
 * sets through setTwoColumns(). Both the height asked for and the final geometry come from
 * place(), so what is measured and what is drawn agree. Slot 0 is the left widget and slot 1 the
 * right.
 */
#include "gui/money/WalletColumnsLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

int heightAt(QLayoutItem* item, int width)
{
    // A hidden widget's item counts as empty and takes no height.
    if (!item || item->isEmpty())
        return 0;
    const int h = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    return std::max(h, item->minimumSize().height());
}

} // namespace

WalletColumnsLayout::WalletColumnsLayout(QWidget* left, QWidget* right, Measures measures, QWidget* parent)
    : QLayout(parent), m_m(measures)
{
    setContentsMargins(0, 0, 0, 0);
    // Added as child widgets with hand-made items, because addWidget() would go through addItem(),
    // which deletes what it is given.
    addChildWidget(left);
    addChildWidget(right);
    m_items = {new QWidgetItem(left), new QWidgetItem(right)};
}

WalletColumnsLayout::~WalletColumnsLayout()
{
    // A QWidgetItem does not own its widget, so this frees the wrappers alone.
    for (QLayoutItem* item : m_items)
        delete item;
}

void WalletColumnsLayout::setTwoColumns(bool two)
{
    if (two == m_two)
        return;
    m_two = two;
    invalidate();
}

void WalletColumnsLayout::addItem(QLayoutItem* item)
{
    // The two columns are given at construction; nothing else belongs here.
    delete item;
}

QLayoutItem* WalletColumnsLayout::itemAt(int index) const
{
    return index >= 0 && index < int(m_items.size()) ? m_items[size_t(index)] : nullptr;
}

QLayoutItem* WalletColumnsLayout::takeAt(int index)
{
    if (index < 0 || index >= int(m_items.size()))
        return nullptr;
    QLayoutItem* item = m_items[size_t(index)];
    m_items[size_t(index)] = nullptr;
    return item;
}

int WalletColumnsLayout::count() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](QLayoutItem* i) { return i != nullptr; }));
}

WalletColumnsLayout::Placed WalletColumnsLayout::place(const QRect& rect) const
{
    QLayoutItem* left = m_items[0];
    QLayoutItem* right = m_items[1];
    const bool rightShown = right && !right->isEmpty();
    Placed out;
    if (m_two) {
        const int lw = int(std::lround(m_m.leftWidth));
        const int gap = int(std::lround(m_m.gap));
        // At a width of 1000 the right gets 1000 - 420 - 24 = 556; below 804 it stays at 360.
        const int rw = std::max(int(std::lround(m_m.rightMin)), rect.width() - lw - gap);
        out.left = QRect(rect.left(), rect.top(), lw, heightAt(left, lw));
        out.right = QRect(rect.left() + lw + gap, rect.top(), rw, rightShown ? heightAt(right, rw) : 0);
        return out;
    }
    const int w = std::min(rect.width(), int(std::lround(m_m.narrowMax)));
    // At a width of 700 the column is 560 wide and starts 70 in.
    const int x = rect.left() + (rect.width() - w) / 2;
    out.left = QRect(x, rect.top(), w, heightAt(left, w));
    // QRect::bottom() is top + height - 1, hence the 1: a left of height 300 at top 0 puts the
    // right at 316. A hidden right drops the spacing and adds no height.
    const int below = out.left.bottom() + 1 + (rightShown ? int(std::lround(m_m.spacing)) : 0);
    out.right = QRect(x, below, w, rightShown ? heightAt(right, w) : 0);
    return out;
}

int WalletColumnsLayout::heightForWidth(int width) const
{
    const Placed p = place(QRect(0, 0, width, 0));
    return std::max(p.left.bottom(), p.right.bottom()) + 1;
}

QSize WalletColumnsLayout::sizeHint() const
{
    const int w = m_two ? int(m_m.leftWidth + m_m.gap + m_m.rightMin) : int(m_m.narrowMax);
    return {w, heightForWidth(w)};
}

QSize WalletColumnsLayout::minimumSize() const
{
    // One column gives way to any width; two need their fixed left and the right's least.
    const int w = m_two ? int(m_m.leftWidth + m_m.gap + m_m.rightMin) : 0;
    return {w, 0};
}

void WalletColumnsLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const Placed p = place(rect);
    if (m_items[0])
        m_items[0]->setGeometry(p.left);
    if (m_items[1])
        m_items[1]->setGeometry(p.right);
}

} // namespace nv
