#pragma once

#include "game/theme/audio_spectrum_visualizer.h"

namespace Cadenzo {

/// The spectrum bars beside the board: the visualiser's own rebuild, and the chart's tempo for the bars' beat
/// effects.
class ThemeSpectrumCustom final : public AudioSpectrumVisualizer {
public:
    void SetTempo(float tempo) {
        for (auto& bar : _bars)
            if (auto* b = bar.Get()) b->SetTempo(tempo);
    }
};

}  // namespace Cadenzo
