// Where the running program's file lies, as the kernel tells it: asked from
// any thread. Qt's own answer (QCoreApplication::applicationFilePath and
// applicationDirPath) is filled in on first use inside the application object
// without a lock, so a worker asking it while the GUI thread does (the
// start-up prefetches run beside the application object's making) could free
// a text the other thread was still copying and corrupt the heap.
#pragma once

#include <QString>

namespace nv::ProgramFile {

// The program's file, links resolved; empty when the system does not say.
QString path();
// The folder that holds it.
QString folder();

} // namespace nv::ProgramFile
