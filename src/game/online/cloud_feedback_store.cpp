/*
 * Writes a player's feedback as one document through the connection's store, and reports the
 * signed-in id without starting a sign-in.
 */
#include "game/online/cloud_feedback_store.h"

#include "engine/core/json.h"
#include "game/online/cloud_connection.h"
#include "sdk/cloud/document_store.h"

namespace Cadenzo {

// Empty without a connection, before the sign-in has answered, and after it has failed.
std::optional<std::string> CloudFeedbackStore::SignedInUserId() const {
    return _connection ? _connection->SignedInId() : std::nullopt;
}

Engine::Task<> CloudFeedbackStore::Add(FeedbackDocument document) {
    if (!_connection || !_connection->Store()) throw Sdk::StoreError("no document store");
    Engine::Json fields = Engine::Json::MakeObject();
    // Without an id the field is written as null, not left out.
    fields.Set("userId", document.userId ? Engine::Json(*document.userId) : Engine::Json(nullptr));
    fields.Set("message", std::move(document.message));
    // Counted from the Unix epoch: 1500 becomes the moment 1.5 s after it.
    fields.Set("createdAt", Sdk::TimestampValue(Engine::DateTime::FromUnixMilliseconds(document.createdAtUnixMs)));
    fields.Set("deviceInfo", std::move(document.deviceInfo));
    co_await _connection->Store()->Add(kCollection, std::move(fields));
}

}  // namespace Cadenzo
