// Json::Parse must refuse bad input with an error, never crash; what it accepts must survive a write and a
// second read unchanged.
#include "engine/core/json.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::JsonParseError error;
    const auto value = Engine::Json::TryParse(text, &error);
    if (!value) {
        if (error.offset > size) std::abort();
        return 0;
    }
    for (int indent : {-1, 2}) {
        const auto again = Engine::Json::TryParse(value->Dump(indent));
        if (!again || again->Dump() != value->Dump()) std::abort();
    }
    return 0;
}
