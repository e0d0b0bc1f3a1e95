/*
 * Lays texts out from left to right by one calculation, frames(), which both the size and the
 * placement use, so the two cannot disagree. The measured items handed in are matched by index
 * with the list shown() builds afresh on each call, which adds the baseline and stretch of every
 * visible text.
 */
#include "gui/kit/NVBaselineRow.h"

#include "gui/kit/NVRunsText.h"

#include <QWidgetItem>

#include <algorithm>

namespace nv {

NVBaselineRow::NVBaselineRow(int spacing, QWidget* parent) : NVMeasuredLayout(parent)
{
    setSpacing(spacing);
}

void NVBaselineRow::addText(NVRunsText* text, int stretch)
{
    addChildWidget(text);
    // The stretch is kept by widget because a QWidgetItem has no place for it.
    m_stretch.insert(text, stretch);
    addItem(new QWidgetItem(text));
    invalidate();
}

QList<NVBaselineRow::Shown> NVBaselineRow::shown() const
{
    QList<Shown> out;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        // A hidden widget's item counts as empty; keeping it would shift each later index against
        // the measured items.
        if (item->isEmpty())
            continue;
        const auto* text = qobject_cast<const NVRunsText*>(item->widget());
        out << Shown{text ? text->firstBaseline() : 0, m_stretch.value(item->widget())};
    }
    return out;
}

qreal NVBaselineRow::naturalWidth(const QList<NVLayoutMath::Measured>& items) const
{
    qreal width = spacing() * std::max<qsizetype>(0, items.size() - 1);
    for (const NVLayoutMath::Measured& m : items)
        width += m.ideal.width();
    return width;
}

QList<QRectF> NVBaselineRow::frames(qreal width, const QList<NVLayoutMath::Measured>& items) const
{
    // Example: in a width of 200 with spacing 6, a figure 50 wide with baseline 30 and words of
    // stretch 1 with baseline 14 give fixed 56 and room 144. The figure lies at (0, 0), the words
    // at (56, 16).
    const QList<Shown> texts = shown();
    qreal fixed = spacing() * std::max<qsizetype>(0, items.size() - 1);
    int stretches = 0;
    qreal baseline = 0;
    for (qsizetype i = 0; i < items.size() && i < texts.size(); ++i) {
        if (texts[i].stretch > 0)
            stretches += texts[i].stretch;
        else
            fixed += items[i].ideal.width();
        baseline = std::max(baseline, texts[i].baseline);
    }
    // In a row narrower than its fixed part the stretched texts get width 0, and the others keep
    // their width and run past the edge.
    const qreal room = std::max<qreal>(0, width - fixed);
    // Each text's top is set so that every first baseline meets the lowest.
    QList<QRectF> out;
    qreal x = 0;
    for (qsizetype i = 0; i < items.size() && i < texts.size(); ++i) {
        // The division is reached only for a positive stretch, so the sum is not zero. Stretches 1
        // and 2 share a room of 90 as 30 and 60.
        const qreal w = texts[i].stretch > 0 ? room * texts[i].stretch / stretches : items[i].ideal.width();
        out << QRectF(x, baseline - texts[i].baseline, w, items[i].height(w));
        x += w + spacing();
    }
    return out;
}

QSizeF NVBaselineRow::innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const
{
    const qreal w = width.value_or(naturalWidth(items));
    // The lowest bottom counts, not the tallest text: one 20 high, moved down 16 to the baseline,
    // needs 36.
    qreal bottom = 0;
    for (const QRectF& frame : frames(w, items))
        bottom = std::max(bottom, frame.bottom());
    return {w, bottom};
}

QList<QRectF> NVBaselineRow::innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const
{
    QList<QRectF> out = frames(bounds.width(), items);
    for (QRectF& frame : out)
        frame.translate(bounds.topLeft());
    return out;
}

qreal NVBaselineRow::innerMinimumWidth(const QList<NVLayoutMath::Measured>& items) const
{
    const QList<Shown> texts = shown();
    qreal width = spacing() * std::max<qsizetype>(0, items.size() - 1);
    // Texts without stretch count in full because frames() never narrows them.
    for (qsizetype i = 0; i < items.size() && i < texts.size(); ++i)
        width += texts[i].stretch > 0 ? items[i].minWidth : items[i].ideal.width();
    return width;
}

} // namespace nv
