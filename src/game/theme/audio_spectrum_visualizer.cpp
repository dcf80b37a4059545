/*
 * Turns the audio spectrum into a row or arc of bars that rise, fall and change colour with the
 * sound. `RebuildSpectrum` makes the bars and sizes the buffers, and has to run before `Update`
 * does anything. `Update` then reads the spectrum, has `UpdateBands` map bars to ranges of bins,
 * and eases each bar towards the peak of its range. Bars, values and bands are parallel lists
 * sharing one index.
 */
#include "game/theme/audio_spectrum_visualizer.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Cadenzo {

// Picks the nearer power of two, and the upper one on a tie: 600 becomes 512, 1000 becomes 1024
// and 3 becomes 4.
int AudioSpectrumVisualizer::RoundToPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // The largest power of two an int holds; the doubling below stays inside the int range under it.
    constexpr int kLargest = 1 << 30;
    if (value >= kLargest) return kLargest;
    int lower = 1;
    while (lower * 2 <= value) lower *= 2;
    const int upper = lower * 2;
    return value - lower < upper - value ? lower : upper;
}

void AudioSpectrumVisualizer::PlaceBar(Engine::GameObject& bar, int i) {
    auto& t = bar.GetTransform();
    const float n = static_cast<float>(barAmount);
    const float width = RowWidth();
    if (barCurveAngle > 0) {
        const float arc = barCurveAngle / 360.f * glm::two_pi<float>();
        // The row's width is bent into an arc of the same length, so radius is width over angle: a
        // width of 10 over 180 degrees gives about 3.18.
        const float radius = width / arc;
        // A partial arc is moved back by its radius, which puts its middle at z = 0. A full circle
        // stays centred on the object.
        const glm::vec3 centre = barCurveAngle == 360.f ? glm::vec3(0) : glm::vec3(0, 0, -radius);
        // Dividing by n rather than n - 1 stops one step short of the arc's end; in a full circle
        // the first and last bars would otherwise coincide.
        const float f = static_cast<float>(i) / n;
        const float theta = arc * f - arc / 2;
        t.SetLocalPosition({centre.x + radius * std::sin(theta), 0, centre.z + radius * std::cos(theta)});
        t.SetLocalEulerAngles({barXRotation, barCurveAngle * f - barCurveAngle / 2, 0});
    } else {
        t.SetLocalPosition({(barXSpacing + 1) * static_cast<float>(i) - width / 2, 0, 0});
    }
}

void AudioSpectrumVisualizer::RebuildSpectrum() {
    // Cleared first, so that leaving early without a prefab keeps `Update` idle.
    _running = false;
    auto& object = GetGameObject();
    // This removes all children of the object, including ones that are not bars.
    for (const auto& child : object.Children()) Engine::Destroy(child.get());
    _bars.clear();
    _values.assign(static_cast<std::size_t>(std::max(0, barAmount)), 0.f);
    // The audio tap serves any number of bands above zero; the rounding gives at least one, so a zero or negative
    // setting still leaves every bar a band to read.
    sampleCount = RoundToPowerOfTwo(sampleCount);
    _spectrum.assign(static_cast<std::size_t>(sampleCount), 0.f);
    _colouring = true;
    if (!barPrefab) return;
    for (int i = 0; i < barAmount; ++i) {
        SpectrumElement& bar = barPrefab(object);
        bar.GetTransform().SetLocalScale({barXScale, barMinYScale, 1});
        PlaceBar(bar.GetGameObject(), i);
        _bars.emplace_back(&bar);
    }
    _running = true;
}

void AudioSpectrumVisualizer::UpdateBands(float nyquist) {
    const BandKey key{static_cast<int>(_bars.size()),
                      static_cast<int>(_spectrum.size()),
                      nyquist,
                      frequencyLimitLow,
                      frequencyLimitHigh,
                      useLogarithmicFrequency};
    // The bands are worked out again only when a setting they depend on has changed.
    if (key == _bandKey && _bands.size() == _bars.size()) return;
    _bandKey = key;
    const float bandHz = nyquist / static_cast<float>(key.bins);
    // The logarithmic split needs a positive low edge, and a high edge above it keeps the range
    // from being empty.
    const float low = std::max(1.f, frequencyLimitLow), high = std::max(low + 1, frequencyLimitHigh);
    const int n = key.bars;
    _bands.clear();
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) / n, b = static_cast<float>(i + 1) / n;
        // From 20 to 20000 Hz, three logarithmic bars have edges at 20, 200, 2000 and 20000,
        // whereas linear ones would each span 6660 Hz.
        const float f0 = useLogarithmicFrequency ? low * std::pow(high / low, a) : low + (high - low) * a;
        const float f1 = useLogarithmicFrequency ? low * std::pow(high / low, b) : low + (high - low) * b;
        const int k0 = std::clamp(static_cast<int>(f0 / bandHz), 0, key.bins - 1);
        // Starting the clamp at `k0` gives a bar at least one bin. With 1024 bins up to 24000 Hz a
        // bin is about 23.4 Hz, so 20 to 200 Hz reads bins 0 to 8, and the next bar starts at 8
        // again.
        const int k1 = std::clamp(static_cast<int>(f1 / bandHz), k0, key.bins - 1);
        _bands.emplace_back(k0, k1);
    }
}

void AudioSpectrumVisualizer::Update() {
    if (!_running || _bars.empty()) return;
    // The component's own source comes first, then the whole mix; with neither, zeros let the bars
    // sink back instead of freezing.
    if (auto* source = audioSource.Get())
        source->GetSpectrumData(_spectrum, channel);
    else if (auto* system = Engine::AudioSystem::Current())
        system->GetSpectrumData(_spectrum, channel);
    else
        std::fill(_spectrum.begin(), _spectrum.end(), 0.f);
    const float nyquist =
        Engine::AudioSystem::Current() ? static_cast<float>(Engine::AudioSystem::Current()->SampleRate()) / 2 : 22050.f;
    UpdateBands(nyquist);
    const float dt = Engine::Time::DeltaTime();
    const int n = static_cast<int>(_bars.size());
    for (int i = 0; i < n; ++i) {
        const auto [k0, k1] = _bands[static_cast<std::size_t>(i)];
        float peak = 0;
        for (int k = k0; k <= k1; ++k) peak = std::max(peak, _spectrum[static_cast<std::size_t>(k)]);
        const float target = std::clamp(peak * multiplier, 0.f, 1.f);
        float& value = _values[static_cast<std::size_t>(i)];
        const float damp = target > value ? attackDamp : decayDamp;
        // Moves a share of the remaining way: from 0.2 towards 1 with damping 10 and a frame of
        // 0.016 s gives 0.328. The cap at 1 keeps a long frame from overshooting the target.
        value += (target - value) * std::min(1.f, damp * dt);
        SpectrumElement* bar = _bars[static_cast<std::size_t>(i)].Get();
        if (!bar) continue;
        auto& t = bar->GetTransform();
        t.SetLocalScale({barXScale, barMinYScale + (barMaxYScale - barMinYScale) * value, 1});
        if (_colouring)
            if (auto* renderer = bar->Renderer()) {
                // In a straight row this runs from 0 at the centre to 1 at the left end, so the
                // curve can tint the middle and the sides differently. Without a curve the colour
                // follows the value alone.
                const float across = RowWidth() > 0 ? std::abs(t.LocalPosition().x) / (RowWidth() / 2) : 0.f;
                const float curve = colorValueCurve ? std::clamp(colorValueCurve(across), 0.f, 1.f) : 1.f;
                renderer->SetColor(Engine::Color::Lerp(colorMin, colorMax, value * curve));
            }
    }
}

}  // namespace Cadenzo
