// Keeps a window wholly on a screen: a sheet on the screen of the window it
// is over, any other window on the screen it opens on. It is placed inside
// the screen's available area when it shows, once more when the window
// manager has framed it (the frame it drew, not the one expected), and each
// time it grows past the area's edge; a window larger than the area is sized
// down to it where its minimum allows (a sheet of fixed size asks the area
// for its own cap). A window nobody placed opens centred, a sheet over its
// window and any other on its screen, in the size it ends up at as it shows
// (not the one it was made at); a sheet that changes its size later keeps
// its middle over its window. A person may still drag it anywhere
// afterwards, and then it stays where they put it. A widget that stops
// being a window (one made without a parent, shown, then put into a page)
// is let go: its place is its layout's.
#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

namespace nv {

// `frame` moved, and first shrunk where it is larger, so that it lies wholly inside `area`.
QRect nvWithin(const QRect& frame, const QRect& area);

// The screen a window belongs on: its parent window's, else its own.
QScreen* nvScreenOf(const QWidget* window);

// The room a window's own area may take on its screen: the available area
// less the frame the window manager draws around it (none known yet: none).
QRect nvRoomFor(const QWidget* window);

void nvKeepOnScreen(QWidget* window);

// From now on every window the program opens keeps on screen, except
// pop-ups, tool tips and windows that cover a whole screen on purpose
// (marked with the property kCoversScreen).
void nvKeepEveryWindowOnScreen();
inline constexpr const char* kCoversScreen = "nvCoversScreen";

} // namespace nv
