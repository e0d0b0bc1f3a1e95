// Runs an action on every window the program builds from now on (menus,
// message boxes and lists that pop up included), once, when Qt first
// polishes it: before its first size is worked out and before it shows.
#pragma once

#include <functional>

class QWidget;

namespace nv {

// `name` keeps one action of a kind: asking again for the same name adds nothing.
void nvOnEveryWindow(const char* name, std::function<void(QWidget* window)> action);

} // namespace nv
