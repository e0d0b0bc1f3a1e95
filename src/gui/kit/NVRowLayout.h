// Words and one control: the control at the trailing edge while the words
// keep their least width beside it, else under the words at the leading
// edge. Items: the words first, then the control (at its ideal size).
#pragma once

#include "gui/kit/NVMeasuredLayout.h"

namespace nv {

class NVRowLayout : public NVMeasuredLayout {
    Q_OBJECT
public:
    explicit NVRowLayout(const NVLayoutMath::Row& row, QWidget* parent = nullptr);

    const NVLayoutMath::Row& row() const { return m_row; }
    void setMinWords(qreal minWords);
    // Beside the words, the control follows their natural width instead of the trailing edge.
    void setHug(bool hug) { m_hug = hug; invalidate(); }
    // Stacked, the control moves this far towards the leading edge (a quiet
    // button's text then lines up with the words).
    void setStackedControlShift(qreal shift) { m_shift = shift; invalidate(); }
    // Side by side only while the words keep their whole natural width
    // (a name on one line), whatever the text size makes it.
    void setWordsWhole(bool whole) { m_wordsWhole = whole; invalidate(); }
    // Whether the control stands beside the words at the current width.
    bool sideBySide() const;

protected:
    QSizeF innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const override;
    QList<QRectF> innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const override;

private:
    NVLayoutMath::Row rowFor(const QList<NVLayoutMath::Measured>& items) const;
    NVLayoutMath::Row m_row;
    bool m_wordsWhole = false;
    bool m_hug = false;
    qreal m_shift = 0;
};

} // namespace nv
