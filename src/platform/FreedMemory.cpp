/*
 * Wraps two glibc allocator calls, one capping arenas and one trimming free memory; without glibc
 * neither acts.
 */
#include "platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nv::platform::FreedMemory {

void limitArenas(int count)
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, count);
#else
    (void)count;
#endif
}

void release()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace nv::platform::FreedMemory
