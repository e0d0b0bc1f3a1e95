// fontconfig reads its configuration files and the font caches of every
// folder the first time a font is looked up: some milliseconds, on the
// window's thread, in the middle of building the first window. Start-up has
// it load on a worker instead, while the application object is made.
#pragma once

namespace nv::platform::FontConfig {

// Loads fontconfig's current configuration on a worker of the global pool,
// and indexes its faces by file for the program's font match. fontconfig
// makes its configuration once, however many threads ask at a time, so Qt's
// own first lookup finds it made (or waits for it).
void loadAhead();

} // namespace nv::platform::FontConfig
