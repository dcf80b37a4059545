#pragma once

#include "engine/core/task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Cadenzo {

/// One feedback text as the cloud keeps it, in the collection "Feedbacks" under an id the store chooses.
struct FeedbackDocument {
    /// The signed-in account; none without one.
    std::optional<std::string> userId;
    /// As typed, not trimmed.
    std::string message;
    /// The device's time of sending, milliseconds since 1970 (UTC).
    std::int64_t createdAtUnixMs = 0;
    /// The device's operating system, name and version.
    std::string deviceInfo;
};

/// Where the feedback form writes: the document store's collection "Feedbacks", with the account it is signed in
/// with. The wiring plugs in the store; with none plugged in every add fails.
class IFeedbackStore {
public:
    static constexpr const char* kCollection = "Feedbacks";

    virtual ~IFeedbackStore() = default;
    virtual std::optional<std::string> SignedInUserId() const = 0;
    /// Ends with the stored document, or with the store's error.
    virtual Engine::Task<> Add(FeedbackDocument document) = 0;

    /// The plugged-in store, or null.
    static std::shared_ptr<IFeedbackStore> Current() { return Slot(); }
    static void SetCurrent(std::shared_ptr<IFeedbackStore> store) { Slot() = std::move(store); }

private:
    static std::shared_ptr<IFeedbackStore>& Slot() {
        static std::shared_ptr<IFeedbackStore> store;
        return store;
    }
};

}  // namespace Cadenzo
