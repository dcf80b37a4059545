#include "game/board/object_by_resolution.h"

namespace Cadenzo {

Engine::Task<> ObjectByResolution::WaitAndExecute() {
    // Checked once per frame; the wait ends with the component.
    while (true) {
        const IResolutionScale* module = ResolutionModule();
        if (module && module->Initialized()) break;
        co_await Engine::NextFrame();
    }
    _executed = true;
    Execute();
}

}  // namespace Cadenzo
