// The one place that says which widget the main window shows for each page
// of the sidebar, for each whole-window screen and on top of the detail
// column. A page or screen that has not been built yet shows its header
// only; an area that builds one registers its maker here at start-up, and a
// window already built hears of it.
#pragma once

#include "core/kit/NVDestination.h"
#include "gui/shell/DashboardScreen.h"

#include <functional>

class QObject;
class QWidget;

namespace nv {

class GuardState;

namespace NVPages {

// Makes the widget; the caller parents and owns it.
using Maker = std::function<QWidget*(GuardState& state)>;

void setPage(NVDestination destination, Maker maker);
void setScreen(DashboardScreen screen, Maker maker);
// What stands on top of the detail column in the test edition (its banner).
void setDetailTop(std::function<QWidget*()> maker);
bool hasPage(NVDestination destination);
bool hasScreen(DashboardScreen screen);
// The registered top's widget; none when nothing is registered.
QWidget* makeDetailTop();
// Runs `heard` after every later registration while `context` lives.
void onChange(QObject* context, std::function<void()> heard);
// The registered maker's widget, else the page's header alone.
QWidget* makePage(NVDestination destination, GuardState& state);
// Not for the working window, which the root lays out itself.
QWidget* makeScreen(DashboardScreen screen, GuardState& state);

// Tests start from the built-in makers again.
void resetForTests();

} // namespace NVPages

} // namespace nv
