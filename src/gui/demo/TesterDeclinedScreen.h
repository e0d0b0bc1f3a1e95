// After the tester declined the agreement: read it again, or quit.
#pragma once

#include "gui/demo/TesterScreen.h"

#include <functional>

namespace nv {

class TestBuildDesk;

class TesterDeclinedScreen : public TesterScreen {
    Q_OBJECT
public:
    TesterDeclinedScreen(TestBuildDesk& desk, std::function<void()> quit, QWidget* parent = nullptr);
    NVButton* readAgainButton() const { return firstButton(); }
    NVButton* quitButton() const { return secondButton(); }
};

} // namespace nv
