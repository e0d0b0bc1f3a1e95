// The two faces the streak page and the progress page's tiles share: the
// streak's (the golden feather, the run in days, the best run) and the
// story's (the mascot at the horizon on the night card, how many chapters
// are open), each a button where it leads somewhere.
#pragma once

#include "core/scene/StreakPageModel.h"
#include "gui/kit/NVPressable.h"

class QBoxLayout;

namespace nv {

namespace StreakTiles {
// The feather, the number and the two lines, for a card or a tile to hold.
QBoxLayout* streakFace(const StreakPageModel& model, QWidget* parent);
// The spoken name of each face.
QString streakName(const StreakPageModel& model);
QString storyName(const StreakPageModel& model);
} // namespace StreakTiles

// A tile that leads somewhere: on the colour set's surface with a line, or
// on the story's night card, with a chevron at its trailing end.
class StreakTileButton : public NVPressable {
    Q_OBJECT
public:
    enum class Face { surface, night };
    static constexpr int kMinHeight = 96, kRadius = 22;

    StreakTileButton(Face face, QWidget* parent = nullptr);
    // The story's face filled in: picture, title and count.
    static StreakTileButton* story(const StreakPageModel& model, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void childEvent(QChildEvent* event) override;

private:
    Face m_face;
};

} // namespace nv
