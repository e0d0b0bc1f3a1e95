// The application's main window.
#pragma once

#include <QMainWindow>

namespace nv {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize kDefaultSize{1180, 780};

    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace nv
