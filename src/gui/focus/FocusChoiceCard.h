// One choosable card of the focus screens (a Focus Lock tile, a mode card, a
// length): its content on a rounded face, filled `softBlue` and outlined in
// `accent` when chosen, `surface` and `line` otherwise, from the mascot
// colour set in effect. With a lip, a copy of the face in `accentDeep` (or
// `line`) shows 3 points below it. It reads as a radio button with its
// chosen state; Space and a click choose it.
#pragma once

#include "gui/kit/NVChoiceButton.h"

#include <QVBoxLayout>

namespace nv {

class FocusChoiceCard : public NVChoiceButton {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 18;
    static constexpr qreal kBorder = 2;
    static constexpr qreal kLip = 3;

    FocusChoiceCard(bool lip, qreal ringRadius, QWidget* parent = nullptr);

    QVBoxLayout* content() const { return m_content; }
    QColor faceColor() const;
    QColor borderColor() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_lip;
    QVBoxLayout* m_content;
};

} // namespace nv
