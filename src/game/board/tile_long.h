#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "game/board/tile_base.h"

#include <glm/glm.hpp>

#include <vector>

namespace Cadenzo {

class TrailBase;
class TileVFX;

/// A held tile: its head is met, then the figure stays on its trail while the trail slides down through it. Beat
/// bonuses are announced while it is held; a swipe near its end can finish a held swipe tile.
class TileLong : public TileBase {
public:
    /// Raised for each bonus time the hold reaches, and at the end of a hold that reached the end for those left.
    static inline Engine::Event<TileLong&> OnBonusTimeTriggered;
    /// The trail length still ahead of the figure (world units) at or below which the hold counts as complete.
    float REMAIN_THREADHOLD = 0.4f;

    void SetTrail(TrailBase& trail) { _trail = &trail; }
    TrailBase* Trail() const { return _trail; }

    void Init(std::shared_ptr<NoteData> note) override;
    void PrepareForUse(const ChartNeeds& needs) override;
    std::size_t PathSize(const NoteData& note) override;
    bool CallContactingPlayer(PlayerController* player, ContactAction action) override;
    void EndTile(ContactAction action, PlayerController* player) override;
    void Rerender() override;
    void OnExitPlayerWithProgress(PlayerController& player, float progress, float remainY);

    bool IsHeldTile() const override { return true; }
    /// The trail's progress.
    float Progress() const override;
    const std::vector<glm::vec3>& LinePoints() const { return linePoints; }
    float TimeHolding() const { return _timeHolding; }
    TileVFX* FollowingEffect() const { return _vfx.Get(); }

protected:
    void LateUpdate() override;

private:
    void BuildPath();
    /// The path of `note` from its head at `origin`, into linePoints.
    void FillPath(const NoteData& note, const RhythmTile::Core::RhythmCore& core, const glm::vec3& origin);
    void UpdateFollowingEffect(bool playing);
    void UpdateBonusTimes();
    void EndFollowingEffect();
    float RemainY() const;
    Engine::Task<> HideTrailNextFrame();

    /// A curved trail adds a point after the start and one before the end where its path turns.
    static constexpr std::size_t kCurveEndPoints = 2;

    TrailBase* _trail = nullptr;
    std::vector<glm::vec3> linePoints;
    std::vector<bool> _bonusTimeTriggeredStatus;
    float _timeHolding = 0;
    std::size_t _bonusTimeIndex = 0;
    Engine::Handle<TileVFX> _vfx;
    bool _isVFXEnded = false;
    Engine::Handle<PlayerController> _player;
};

/// A curved held tile: the same behaviour with a curved trail in its template.
class TileZigZag final : public TileLong {};

}  // namespace Cadenzo
