// A test that needs a screen of its own size (a small laptop's, say) runs
// itself again in a fresh process whose offscreen screen has that size: the
// platform's screen is fixed when the program starts. In the fresh process
// `givenScreen()` answers the size and the test does its checks; in the
// ordinary run it hands over to that process and checks that it passed.
#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace nv::test {

// The screen size this process was started with by `rerunOnScreen`; none in an ordinary run.
std::optional<QSize> givenScreen();

struct Rerun {
    bool passed = false;
    QString output;
};

// Runs the current test again, alone, in a fresh process with one screen of `size`.
Rerun rerunOnScreen(QSize size);

} // namespace nv::test
