// One answer of the first-run and setup-answers chips (gender, age band, the
// platform that pulls, an added app category): a capsule tinted with the
// accent when chosen, outlined in the accent or the hairline, with an optional
// symbol before its text. The owner decides what is chosen: a press only
// reports; screen readers hear a checkable button that is checked while chosen.
#pragma once

#include <QAbstractButton>

#include <optional>

namespace nv {

class NVFocusRing;

class NVAnswerChip : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 12, kGap = 4, kMinHeight = 36, kSymbol = 12, kTint = 0.22;

    // `symbol` gives the mark before the text for chosen and for not chosen (none: no mark).
    NVAnswerChip(const QString& text, std::function<std::optional<QString>(bool chosen)> symbol = {},
                 QWidget* parent = nullptr);

    void setChosen(bool chosen);
    bool chosen() const { return isChecked(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    QFont labelFont() const;
    std::optional<QString> mark() const;

    std::function<std::optional<QString>(bool)> m_symbol;
    NVFocusRing* m_ring;
};

} // namespace nv
