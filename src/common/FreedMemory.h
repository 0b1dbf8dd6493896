#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tevilo {

// Hands back to the system what lies freed among blocks still in use, where
// the allocator would keep it: after an import, whose worker's scratch (a
// book's inflated chapters, its text before the cap) sits in the worker
// thread's own arena.
inline void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace tevilo
