// The choice chip of the first run (gender, the platform that pulls, an added
// app category): the text, after an optional symbol, on a capsule filled with
// the accent at 22 % and ringed in the accent while chosen, on the surface
// with a hairline ring otherwise. The owner decides what is chosen: a press
// only reports. It reads as a check box whose state is whether it is chosen.
#pragma once

#include "gui/kit/NVChoiceButton.h"

#include <functional>
#include <optional>

namespace nv {

class NVSetupChip : public NVChoiceButton {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 12, kGap = 4, kSymbol = 12, kStroke = 1, kChosenFill = 0.22;
    // The gender chips stand at least 32 points tall, the notice step's 36.
    static constexpr qreal kMinHeight = 32, kTallHeight = 36;
    // The symbol before the text, chosen and not (none: no symbol).
    using Symbol = std::function<std::optional<QString>(bool chosen)>;

    explicit NVSetupChip(const QString& text, QWidget* parent = nullptr);
    NVSetupChip(const QString& text, qreal minHeight, Symbol symbol, QWidget* parent = nullptr);

    QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }
    QSize sizeHint() const override;
    // Narrower than its text, down to the symbol and an ellipsis: a long text is shortened.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<QString> mark() const;

    qreal m_minHeight;
    Symbol m_symbol;
};

} // namespace nv
