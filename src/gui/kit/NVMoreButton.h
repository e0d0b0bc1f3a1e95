// The "more" key of a row or a footer: the ellipsis alone on a borderless
// button that grows with the text size (its hit area at least 36 points
// square), opening its menu under itself. The menu is filled by whoever
// listens to its aboutToShow; the key is named by its owner.
#pragma once

#include "gui/kit/NVButton.h"

class QMenu;

namespace nv {

class NVMoreButton : public NVButton {
    Q_OBJECT
public:
    static constexpr qreal kSymbol = 18, kHitMin = 36;

    explicit NVMoreButton(QWidget* parent = nullptr);

    QMenu* menu() const { return m_menu; }

private:
    QMenu* m_menu;
};

} // namespace nv
