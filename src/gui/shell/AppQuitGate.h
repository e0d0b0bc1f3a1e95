// Every way of quitting (the tray's menu, the window menu, a shortcut, a later
// launch's ask) asks here first, so a feature that must not be left mid-way (a
// deep-focus session) can refuse; the refusing guard tells the person why
// itself. Text the person wrote and has not sent asks before it is lost: the
// quit then waits for their answer.
#pragma once

#include <functional>

namespace nv::AppQuitGate {

// Answers whether quitting may go ahead now; replaces an earlier guard.
void setGuard(std::function<bool()> mayQuit);
// Asks the guard and any unsent text; quits the application when both let
// the request through at once. False when it did not quit now (refused, or
// waiting for the person's answer).
bool requestQuit();
// What quitting does (tests count it); none restores the application's quit.
void setQuitter(std::function<void()> quit);

} // namespace nv::AppQuitGate
