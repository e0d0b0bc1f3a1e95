// Flags a program answers before anything else exists ("--print-namespace",
// "--print-overrides"): no window, no display, nothing read.
#pragma once

namespace nv::StartFlag {

// Whether `flag` is one of the program's arguments.
bool given(int argc, const char* const* argv, const char* flag);

} // namespace nv::StartFlag
