/*
 * Runs one fetch per remote-table asset and keeps each outcome in a state map keyed by the
 * loader's address. InitAsync starts the fetches and waits for them all, FetchLoaderAsync writes
 * the results, and the map outlives the call so that a later one can skip what is Done.
 */
#include "game/catalogue/so_loader_manager.h"

#include "engine/core/log.h"

namespace Cadenzo {

SOLoaderManager::JobState SOLoaderManager::StateOf(const GameKit::SOCloudLoader& loader) const {
    if (!_initProgress) return JobState::None;
    const auto it = _initProgress->find(&loader);
    return it == _initProgress->end() ? JobState::None : it->second;
}

Engine::Task<bool> SOLoaderManager::InitAsync() {
    if (!_initProgress) {
        _initProgress.emplace();
        for (const auto& loader : _loader) (*_initProgress)[loader.get()] = JobState::None;
    }
    std::vector<Engine::Task<>> fetches;
    for (const auto& loader : _loader) {
        JobState& state = (*_initProgress)[loader.get()];
        if (state != JobState::None && state != JobState::Fail) continue;
        // Set before the fetch starts, so that a result written at once is not overwritten.
        state = JobState::DownLoading;
        fetches.push_back(FetchLoaderAsync(*this, loader));
    }
    co_await Engine::WhenAll(std::move(fetches));
    for (const auto& [loader, state] : *_initProgress)
        if (state != JobState::Done) co_return false;
    co_return true;
}

// The shared pointer is taken by value to keep the loader, and so the map key, alive across the
// wait.
Engine::Task<> SOLoaderManager::FetchLoaderAsync(SOLoaderManager& self,
                                                 std::shared_ptr<GameKit::SOCloudLoader> loader) {
    bool done = false;
    try {
        done = co_await loader->FetchItemByURL(false, "");
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Error(loader->Id() + " fetch failed: " + error.what());
    }
    if (self._initProgress) (*self._initProgress)[loader.get()] = done ? JobState::Done : JobState::Fail;
}

}  // namespace Cadenzo
