#pragma once

#include "engine/core/life.h"
#include "engine/ui/image.h"
#include "game/theme/audio_spectrum_visualizer.h"

#include <functional>
#include <vector>

namespace Cadenzo {

/// Spectrum bars drawn as interface images. Each bar's image is the one on its first child; a row can be
/// coloured across by a gradient. Interface images have no material of their own, so the bars are tinted through
/// their colour.
class SimpleSpectrumCustom final : public AudioSpectrumVisualizer {
public:
    bool useGradientHorizontal = false;
    /// The colour at a position across the row, 0 to 1.
    std::function<Engine::Color(float)> gradientHorizontal;
    /// The bars' images in bar order, refilled by each rebuild.
    std::vector<Engine::Handle<Engine::Image>> images;

    void RebuildSpectrum() override;

protected:
    void Update() override;
};

}  // namespace Cadenzo
