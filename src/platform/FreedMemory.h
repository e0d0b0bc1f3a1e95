// Start-up reads and decodes far more than it keeps (text catalogues, engine
// files, pictures); the allocator keeps those freed pages for later use. Once
// the window is up, they go back to the system.
#pragma once

namespace nv::platform::FreedMemory {

// Caps the allocator's arenas at `count`. Each arena keeps its slack and
// fragments resident (about 0.4 MiB at the open window), so a program whose
// workers only parse a file now and then shares one. Norvale's start-up
// workers (the font configuration, the key and text tables) allocate hard
// while its window is built, and on one shared arena the window's thread
// waits for them: it takes two. Call it first in main, before any thread.
void limitArenas(int count);

// Hands the allocator's free pages back to the system; nothing where the C
// library has no way to.
void release();

} // namespace nv::platform::FreedMemory
