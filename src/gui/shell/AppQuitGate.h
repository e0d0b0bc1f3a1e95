// Every way of quitting (the tray's menu, the window menu, a shortcut) asks
// here first, so a feature that must not be left mid-way (a deep-focus
// session) can refuse; the refusing guard tells the person why itself.
#pragma once

#include <functional>

namespace nv::AppQuitGate {

// Answers whether quitting may go ahead now; replaces an earlier guard.
void setGuard(std::function<bool()> mayQuit);
// Asks the guard; quits the application when it lets the request through.
bool requestQuit();

} // namespace nv::AppQuitGate
