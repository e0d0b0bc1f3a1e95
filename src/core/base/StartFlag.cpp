/*
 * Scans the raw arguments for an exact match, from index 1, past the program's name.
 */
#include "core/base/StartFlag.h"

#include <cstring>

namespace nv::StartFlag {

bool given(int argc, const char* const* argv, const char* flag)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && std::strcmp(argv[i], flag) == 0)
            return true;
    return false;
}

} // namespace nv::StartFlag
