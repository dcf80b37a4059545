#pragma once

#include "engine/core/json.h"

#include <string_view>

namespace Engine {
struct HttpResponse;
}

namespace Sdk {

/// The JSON value of an answer from the hosted service; StoreError when the request failed (an error status, or no
/// answer at all) or the answer is not JSON. `service` names the side that answered in the error text, e.g. "the
/// hosted store"; the error never holds the request's address or its key.
Engine::Json HostedAnswer(const Engine::HttpResponse& response, std::string_view service);

}  // namespace Sdk
