// The tables the dynamic loader reads once, while it links the program and
// its libraries at start: the relocation lists. Read in full at every launch,
// they stay in the resident set for the rest of the run though nothing reads
// them again. Once the window is up, their pages go back to the system; should
// anything read them later, they come back from the file as they were.
#pragma once

#include <cstddef>

namespace nv::platform::LoadTables {

// One relocation list of a loaded object: where it lies in memory.
struct Table {
    const char* object = nullptr; // the object's path; empty for the program itself
    const void* start = nullptr;
    std::size_t bytes = 0;
};

// Calls `each` for every relocation list of the objects loaded now that lies
// wholly in a read-only part of its file: those are the ones that can be let
// go without losing anything, since nothing has written to them.
void forEach(void (*each)(const Table&, void*), void* context);

// Hands the whole pages of those lists back to the system; returns how many
// bytes it gave back (0 where the system has no way to).
std::size_t release();

} // namespace nv::platform::LoadTables
