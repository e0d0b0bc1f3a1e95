// A stand-in for a release build's norvale where only what the program says
// of itself counts (the install's check and the packager ask it): it takes
// nothing from its environment. The tests' build is a development one, which
// is never released nor installed as this computer's copy.
#pragma once

#include <QString>

namespace nv::test {

// Writes the stand-in at `path`, executable, over what was there; false when it could not.
bool writeReleaseStandIn(const QString& path);

} // namespace nv::test
