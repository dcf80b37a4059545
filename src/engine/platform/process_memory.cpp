#include "engine/platform/process_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {

void ProcessMemory::ReturnFreePages() {
#ifdef __GLIBC__
    // The allocator gives back only the top of each heap by itself; a song's notes, chart and scene, freed in the
    // middle of a heap, would otherwise stay resident until the same sizes are asked for again.
    malloc_trim(0);
#endif
}

}  // namespace Engine
