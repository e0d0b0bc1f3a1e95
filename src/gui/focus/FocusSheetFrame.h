// The frame of a focus sheet that draws itself afresh from its model: each
// renewal retires the old body (safely, even from one of its own buttons)
// and starts an empty one, and settling shows the new body whole and gives
// the keyboard focus back to the part of the same name that had it.
#pragma once

#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/kit/V3SheetFrame.h"

#include <optional>

class QVBoxLayout;

namespace nv {

class FocusText;

class FocusSheetFrame : public V3SheetFrame {
    Q_OBJECT
public:
    static constexpr qreal kBodySpacing = 12;

    explicit FocusSheetFrame(qreal width, QWidget* parent = nullptr);

    // The new body's column, 12 points apart.
    QVBoxLayout* renew();
    QWidget* body() const { return m_body; }
    // Shows the new body; the focus goes back where it was, else to `fallback`.
    void settle(QWidget* fallback = nullptr);
    // A wrapping text with centred lines at the end of the new body's column.
    FocusText* addCentred(const QString& text, const QuobiTextStyle& style, std::optional<QuobiColors::Field> ink);

private:
    QWidget* m_body = nullptr;
    QVBoxLayout* m_column = nullptr;
    QString m_focused;
};

} // namespace nv
