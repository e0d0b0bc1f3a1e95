// What start-up builds once and hands to each area's wiring: the application,
// the one-copy socket, the delegate, the mirror of the engine and, once they
// exist, the main window and the tray. Each area's wiring file takes what it
// needs from here, so main() only keeps the order.
#pragma once

class QApplication;

namespace nv {

class AppDelegate;
class AppTray;
class GuardState;
class MainWindow;

namespace platform {
class SingleInstance;
}

struct AppParts {
    QApplication& app;
    platform::SingleInstance& instance;
    AppDelegate& delegate;
    GuardState& guard;
    MainWindow* window = nullptr; // set once the window is built
    AppTray* tray = nullptr;      // set once the tray item is built
};

} // namespace nv
