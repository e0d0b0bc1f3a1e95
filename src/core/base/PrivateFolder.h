// A folder only this user can enter: a real folder (not a link) that this
// user owns and that gives no one else any access. What goes in it (a socket,
// a lock, a picture to share) cannot be planted, swapped for a link or read by
// another user, as it could in the temporary folder every user shares.
#pragma once

#include <QString>

namespace nv::PrivateFolder {

// Whether `path` is one as it lies: a link is none, wherever it points.
bool is(const QString& path);

// Makes `path` one (mode 0700, the folders above it as needed) when nothing
// lies there; true when it is one then. What another user, a link or a file
// holds at the path is left alone and gives false.
bool make(const QString& path);

} // namespace nv::PrivateFolder
