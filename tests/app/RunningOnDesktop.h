// A test of the running program on a real X11 desktop: Xvfb with openbox,
// and the program against the engine stand-in, up until its working window
// is on screen.
#pragma once

#include "AppProcess.h"
#include "XServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace nv::test {

class RunningOnDesktop : public ::testing::Test {
protected:
    // Skipped without Xvfb, xdotool or openbox.
    void SetUp() override;
    // The desktop, then the program, up until its working window shows.
    void start();

    std::optional<XServer> x;
    AppProcess app;
};

} // namespace nv::test
