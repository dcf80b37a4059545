#pragma once

#include "engine/ui/recycling_list.h"

#include <vector>

namespace Cadenzo {

class SongConfig;

/// The songs of a discovery detail as song cells, on the recycling list of the same object.
class D_DiscoverySonglist final : public Engine::Component, public Engine::IRecyclingListSource {
public:
    void Init(std::vector<const SongConfig*> songs);
    const std::vector<const SongConfig*>& Songs() const { return _songs; }

    int GetNumberOfCells(Engine::RecyclingList& list) override { return static_cast<int>(_songs.size()); }
    float GetCellViewSize(Engine::RecyclingList& list, int row) override;
    Engine::GameObject& GetCellView(Engine::RecyclingList& list, int row) override;

protected:
    void OnDestroy() override;

private:
    std::vector<const SongConfig*> _songs;
    float _cellSize = 0;
};

}  // namespace Cadenzo
