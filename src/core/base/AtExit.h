// What a quit does that an end short of it must still do. Qt ends a program
// with exit() when its display goes away ("The X11 connection broke"), and
// then neither `aboutToQuit` nor any destructor in main runs: a save still
// owed would be lost and a claim's socket left behind. What is added here
// runs at exit() or quick_exit(), on the thread that ends the program, once,
// and only while the application object lives: after a quit, main has done
// these ends itself and the application is gone. When the display goes, it
// runs as Qt says so, just before Qt's exit(): Qt's own ends may touch the
// broken display and never come back.
#pragma once

#include <QObject>

#include <functional>

namespace nv::AtExit {

// Runs `end` at such an end while `owner` lives; the latest added runs first.
// Any thread. Each call arms its own handler, so it runs before the
// destructors of statics made before the call (a store owing a save).
void add(QObject* owner, std::function<void()> end);

} // namespace nv::AtExit
