// Runs an action each time a widget comes on screen, for views that offer a
// moment (a rating, a refresh) when they are seen rather than when built.
#pragma once

#include <functional>

class QWidget;

namespace nv {

void nvOnShow(QWidget* widget, std::function<void()> action);

} // namespace nv
