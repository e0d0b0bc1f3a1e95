// What the person is told when a file of theirs cannot be saved or read
// (SaveTrouble), in the application's toast and the widget program's notice alike.
#pragma once

#include "core/base/FileWrite.h"
#include "core/kit/NVToast.h"

#include <QString>

namespace nv::SaveTroubleToast {

// A save failed; on a full disk the person can make room, and the save follows by itself.
// Said of what the file holds: the person's settings, or feedback waiting to send.
// With a folder in the file's place no settings were ever kept there, and
// the save follows once it is gone.
NVToast failed(bool diskFull, FileWrite::Holds holds = FileWrite::Holds::settings, bool folderInPlace = false);
// The file at `path` is there but cannot be read; it is kept and nothing is saved over it.
NVToast unreadable(const QString& path);
// The toast as it is about to be shown, noted in the log as told.
NVToast told(NVToast toast);

} // namespace nv::SaveTroubleToast
