// The session's runtime folder as the base-directory rules take it: a
// relative XDG_RUNTIME_DIR names no place (each launch would make a folder of
// that name in its own working folder), so it is ignored, before Qt or
// anything of ours reads it.
#pragma once

namespace nv::platform::RuntimeFolder {

// Unsets a relative XDG_RUNTIME_DIR, saying so; true when it did. Called at
// the start of each program, before its application object exists.
bool dropRelative();

} // namespace nv::platform::RuntimeFolder
