// Start-up reads and decodes far more than it keeps (text catalogues, engine
// files, pictures); the allocator keeps those freed pages for later use. Once
// the window is up, they go back to the system.
#pragma once

namespace nv::platform::FreedMemory {

// Lets every thread allocate from one arena. The worker threads only parse a
// file now and then, and an arena of their own each keeps its slack and
// fragments resident (about 0.4 MiB at the open window); a handful of threads
// hardly ever wait on a shared one. Call it first in main, before any thread.
void shareOneArena();

// Hands the allocator's free pages back to the system; nothing where the C
// library has no way to.
void release();

} // namespace nv::platform::FreedMemory
