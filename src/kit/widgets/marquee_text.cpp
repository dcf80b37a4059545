/*
 * Measures a label's text against its box and, when it is too wide, hides the label and moves two
 * copies to the left, one behind the other. Each change of text goes through UpdateMarqueeText,
 * which stops the running loop, measures, switches between label and copies, and starts a new loop
 * if needed. The cancellation source ties a loop to one measurement, so at most the newest loop is
 * meant to move the copies.
 */
#include "kit/widgets/marquee_text.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"

namespace GameKit {

namespace {
void Place(Engine::Label& label, glm::vec2 position) {
    Engine::RectOf(label.GetGameObject()).anchoredPosition = position;
}
glm::vec2 PositionOf(Engine::Label& label) { return Engine::RectOf(label.GetGameObject()).anchoredPosition; }
}  // namespace

std::string MarqueeText::text() const { return originalTMP ? originalTMP->Text() : std::string(); }

void MarqueeText::SetText(const std::string& value) {
    if (originalTMP) originalTMP->SetText(value);
    if (t1) t1->SetText(value);
    if (t2) t2->SetText(value);
    UpdateMarqueeText();
}

void MarqueeText::UpdateMarqueeText() {
    // The old loop must be told to stop before a new one starts, or both would move the copies and
    // double the speed.
    if (cts) cts->Cancel();
    cts.emplace();
    if (!t1 || !t2) {
        Engine::Log::Error("MarqueeText: t1 or t2 is null");
        // Without both copies nothing can scroll, so the plain label is shown again.
        SetOnOffMarquee(false);
        return;
    }
    if (!originalTMP) return;
    // Only the label's own rectangle is needed: a cell that sets its text while the list recycles it must not
    // lay out the whole canvas for it.
    if (!Engine::LayOutInPlace(originalTMP->GetGameObject()))
        if (auto* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>()) canvas->UpdateLayout();
    textWidth = originalTMP->PreferredSize().x;
    containerWidth = Engine::RectOf(originalTMP->GetGameObject()).rect.z;
    // Text exactly as wide as the box still fits and stays still.
    shouldScroll = textWidth > containerWidth;
    SetOnOffMarquee(shouldScroll);
    if (shouldScroll) ScrollLoop(cts->Token()).Forget();
}

void MarqueeText::SetOnOffMarquee(bool on) {
    if (t1) t1->GetGameObject().SetActive(on);
    if (t2) t2->GetGameObject().SetActive(on);
    if (auto* mask = GetGameObject().GetComponent<Engine::RectMask>()) mask->SetEnabled(on);
    // Only the label component is switched off: the copies are children of its object and would
    // vanish with it.
    if (originalTMP) originalTMP->SetEnabled(!on);
    if (!on || !t1 || !t2 || !originalTMP) return;
    const float height = Engine::RectOf(originalTMP->GetGameObject()).rect.w;
    for (Engine::Label* copy : {t1.Get(), t2.Get()}) {
        copy->SetText(originalTMP->Text());
        Engine::RectOf(copy->GetGameObject()).sizeDelta = {textWidth, height};
    }
    Place(*t1, {0, 0});
    // The second copy starts one gap after the first ends: at 400 for a text 300 wide with a
    // spacing of 100.
    Place(*t2, {textWidth + spacing, 0});
}

Engine::Task<> MarqueeText::ScrollLoop(Engine::CancellationToken token) {
    if (!shouldScroll) co_return;
    co_await Engine::Delay(delay, token);
    while (!token.IsCancellationRequested()) {
        co_await Engine::NextFrame(token);
        // The copies may have been destroyed while the loop waited for the frame.
        if (!t1 || !t2) co_return;
        const float step = speed * Engine::Time::DeltaTime();
        Place(*t1, PositionOf(*t1) - glm::vec2(step, 0));
        Place(*t2, PositionOf(*t2) - glm::vec2(step, 0));
        // A copy's x is its left edge, so at -textWidth it has fully left the box and goes behind
        // the other. With width 300 and spacing 100, the first at -300 and the second at 100, it
        // moves to 500. Measuring from the other copy keeps the gap exact even when a long frame
        // overshoots.
        if (PositionOf(*t1).x <= -textWidth) Place(*t1, {PositionOf(*t2).x + textWidth + spacing, PositionOf(*t1).y});
        if (PositionOf(*t2).x <= -textWidth) Place(*t2, {PositionOf(*t1).x + textWidth + spacing, PositionOf(*t2).y});
    }
}

void MarqueeText::OnDestroy() {
    // The loop works on this component's fields, so it is cancelled before they go.
    if (cts) cts->Cancel();
    cts.reset();
}

// The new label is only returned; the caller has to store it in t1 or t2.
Engine::Label& MarqueeText::CreateMarqueeText(const std::string& name, glm::vec2 size) {
    Engine::GameObject& parent = originalTMP ? originalTMP->GetGameObject() : GetGameObject();
    Engine::GameObject& child = parent.CreateChild(name);
    Engine::RectData& rect = Engine::RectOf(child);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0.5f};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = size;
    child.GetTransform().SetLocalScale(glm::vec3(1));
    return child.AddComponent<Engine::Label>();
}

}  // namespace GameKit
