/*
 * Turns an HTTP response into parsed JSON or a StoreError, testing for failure before parsing, so
 * that an error status is reported by its number and status 0 as an unreachable service.
 */
#include "sdk/cloud/hosted_answer.h"

#include "engine/net/http.h"
#include "sdk/cloud/document_store.h"

#include <string>

namespace Sdk {

Engine::Json HostedAnswer(const Engine::HttpResponse& response, std::string_view service) {
    const std::string who(service);
    if (!response.ok)
        throw StoreError(response.status ? who + " answered " + std::to_string(response.status)
                                         : who + " cannot be reached: " + response.error);
    auto parsed = Engine::Json::TryParse(response.Text());
    if (!parsed) throw StoreError(who + " answered something that is not JSON");
    return std::move(*parsed);
}

}  // namespace Sdk
