// A button whose face is a composed view (a card, a row of picture, name and
// chip): the whole rectangle takes clicks, Space and Return press it, and a
// ring shows keyboard focus. The face's own parts never take the mouse.
#pragma once

#include "gui/kit/NVPressable.h"

namespace nv {

class NVPressMotion;

class QuobiTapButton : public NVPressable {
    Q_OBJECT
public:
    QuobiTapButton(QWidget* face, qreal ringRadius, QWidget* parent = nullptr);

    QWidget* face() const { return m_face; }
    // The face sinks 2 points while pressed, in the skin's press style.
    void setSinks(bool sinks);
    qreal sunk() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override {}
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeFace();

    QWidget* m_face;
    NVPressMotion* m_press = nullptr;
};

} // namespace nv
