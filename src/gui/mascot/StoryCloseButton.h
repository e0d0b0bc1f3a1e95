// The story player's close control: a bold white cross in a 36-point frame
// on a faint white disc with a faint white line. Its tooltip and the name a
// screen reader says are the story's "Close".
#pragma once

#include "gui/kit/NVPressable.h"

namespace nv {

class StoryCloseButton : public NVPressable {
    Q_OBJECT
public:
    static constexpr qreal kSide = 36, kSymbol = 14;

    explicit StoryCloseButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(int(kSide), int(kSide)); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void environmentChanged() override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace nv
