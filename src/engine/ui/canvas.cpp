/*
 * Lays out a UI tree and turns its graphics into triangles in render pixels. UpdateLayout starts
 * at the outermost canvas and passes each rectangle down to the children, which anchor themselves
 * in it. Draw repeats that layout first, then gathers the graphics, and for each one works out
 * group alpha, mask clip and mesh before submitting it. Rectangles are kept in each object's own
 * space with the pivot at the origin; ObjectToPixels is the one step that leads from there to
 * pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// The outermost canvas on the object or above it, or null.
const Canvas* OutermostCanvas(const GameObject& object) {
    // Overwritten at each canvas found on the way up, so the last one left is the topmost.
    const Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

const Canvas* RootCanvasOf(const Canvas& c) { return OutermostCanvas(c.GetGameObject()); }

void FitContent(GameObject& o) {
    auto* fitter = o.GetComponent<ContentSizeFitter>();
    if (!fitter || !fitter->Enabled() || !(fitter->fitWidth || fitter->fitHeight)) return;
    RectData& r = o.GetTransform().EnsureRect();
    // A negative value means no preference, and that axis then keeps its present sizeDelta; zero
    // is a valid size.
    glm::vec2 preferred{-1, -1};
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->Enabled())
        preferred = g->Preferred(o);
    else
        preferred = LayoutGroup::PreferredOf(o);
    if (fitter->fitWidth && preferred.x >= 0) r.sizeDelta.x = preferred.x;
    if (fitter->fitHeight && preferred.y >= 0) r.sizeDelta.y = preferred.y;
}

void LayOut(GameObject& o, glm::vec4 parentRect) {
    if (!o.ActiveSelf()) return;
    // Must come before the size is computed below, because it may rewrite sizeDelta.
    FitContent(o);
    RectData& r = o.GetTransform().EnsureRect();
    const glm::vec2 pMin{parentRect.x, parentRect.y}, pSize{parentRect.z, parentRect.w};
    const glm::vec2 aMin = pMin + pSize * r.anchorMin, aMax = pMin + pSize * r.anchorMax;
    // sizeDelta is added to the span between the anchors. In a parent running from -540 to 540,
    // anchors 0 and 1 with a sizeDelta of -40 give a width of 1040; with a centred pivot and no
    // offset, the position is 0 and the rectangle runs from -520 to 520.
    const glm::vec2 size = aMax - aMin + r.sizeDelta;
    r.rect = {-r.pivot.x * size.x, -r.pivot.y * size.y, size.x, size.y};
    const glm::vec2 pos = aMin + (aMax - aMin) * r.pivot + r.anchoredPosition;
    const glm::vec3& lp = o.GetTransform().LocalPosition();
    // Setting a position invalidates the whole subtree and raises its versions, so an unchanged
    // one is not written. The layout leaves z alone.
    if (lp.x != pos.x || lp.y != pos.y) o.GetTransform().SetLocalPosition({pos.x, pos.y, lp.z});
    // The group runs once this rectangle is known and before the children are laid out, so the
    // loop below works with what it has set on them.
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) g->Arrange(o, r.rect);
    for (auto& child : o.Children()) LayOut(*child, r.rect);
}

// Parents are added before their children and siblings in order, which makes later entries draw on
// top. `isRoot` lets the walk get past the canvas it starts from.
void Gather(const GameObject& o, std::vector<Graphic*>& out, bool isRoot) {
    if (!o.ActiveInHierarchy()) return;
    if (!isRoot && o.GetComponent<Canvas>()) return;  // a nested canvas draws itself
    for (auto& c : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled() && !g->IsDestroyed()) out.push_back(g);
    for (auto& child : o.Children()) Gather(*child, out, false);
}

}  // namespace

RectData& RectOf(GameObject& object) { return object.GetTransform().EnsureRect(); }

bool LayOutInPlace(GameObject& object) {
    GameObject* parent = object.Parent();
    const RectData* parentRect = parent ? parent->GetTransform().Rect() : nullptr;
    if (!parentRect || parentRect->rect.z <= 0 || parentRect->rect.w <= 0) return false;
    if (auto* g = parent->GetComponent<LayoutGroup>(); g && g->Enabled()) return false;
    LayOut(object, parentRect->rect);
    return true;
}

void Stretch(GameObject& object, glm::vec4 insets) {
    RectData& r = RectOf(object);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // Left 30 and right 10 in a parent 1080 wide with a centred pivot give a sizeDelta of -40 and
    // an offset of 10, so the object runs from -510 to 530.
    r.sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    r.anchoredPosition = {insets.x * (1 - r.pivot.x) - insets.z * r.pivot.x,
                          insets.y * (1 - r.pivot.y) - insets.w * r.pivot.y};
}

float Canvas::ScaleFactor() const {
    const glm::vec2 render = _renderSize;
    // Blending logarithms treats doubling and halving alike. A 2160 x 1920 target against 1080 x
    // 1920 gives w = 1 and h = 0: the factor is 2 when matching the width, 1 for the height and
    // about 1.41 halfway.
    const float w = std::log2(render.x / referenceResolution.x), h = std::log2(render.y / referenceResolution.y);
    return std::exp2(w + (h - w) * std::clamp(matchWidthOrHeight, 0.f, 1.f));
}

glm::vec2 Canvas::Size() const { return _renderSize / ScaleFactor(); }

float PixelsPerCanvasUnit(const GameObject& object) {
    if (const Canvas* root = OutermostCanvas(object)) return root->ScaleFactor();
    return Canvas::RenderSize().x / 1080.f;
}

void Canvas::UpdateLayout() {
    const Canvas* root = RootCanvasOf(*this);
    // A nested canvas is laid out as an ordinary child of the outermost one, so the pass has to
    // start there.
    if (root != this) {
        const_cast<Canvas*>(root)->UpdateLayout();
        return;
    }
    GameObject& o = GetGameObject();
    RectData& r = RectOf(o);
    const glm::vec2 size = Size();
    // The root has no parent rectangle to anchor in; it takes the canvas size directly, centred on
    // its origin.
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.sizeDelta = size;
    r.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) g->Arrange(o, r.rect);
    for (auto& child : o.Children()) LayOut(*child, r.rect);
}

glm::mat4 Canvas::ObjectToPixels(const Transform& t) const {
    const Canvas* root = RootCanvasOf(*this);
    const float s = root->ScaleFactor();
    const glm::vec2 half = _renderSize * 0.5f;
    // Read from right to left: the point goes to world space, into the root's own space, is scaled
    // to pixels and then shifted by half the target. The root's centre thus lands on (540, 960) of
    // a 1080 x 1920 target, wherever the root object itself stands.
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(half, 0));
    m = glm::scale(m, glm::vec3(s, s, 1));
    return m * root->GetGameObject().GetTransform().WorldToLocal() * t.LocalToWorld();
}

void PixelCorners(const Canvas& canvas, const Transform& t, glm::vec2 (&out)[4]) {
    const glm::mat4 m = canvas.ObjectToPixels(t);
    // Without a RectData all four corners fall on the object's origin.
    const glm::vec4 r = t.Rect() ? t.Rect()->rect : glm::vec4(0);
    const glm::vec2 local[4] = {{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
    for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(local[i], 0, 1));
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const { Gather(GetGameObject(), out, true); }

void Canvas::Draw(DrawList& list) {
    UpdateLayout();
    std::vector<Graphic*>& graphics = _drawGraphics;
    graphics.clear();
    CollectGraphics(graphics);
    UiMesh& mesh = _drawMesh;
    // Every graphic this canvas draws is under the same outermost canvas, so shares its scale.
    mesh.pixelsPerUnit = RootCanvasOf(*this)->ScaleFactor();
    for (Graphic* g : graphics) {
        const GameObject& o = g->GetGameObject();
        const CanvasGroup::Effective group = CanvasGroup::Of(o);
        if (group.alpha <= 0) continue;
        // Masks between the graphic and this canvas clip it; their pixel bounds intersect.
        bool clipped = false;
        glm::vec4 clip{0};
        for (const GameObject* up = &o; up; up = up->Parent()) {
            if (auto* mask = up->GetComponent<RectMask>(); mask && mask->Enabled()) {
                glm::vec2 c[4];
                PixelCorners(*this, up->GetTransform(), c);
                glm::vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
                glm::vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
                if (clipped) {
                    lo = glm::max(lo, glm::vec2(clip.x, clip.y));
                    hi = glm::min(hi, glm::vec2(clip.z, clip.w));
                }
                // Masks that don't overlap would give hi below lo; raising it to lo leaves an
                // empty clip instead of a negative size.
                clip = {lo, glm::max(lo, hi)};
                clipped = true;
            }
            // Tested after the mask, so a mask on the canvas object itself still clips.
            if (up == &GetGameObject()) break;
        }
        mesh.Clear();
        Color tint = g->GetColor() * g->Tint();
        tint.a *= group.alpha;
        g->BuildMesh(mesh, tint);
        const glm::mat4 m = ObjectToPixels(o.GetTransform());
        if (clipped) {
            // Rounded outwards to keep partly covered pixels: 10.4 to 20.2 becomes 10 to 21, a
            // width of 11.
            const glm::ivec2 lo = glm::ivec2(glm::floor(glm::vec2(clip.x, clip.y)));
            const glm::ivec2 hi = glm::ivec2(glm::ceil(glm::vec2(clip.z, clip.w)));
            list.PushScissor({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        }
        for (auto& part : mesh.parts) {
            // The vertices are converted in place, which works because the mesh is cleared and
            // rebuilt for the next graphic.
            for (auto& v : part.vertices) v.position = glm::vec3(m * glm::vec4(v.position, 1));
            list.AddTriangles(part.vertices, part.indices, Key(), nullptr, part.texture);
        }
        if (clipped) list.PopScissor();
    }
}

void Canvas::OnEnable() {
    Renderable::OnEnable();
    _all.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(_all, this);
    Renderable::OnDisable();
}

}  // namespace Engine
