#pragma once

namespace Engine {

/// The process's own heap as the system sees it.
class ProcessMemory final {
public:
    /// Hands the free pages of every heap back to the system. Costs a walk over the heaps (a few milliseconds):
    /// call it where a frame may wait, such as a change of scene, after much has been let go.
    static void ReturnFreePages();
};

}  // namespace Engine
