// The source tree and build folder of this build, for tests that run the
// tree's scripts, read its resources or write pictures of screens.
#pragma once

#include <QString>

namespace nv::TestFolders {

// `relative` below the source tree (the folder holding src/ and tests/).
QString source(const QString& relative);
// `relative` below the build folder.
QString build(const QString& relative);

} // namespace nv::TestFolders
