/*
 * Gathers the device description, score and quality level into one text, which is returned even
 * when there is no label to show it.
 */
#include "kit/samples/hardware_info_sample.h"

#include "engine/core/text_format.h"
#include "engine/ui/label.h"
#include "kit/hardware/auto_quality_by_hardware_info.h"
#include "kit/hardware/hardware_comparison_method.h"
#include "kit/hardware/simple_hardware_info.h"

#include <fmt/format.h>

namespace GameKit {

std::string HardwareInfoSample::ShowInfo() {
    const SimpleHardwareInfo device = SimpleHardwareInfo::CurrentHardware();
    // Missing parts fall back to a score of 0 and a quality of -1, so without autoQuality the last
    // line reads "qualityIndex : -1".
    const float score = comparison ? comparison->Benchmark(device) : 0.f;
    const int quality = autoQuality ? autoQuality->ApplyQuality() : -1;
    std::string shown =
        fmt::format("score : {0}\n{1}\nqualityIndex : {2}", Engine::FormatShortest(score), device.ToJson(), quality);
    if (text) text->SetText(shown);
    return shown;
}

}  // namespace GameKit
