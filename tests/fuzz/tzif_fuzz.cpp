// A zone file from disk is untrusted bytes: reading it must fail cleanly or give a zone that answers every instant.
#include "engine/core/time_zone.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto zone = Engine::TimeZone::FromTzif(bytes, "fuzz");
    if (!zone) return 0;
    for (std::int64_t ticks : {std::int64_t(0), Engine::DateTime::UnixEpochTicks, std::int64_t(638700000000000000),
                               std::int64_t(700000000000000000), Engine::DateTime::MaxTicks}) {
        const Engine::DateTime t(ticks);
        (void)zone->UtcOffset(t);
        (void)zone->ToUtc(t);
    }
    return 0;
}
