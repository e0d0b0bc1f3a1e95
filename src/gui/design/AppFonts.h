// Every face the program draws with: the product look's (NVFonts) and the
// mascot's (QuobiFonts), in one place. The program registers them as its
// texts first ask, so its first frame need not wait; the widget program and
// the tests register them all at once. Both go through here, so no picture a
// test takes draws in a face the program would not.
#pragma once

#include <QMap>
#include <QString>

namespace nv::AppFonts {

// Start-up: each face waits for its first text; the faces' tests wait for
// the first frame (afterFirstPaint).
void registerOnFirstUse();
// Once the window has painted: the product faces registered and tested, the
// mascot faces asked for so far tested.
void afterFirstPaint();
// Every face now, tested; which faces are there.
QMap<QString, bool> registerAll();

} // namespace nv::AppFonts
