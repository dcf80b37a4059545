#pragma once

#include "game/online/feedback_store.h"

#include <memory>

namespace Cadenzo {

class CloudConnection;

/// The feedback form's store on the game's cloud connection: each text becomes a new document of "Feedbacks" with
/// "userId" (null when not signed in), "message", "createdAt" (the time of sending as a timestamp value) and
/// "deviceInfo".
class CloudFeedbackStore final : public IFeedbackStore {
public:
    explicit CloudFeedbackStore(std::shared_ptr<CloudConnection> connection) : _connection(std::move(connection)) {}

    std::optional<std::string> SignedInUserId() const override;
    /// Ends with the store's error when the write fails.
    Engine::Task<> Add(FeedbackDocument document) override;

private:
    std::shared_ptr<CloudConnection> _connection;
};

}  // namespace Cadenzo
