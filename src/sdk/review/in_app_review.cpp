#include "sdk/review/in_app_review.h"

#include "engine/platform/url_opener.h"

namespace Sdk {

namespace {
std::shared_ptr<IInAppReview>& Slot() {
    static std::shared_ptr<IInAppReview> review = std::make_shared<LocalInAppReview>();
    return review;
}
}  // namespace

std::string_view ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::NetworkError:
            return "NetworkError";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::InternalError:
            return "InternalError";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "InternalError";
}

IInAppReview& IInAppReview::Current() { return *Slot(); }

void IInAppReview::SetCurrent(std::shared_ptr<IInAppReview> review) {
    Slot() = review ? std::move(review) : std::make_shared<LocalInAppReview>();
}

Engine::Task<ReviewRequestResult> LocalInAppReview::RequestReviewFlow() {
    co_await Engine::NextFrame();
    co_return ReviewRequestResult{ReviewErrorCode::NoError, ReviewTicket{"local"}};
}

Engine::Task<ReviewErrorCode> LocalInAppReview::LaunchReviewFlow(ReviewTicket) {
    co_await Engine::NextFrame();
    co_return ReviewErrorCode::NoError;
}

void LocalInAppReview::OpenStorePage() {
    if (!_storePage.empty()) Engine::UrlOpener::Open(_storePage);
}

}  // namespace Sdk
