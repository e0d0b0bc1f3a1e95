// A relocation desk's setup over temporary folders: the copy at `self`, the
// folder `opt` standing for the applications folder, and a mount table.
#pragma once

#include "ReleaseTree.h"
#include "core/install/RelocateDesk.h"
#include "support/TempDir.h"

namespace nv::test {

inline RelocateDesk::Setup relocateSetup(const TempDir& dir, Prefs& prefs, const QString& self,
                                         const QByteArray& mountinfo = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n")
{
    RelocateDesk::Setup s;
    s.where.self = dir.filePath(self);
    s.where.targetFolder = dir.filePath("opt");
    s.where.target = dir.filePath("opt/norvale");
    s.where.bundleID = kBundleID;
    s.where.mine = {"2.0", 0};
    s.where.mountinfo = dir.write("mountinfo", mountinfo);
    s.prefs = &prefs;
    return s;
}

} // namespace nv::test
