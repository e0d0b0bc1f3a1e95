// Start-up reads and decodes far more than it keeps (text catalogues, engine
// files, pictures); the allocator keeps those freed pages for later use. Once
// the window is up, they go back to the system.
#pragma once

namespace nv::platform::FreedMemory {

// Hands the allocator's free pages back to the system; nothing where the C
// library has no way to.
void release();

} // namespace nv::platform::FreedMemory
