// The demonstration, the component gallery and the test edition in the
// running program: `--demo <case>` sets the case for the run and swaps in
// the sample growth and study backends before anything reaches the engine's
// account; the tester screens, the banner, the test edition's settings
// section and the gallery's commands come with the window.
#pragma once

#include <QStringList>

namespace nv {

struct AppParts;
namespace platform {
class SingleInstance;
}

namespace DemoWiring {

// False when "--demo" names no known case (the program then stops).
bool takeDemo(const QStringList& arguments);
void wire(AppParts& parts, const QStringList& arguments);
// The tester screens, the banner and the test edition's settings section;
// before the main window is built, which chooses its first screen from them.
void registerScreens();
// A later launch's "--gallery" opens the gallery here.
void followHandOvers(platform::SingleInstance& instance);

} // namespace DemoWiring
} // namespace nv
