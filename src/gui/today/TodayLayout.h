// The Today page's two columns: side by side from 760 points of width, the
// side column 42 % of what is left beside the gap, between 320 and 400.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace nv::TodayLayout {

inline constexpr qreal kSideBySide = 760;
inline constexpr qreal kGap = 24;
inline constexpr qreal kStackGap = 20;
inline constexpr qreal kRowMax = 1040;
inline constexpr qreal kStackMax = 640;
inline constexpr qreal kColumnSpacing = 16;

bool sideBySide(qreal width);
qreal sideWidth(qreal width);

// Empties a container's layout. Its children go later, since a button among
// them may be the one whose press asked for the new content.
void clearLater(QWidget* container);

// A container's content made again, for the scope of one of these: it empties
// the container's layout as clearLater does, and at its end shows the new
// content at once when the container is on the screen. Added to a layout, a
// new child would show only through Qt's queued show, and a frame painted
// before that (the window's first may be one) had its place empty.
class Refill {
public:
    explicit Refill(QWidget* container);
    ~Refill();
    Refill(const Refill&) = delete;
    Refill& operator=(const Refill&) = delete;

private:
    QWidget* m_container;
};

} // namespace nv::TodayLayout
