/*
 * Evaluates keyed curves and writes the results onto a tree of objects. Sample maps the time into
 * the clip, finds each curve's target by path, asks the curve for its value and applies it to the
 * matching property. Evaluation relies on the keys being in time order, which Add ensures.
 */
#include "engine/animation/animation_clip.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace Engine {

glm::vec4 ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return glm::vec4(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Time now lies strictly between the first and last key, so the search finds a later key that
    // always has a predecessor.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (a.step || property == ClipProperty::Active || b.time <= a.time) return a.value;
    // With linear keys 0 at 1 s and 10 at 3 s, time 1.5 gives t = 0.25 and the value 2.5.
    const float t = Engine::Evaluate(a.ease, (time - a.time) / (b.time - a.time));
    return a.value + (b.value - a.value) * t;
}

AnimationClip& AnimationClip::Add(std::string path, ClipProperty property, std::vector<Keyframe> keys) {
    // A stable sort keeps keys of equal time in the order given, so two keys at one time make a
    // jump to the later one.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

float AnimationClip::Length() const {
    // An explicit length wins even when keys lie beyond it.
    if (length > 0) return length;
    float end = 0;
    for (auto& c : curves)
        if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
    return end;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    const float len = Length();
    // A looping 2 s clip shows 1 s at time 5, and its start again at exactly 2.
    if (loop && len > 0) time = std::fmod(std::max(0.f, time), len);
    for (const ClipCurve& c : curves) {
        GameObject* o = c.path.empty() ? &root : root.Find(c.path);
        if (!o) continue;
        const glm::vec4 v = c.Evaluate(time);
        Transform& t = o->GetTransform();
        switch (c.property) {
            case ClipProperty::LocalPosition:
                t.SetLocalPosition(glm::vec3(v));
                break;
            case ClipProperty::AnchoredPosition:
                t.EnsureRect().anchoredPosition = glm::vec2(v);
                break;
            case ClipProperty::Scale:
                t.SetLocalScale(glm::vec3(v));
                break;
            case ClipProperty::Rotation:
                t.SetLocalEulerAngles(glm::vec3(v));
                break;
            case ClipProperty::Alpha:
                if (auto* g = o->GetComponent<CanvasGroup>()) g->alpha = v.x;
                break;
            case ClipProperty::Color:
                if (auto* g = o->GetComponent<Graphic>()) g->SetColor({v.x, v.y, v.z, v.w});
                break;
            case ClipProperty::Active:
                // Called only on a change, so a steady curve does not switch the object every
                // frame.
                if (o->ActiveSelf() != (v.x >= 0.5f)) o->SetActive(v.x >= 0.5f);
                break;
        }
    }
}

}  // namespace Engine
