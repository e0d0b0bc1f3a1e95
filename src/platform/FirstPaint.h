// The moment a window's first frame is on screen. Qt paints and flushes a
// widget window while it handles the window's first expose, so work queued
// from there runs once that frame has gone out. Start-up work that is not
// needed for the first frame waits for it here.
#pragma once

#include <functional>

class QWidget;

namespace nv::platform::FirstPaint {

// Runs `then` once, as soon as `window`'s first expose has been handled, ahead
// of other work queued by then (on the next turn when it is already exposed).
// Nothing runs when the window goes away first.
void after(QWidget* window, std::function<void()> then);

// With NORVALE_FIRST_PAINT set, prints "first paint <ns>" on standard error
// after `window`'s first frame, the time read from the monotonic clock (the
// start-up probe subtracts its own reading taken at launch). Off, it costs
// one environment lookup.
void logIfAsked(QWidget* window);

} // namespace nv::platform::FirstPaint
