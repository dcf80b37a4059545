#pragma once

#include "engine/core/fields.h"

#include <cstdint>

namespace Cadenzo {

/// Skip-it offers made in one launch.
struct SkipitData final {
    /// The launch count (`sessionPlayCount`) of the launch the count belongs to.
    std::int64_t lastSessionSkipitShow = 0;
    int sessionSkipitCount = 0;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("lastSessionSkipitShow", &SkipitData::lastSessionSkipitShow),
                              Engine::Field("sessionSkipitCount", &SkipitData::sessionSkipitCount));
    }
};

}  // namespace Cadenzo
