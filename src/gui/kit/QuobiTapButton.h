// A button whose face is a composed view (a card, a row of picture, name and
// chip): the whole rectangle takes clicks, Space and Return press it, and a
// ring shows keyboard focus. The face's own parts never take the mouse.
#pragma once

#include "gui/kit/NVPressable.h"

namespace nv {

class QuobiTapButton : public NVPressable {
    Q_OBJECT
public:
    QuobiTapButton(QWidget* face, qreal ringRadius, QWidget* parent = nullptr);

    QWidget* face() const { return m_face; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QWidget* m_face;
};

} // namespace nv
