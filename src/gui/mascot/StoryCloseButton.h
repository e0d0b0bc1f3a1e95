// The story player's close control: a bold white cross in a 36-point frame
// on a faint white disc with a faint white line. Its tooltip and the name a
// screen reader says are the story's "Close".
#pragma once

#include "gui/mascot/SceneRoundButton.h"

namespace nv {

class StoryCloseButton : public SceneRoundButton {
    Q_OBJECT
public:
    static constexpr qreal kSide = 36, kSymbol = 14;

    explicit StoryCloseButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace nv
