/*
 * Draws a skeleton as textured quads in the canvas mesh. `SetData` builds the skeleton and its
 * animation state and measures the setup pose once; `Update` then advances and applies the
 * animations, and `BuildMesh` turns the current pose into vertices scaled by those stored bounds.
 * `ShowSkin` loads a skin into this path and starts a coroutine that keeps queueing idle
 * animations. Measuring and drawing share `Corners`, so both see the attachments in the same
 * place.
 */
#include "screens/collection/skin_figure_graphic.h"

#include "engine/core/random.h"
#include "engine/graphics/skeleton.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/figure/player_view_spine.h"
#include "game/figure/player_view_templates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Cadenzo {

namespace {

/// An attachment's four corners in skeleton space.
void Corners(const Engine::Skeleton& skeleton, int slot, const Engine::Attachment& a, glm::vec2 out[4]) {
    // glm matrices are written column by column: two for the rotation, then the offset. A 100 by
    // 40 attachment at (10, 0) turned by 90 degrees has its corner (50, 20) rotated to (-20, 50)
    // and moved to (-10, 50), before the bone's own transform carries it into skeleton space.
    const glm::mat3 bone = skeleton.Bones()[std::size_t(skeleton.Data().slots[std::size_t(slot)].bone)].world;
    const float r = glm::radians(a.rotation), c = std::cos(r), s = std::sin(r);
    const glm::mat3 local = bone * glm::mat3(c, s, 0, -s, c, 0, a.x, a.y, 1);
    const glm::vec2 h(a.width / 2, a.height / 2);
    const glm::vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    // The order is lower left, lower right, upper right, upper left; the texture coordinates and
    // triangle indices in `BuildMesh` rely on it.
    for (int k = 0; k < 4; ++k) out[k] = glm::vec2(local * glm::vec3(corners[k], 1));
}

}  // namespace

// A figure is only a picture, so pointer hits go to the controls around or behind it.
SkinFigureGraphic::SkinFigureGraphic() { raycastTarget = false; }
SkinFigureGraphic::~SkinFigureGraphic() = default;

void SkinFigureGraphic::SetData(std::shared_ptr<const Engine::SkeletonData> data) {
    // Both objects were made from the old data, so they go before it is replaced. With null data
    // they stay empty, and `Update` and `BuildMesh` return early.
    _skeleton.reset();
    _state.reset();
    _data = std::move(data);
    if (!_data) return;
    _skeleton = std::make_unique<Engine::Skeleton>(_data);
    _state = std::make_unique<Engine::AnimationState>(_data);
    _state->defaultMix = 0.2f;
    // The bounds start inside out, so the first corner replaces both ends.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    const auto& slots = _skeleton->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].attachment.empty()) continue;
        const Engine::Attachment* a = _skeleton->FindAttachment(int(i), slots[i].attachment);
        if (!a) continue;
        glm::vec2 c[4];
        Corners(*_skeleton, int(i), *a, c);
        for (const glm::vec2& p : c) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    // Still inside out means no attachment was found. The bounds collapse to zero size, which
    // `BuildMesh` refuses to draw and so never divides by.
    if (lo.x > hi.x) lo = hi = glm::vec2(0);
    _boundsMin = lo;
    _boundsMax = hi;
}

bool SkinFigureGraphic::ShowSkin(const std::string& skinAsset) {
    // Loading comes before `SetData`, so a failed load leaves the figure already shown in place.
    auto data = LoadFigureSkeleton(skinAsset);
    if (!data) return false;
    SetData(std::move(data));
    StartIdleLoop();
    return true;
}

void SkinFigureGraphic::StartIdleLoop() {
    if (_idleLoopRunning) return;
    // The flag is never cleared: the running loop asks for `State()` anew each round and so
    // carries on with whatever skeleton a later `SetData` brings.
    _idleLoopRunning = true;
    IdleLoop(Engine::Handle<SkinFigureGraphic>(this)).Forget();
}

Engine::Task<> SkinFigureGraphic::IdleLoop(Engine::Handle<SkinFigureGraphic> self) {
    Engine::Random& random = Engine::Random::Shared();
    while (self) {
        float played = 0;
        // Without a skeleton nothing is queued, and the loop only waits 2 to 4 s before looking
        // again.
        if (Engine::AnimationState* state = self->State()) {
            const char* flourish =
                random.Range(0, 2) == 0 ? PlayerViewSpine::ANIM_IDLE_3 : PlayerViewSpine::ANIM_IDLE_4;
            state->AddAnimation(0, flourish, false);
            state->AddAnimation(0, PlayerViewSpine::ANIM_IDLE_1, true);
            // A flourish of 1.5 s and an idle of 3 s give 4.5 s, which outlasts any random wait; 1
            // s and 1 s give 2 s, and the random wait decides. A name the skeleton lacks adds
            // nothing.
            for (const char* name : {flourish, PlayerViewSpine::ANIM_IDLE_1})
                if (const auto* a = self->Data()->FindAnimation(name)) played += a->duration;
        }
        // Never queue faster than the entries play, so the queue stays short.
        co_await Engine::DelayRealtime(std::max(random.Range(2.f, 4.f), played));
    }
}

void SkinFigureGraphic::Update() {
    if (!_state) return;
    // Time moves first and the pose follows, so the mesh shows this frame's pose. Unscaled time
    // keeps the figure moving when game time is slowed or stopped.
    _state->Update(Engine::Time::UnscaledDeltaTime());
    _state->Apply(*_skeleton);
}

void SkinFigureGraphic::BuildMesh(Engine::UiMesh& mesh, Engine::Color tint) const {
    const Engine::RectData* rect = GetGameObject().GetTransform().Rect();
    if (!_skeleton || !rect) return;
    // The size comes from the setup pose, not the current one, so the figure does not swell and
    // shrink as it moves.
    const glm::vec2 size = _boundsMax - _boundsMin;
    if (size.x <= 0 || size.y <= 0) return;
    // The setup pose fills the rectangle along its tighter axis; the animation may reach a little beyond it.
    const float scale = std::min(rect->rect.z / size.x, rect->rect.w / size.y);
    // In `rect`, x and y are the lower left corner, z and w the width and height. Bounds of 200 by
    // 400 in a 300 by 300 rectangle give a scale of min(1.5, 0.75) = 0.75, so the figure is 150 by
    // 300 and centred across the width.
    const glm::vec2 centre(rect->rect.x + rect->rect.z / 2, rect->rect.y + rect->rect.w / 2);
    // The place of the skeleton's own origin, chosen so that the middle of the bounds lands on
    // `centre`.
    const glm::vec2 origin = centre - (_boundsMin + size / 2.f) * scale;
    // Texture v runs downwards while the corners run upwards, so the lower left corner takes v =
    // 1.
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const auto& slots = _skeleton->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].attachment.empty()) continue;
        const Engine::Attachment* a = _skeleton->FindAttachment(int(i), slots[i].attachment);
        if (!a || !a->texture) continue;
        glm::vec2 c[4];
        Corners(*_skeleton, int(i), *a, c);
        const glm::u8vec4 colour = (slots[i].color * tint).ToBytes();
        Engine::UiMesh::Part& part = mesh.For(a->texture.get());
        // Quads with the same texture share a part, so indices start after the vertices already
        // there: with a base of 4 the triangles are 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(part.vertices.size());
        for (int k = 0; k < 4; ++k) part.vertices.push_back({glm::vec3(origin + c[k] * scale, 0), uvs[k], colour});
        for (std::uint32_t v : {0u, 1u, 2u, 0u, 2u, 3u}) part.indices.push_back(base + v);
    }
}

}  // namespace Cadenzo
