#pragma once

#include "engine/core/task.h"

#include <memory>
#include <string>
#include <string_view>

namespace Sdk {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, NetworkError, InvalidRequest, InternalError };

std::string_view ToString(ReviewErrorCode code);

/// The ticket a review request answers; launching the review needs it.
struct ReviewTicket {
    std::string id;
};

struct ReviewRequestResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewTicket ticket;
};

/// The store's in-app review: a request for a review flow, then its launch with the ticket. Both answer in a
/// later frame.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual Engine::Task<ReviewRequestResult> RequestReviewFlow() = 0;
    virtual Engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewTicket ticket) = 0;
    /// Opens the game's page in the store; nothing when no page is configured.
    virtual void OpenStorePage() = 0;

    /// The review service in use; the local stand-in until another is set.
    static IInAppReview& Current();
    static void SetCurrent(std::shared_ptr<IInAppReview> review);
};

/// The local stand-in: both steps succeed a frame later and show nothing. The store page is opened only when one
/// is configured (an http(s) address).
class LocalInAppReview final : public IInAppReview {
public:
    explicit LocalInAppReview(std::string storePage = {}) : _storePage(std::move(storePage)) {}
    Engine::Task<ReviewRequestResult> RequestReviewFlow() override;
    Engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewTicket ticket) override;
    void OpenStorePage() override;

private:
    std::string _storePage;
};

}  // namespace Sdk
