#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/life.h"
#include "engine/graphics/color.h"
#include "engine/scene/component.h"
#include "game/theme/spectrum_element.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Cadenzo {

/// Rows of bars that rise and fall with the music: it owns bars made from a template as its children and, every
/// frame while enabled, sets each bar's height and colour by the spectrum in the bar's frequency band.
class AudioSpectrumVisualizer : public Engine::Component {
public:
    /// Builds one bar under the given parent: an object with a SpectrumElement (a renderer first child, an optional
    /// particle second child).
    using BarTemplate = std::function<SpectrumElement&(Engine::GameObject& parent)>;

    /// The source to listen to; the whole output when empty.
    Engine::Handle<Engine::AudioSource> audioSource;
    /// 0 left, 1 right, -1 both.
    int channel = -1;
    /// Rounded by each rebuild to the nearest power of two, the larger at equal distance (40 to 32, 48 to 64).
    int sampleCount = 512;
    float frequencyLimitLow = 60, frequencyLimitHigh = 8000;
    bool useLogarithmicFrequency = true;
    int barAmount = 12;
    BarTemplate barPrefab;
    float barXScale = 0.12f;
    float barMinYScale = 0.08f;
    float barMaxYScale = 0.9f;
    float barXSpacing = 0.6f;
    /// Degrees of arc the row stands on; 0 a straight row.
    float barCurveAngle = 0;
    float barXRotation = 0;
    /// How quickly bars rise and fall, per second.
    float attackDamp = 18, decayDamp = 5;
    /// Spectrum magnitude that fills a bar.
    float multiplier = 40;
    Engine::Color colorMin = Engine::Color::White(), colorMax = Engine::Color::White();
    /// The colour value across the row (0 the row's centre, 1 its ends); constant 1 when empty.
    std::function<float(float)> colorValueCurve;

    /// Destroys every bar and builds them again from the settings.
    virtual void RebuildSpectrum();

    const std::vector<Engine::Handle<SpectrumElement>>& Bars() const { return _bars; }
    /// The last value (0 to 1) of each bar.
    const std::vector<float>& Values() const { return _values; }

    /// The nearest power of two, the larger at equal distance; 1 for values up to 1, at most 2^30.
    static int RoundToPowerOfTwo(int value);

protected:
    void Update() override;
    /// Places bar i of n in its row (straight or on the arc).
    void PlaceBar(Engine::GameObject& bar, int i);
    /// Works out the bars' frequency bands when the bar count, the spectrum size or the frequency settings changed.
    void UpdateBands(float nyquist);
    /// The row width: (spacing + 1) x bar count.
    float RowWidth() const { return (barXSpacing + 1) * static_cast<float>(barAmount); }

    std::vector<Engine::Handle<SpectrumElement>> _bars;
    std::vector<float> _values;
    std::vector<float> _spectrum;
    /// The first and last spectrum bin of each bar, worked out again only when what they depend on changes.
    std::vector<std::pair<int, int>> _bands;
    struct BandKey {
        int bars = -1, bins = 0;
        float nyquist = 0, low = 0, high = 0;
        bool logarithmic = false;
        bool operator==(const BandKey&) const = default;
    } _bandKey;
    bool _colouring = true;
    bool _running = true;
};

}  // namespace Cadenzo
