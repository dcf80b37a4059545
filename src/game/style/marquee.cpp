/*
 * Turns a label into a scrolling one by adding a mask and two styled copies, and sends later text
 * to the marquee or, where there is none, to the label itself.
 */
#include "game/style/marquee.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "kit/widgets/marquee_text.h"

#include <utility>

namespace Cadenzo::Style {

void Marquee(Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
    // The object must already carry its Label, since the style is read from it below.
    auto* label = o.GetComponent<Engine::Label>();
    o.AddComponent<Engine::RectMask>();
    auto& marquee = o.AddComponent<GameKit::MarqueeText>();
    marquee.originalTMP = Engine::Handle<Engine::Label>(label);
    const glm::vec2 size = Engine::RectOf(o).sizeDelta;
    // The copies take the style as it is now, so font size, colour and glyph source must be set on
    // the label before this step runs.
    for (auto [copy, name] : {std::pair{&marquee.t1, "Scroll1"}, std::pair{&marquee.t2, "Scroll2"}}) {
        Engine::Label& text = marquee.CreateMarqueeText(name, size);
        text.fontSize = label->fontSize;
        text.SetColor(label->GetColor());
        text.alignment = Engine::Alignment::MiddleLeft;
        text.wrap = false;
        text.raycastTarget = false;
        text.SetGlyphSource(label->GlyphSource());
        *copy = Engine::Handle<Engine::Label>(&text);
    }
}

void SetMarqueeText(const Engine::Handle<Engine::Label>& label, const std::string& text) {
    if (!label) return;
    if (auto* marquee = label->GetGameObject().GetComponent<GameKit::MarqueeText>())
        marquee->SetText(text);
    else
        label->SetText(text);
}

}  // namespace Cadenzo::Style
