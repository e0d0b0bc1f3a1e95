// What the menu-bar panel shows before the engine is installed: the brand
// medallion, a short invitation and a button that opens the main window,
// where setting up happens.
#pragma once

#include <QWidget>

#include <functional>

namespace nv {

class MenuBarNotInstalled : public QWidget {
    Q_OBJECT
public:
    explicit MenuBarNotInstalled(std::function<void()> onSetUp, QWidget* parent = nullptr);
};

} // namespace nv
