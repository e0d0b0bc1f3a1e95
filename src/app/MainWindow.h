// The application's main window: the dashboard root under the product's
// window root, with toasts over it.
#pragma once

#include <QMainWindow>

namespace nv {

class DashboardView;
class GuardState;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize kDefaultSize{1180, 780};
    static constexpr QSize kMinimumSize{900, 640};

    explicit MainWindow(GuardState& state, QWidget* parent = nullptr);

    DashboardView* dashboard() const { return m_dashboard; }

private:
    DashboardView* m_dashboard = nullptr;
};

} // namespace nv
