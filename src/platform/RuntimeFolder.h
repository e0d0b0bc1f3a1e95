// The session's folders as the base-directory rules take them: a relative
// XDG_RUNTIME_DIR, XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME or
// XDG_STATE_HOME names no place (each launch would keep the person's files in
// whatever folder it was started in, and a later launch elsewhere would find
// others), so it is ignored, before Qt or anything of ours reads it.
#pragma once

namespace nv::platform::RuntimeFolder {

// Unsets each of those that is relative, saying so; true when it unset any.
// Called first in each program, before its application object exists.
bool dropRelative();

} // namespace nv::platform::RuntimeFolder
