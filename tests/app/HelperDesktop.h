// A test of a program on a real X11 desktop: Xvfb with openbox, and this test
// program run again on it as the program (a DisplayHelper in a role).
#pragma once

#include "DisplayHelper.h"
#include "XServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace nv::test {

class HelperDesktop : public ::testing::Test {
protected:
    // Skipped inside a helper, and without Xvfb, xdotool or openbox.
    void SetUp() override;
    // The desktop, then the helper running `test` in `role`, up until it says `word`.
    void start(const QString& role, const QString& test, const QByteArray& word);

    std::optional<XServer> x;
    std::optional<DisplayHelper> program;
};

} // namespace nv::test
