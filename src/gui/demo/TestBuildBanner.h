// The strip at the top of the detail column in the test edition: which
// edition this is, and that it may change or break.
#pragma once

#include <QWidget>

namespace nv {

class TestBuildBanner : public QWidget {
    Q_OBJECT
public:
    explicit TestBuildBanner(QWidget* parent = nullptr);
    static QString line();
};

} // namespace nv
