/*
 * Fixes each bar image's colour when the row is rebuilt and leaves the per-frame update to move
 * the bars only. RebuildSpectrum lets the base class create the bars first, then gathers and tints
 * the images; Update runs the base update with colouring switched off for that call.
 */
#include "game/theme/simple_spectrum_custom.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace Cadenzo {

void SimpleSpectrumCustom::RebuildSpectrum() {
    AudioSpectrumVisualizer::RebuildSpectrum();
    images.clear();
    bool warned = false;
    const float width = RowWidth();
    for (std::size_t i = 0; i < _bars.size(); ++i) {
        SpectrumElement* bar = _bars[i].Get();
        if (!bar) continue;
        if (bar->Renderer()) continue;
        auto& object = bar->GetGameObject();
        Engine::Image* image = object.ChildCount() > 0 ? object.Child(0).GetComponent<Engine::Image>() : nullptr;
        if (!image) {
            if (!warned)
                Engine::Log::Warning(
                    "Spectrum bar template has neither a renderer nor an image on its first child: the bars are not "
                    "coloured");
            warned = true;
            _colouring = false;
            continue;
        }
        // Bars skipped above add no entry, so an index here can differ from the one in _bars.
        images.emplace_back(image);
        // Twelve bars give 0, 1/12 and so on up to 11/12; 1 is not reached.
        const float f = static_cast<float>(i) / static_cast<float>(_bars.size());
        if (barCurveAngle > 0) {
            image->SetColor(colorMin);
        } else if (useGradientHorizontal && gradientHorizontal) {
            image->SetColor(gradientHorizontal(f));
        } else {
            // Distance from the centre over half the width: with a width of 19.2, a bar at x =
            // -4.8 gives 0.5.
            const float p = width > 0 ? std::abs(bar->GetTransform().LocalPosition().x) / (width / 2) : 0.f;
            const float raw = colorValueCurve ? colorValueCurve(p) : 1.f;
            Engine::Color c = Engine::Color::Lerp(colorMin, colorMax, std::clamp(raw, 0.f, 1.f));
            c.a = raw;
            image->SetColor(c);
        }
    }
}

void SimpleSpectrumCustom::Update() {
    // The images keep the colours the rebuild gave them; only the heights follow the music.
    const bool colouring = _colouring;
    _colouring = false;
    AudioSpectrumVisualizer::Update();
    _colouring = colouring;
}

}  // namespace Cadenzo
