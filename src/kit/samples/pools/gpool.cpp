#include "kit/samples/pools/gpool.h"

#include "engine/scene/scene.h"

namespace GameKit::GPool {

Engine::GameObject* DefaultContainer() {
    auto* scenes = Engine::SceneManager::Current();
    Engine::Scene* scene = scenes ? scenes->ActiveScene() : nullptr;
    return scene ? &scene->CreateObject("[GPool]") : nullptr;
}

void MonoPoolElement::SetHolder(IPoolHolder* holder) {
    if (_isHolderSetted) {
        Engine::Log::Warning("Holder is Setted. Can't replace");
        return;
    }
    if (!holder) return;
    _holder = holder;
    _isHolderSetted = true;
}

void MonoPoolElement::ReleaseMe() {
    if (!_holder) {
        Engine::Log::Warning("Holder Is Null");
        Engine::Destroy(&GetGameObject());
        return;
    }
    if (!_holder->ReleaseIPoolElement(*this)) Engine::Destroy(&GetGameObject());
}

}  // namespace GameKit::GPool
