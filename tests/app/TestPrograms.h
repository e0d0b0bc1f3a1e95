// The programs this build made. Their paths reach the compile lines relative to
// the build folder, so a clone in another folder hits these tests' objects in
// the compiler cache.
#pragma once

#include "support/TestFolders.h"

#include <QString>

namespace nv::TestPrograms {

inline QString app() { return TestFolders::build(QStringLiteral(NV_APP_BINARY)); }
inline QString engineSim() { return TestFolders::build(QStringLiteral(NV_ENGINE_SIM_BINARY)); }
inline QString widgets() { return TestFolders::build(QStringLiteral(NV_WIDGETS_BINARY)); }
inline QString screenGrab() { return TestFolders::build(QStringLiteral(NV_SCREEN_GRAB_BINARY)); }
inline QString clipboardHold() { return TestFolders::build(QStringLiteral(NV_CLIPBOARD_HOLD_BINARY)); }

} // namespace nv::TestPrograms
