#include "gui/kit/NVBaselineRow.h"

#include "gui/kit/NVRunsText.h"

#include <QWidgetItem>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

NVRunsText* textOf(QLayoutItem* item)
{
    return qobject_cast<NVRunsText*>(item->widget());
}

int heightAt(QLayoutItem* item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

} // namespace

NVBaselineRow::NVBaselineRow(int spacing, QWidget* parent) : QLayout(parent)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

NVBaselineRow::~NVBaselineRow()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void NVBaselineRow::addText(NVRunsText* text, int stretch)
{
    addChildWidget(text);
    m_entries.append({new QWidgetItem(text), stretch});
    invalidate();
}

void NVBaselineRow::addItem(QLayoutItem* item)
{
    m_entries.append({item, 0});
}

int NVBaselineRow::count() const
{
    return int(m_entries.size());
}

QLayoutItem* NVBaselineRow::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].item : nullptr;
}

QLayoutItem* NVBaselineRow::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return m_entries.takeAt(index).item;
}

QList<QRect> NVBaselineRow::place(const QRect& r) const
{
    QList<QRect> out;
    int fixed = 0, stretches = 0, shown = 0;
    for (const Entry& e : m_entries) {
        if (e.item->isEmpty())
            continue;
        ++shown;
        if (e.stretch > 0)
            stretches += e.stretch;
        else
            fixed += e.item->sizeHint().width();
    }
    const int room = std::max(0, r.width() - fixed - spacing() * std::max(0, shown - 1));
    // Widths first, then each text's top so that every first baseline meets the lowest.
    QList<int> widths;
    qreal baseline = 0;
    for (const Entry& e : m_entries) {
        if (e.item->isEmpty())
            continue;
        const int w = e.stretch > 0 ? room * e.stretch / std::max(1, stretches) : e.item->sizeHint().width();
        widths << w;
        if (NVRunsText* t = textOf(e.item))
            baseline = std::max(baseline, t->firstBaseline());
    }
    int x = r.left(), i = 0;
    for (const Entry& e : m_entries) {
        if (e.item->isEmpty())
            continue;
        const int w = widths[i++];
        const NVRunsText* t = textOf(e.item);
        const int top = r.top() + (t ? int(std::lround(baseline - t->firstBaseline())) : 0);
        out << QRect(x, top, w, heightAt(e.item, w));
        x += w + spacing();
    }
    return out;
}

int NVBaselineRow::heightForWidth(int width) const
{
    int bottom = 0;
    for (const QRect& r : place(QRect(0, 0, width, 0)))
        bottom = std::max(bottom, r.bottom() + 1);
    return bottom;
}

QSize NVBaselineRow::sizeHint() const
{
    int width = spacing() * std::max(0, count() - 1);
    for (const Entry& e : m_entries)
        width += e.item->isEmpty() ? 0 : e.item->sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize NVBaselineRow::minimumSize() const
{
    int width = spacing() * std::max(0, count() - 1);
    for (const Entry& e : m_entries)
        width += e.item->isEmpty() ? 0 : (e.stretch > 0 ? e.item->minimumSize().width() : e.item->sizeHint().width());
    return {width, heightForWidth(width)};
}

void NVBaselineRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QList<QRect> places = place(rect);
    int i = 0;
    for (const Entry& e : m_entries)
        if (!e.item->isEmpty())
            e.item->setGeometry(places[i++]);
}

} // namespace nv
