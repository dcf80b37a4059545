#pragma once

// The document store behind the cloud profiles, the display-name counters and the leaderboards. Every answer
// arrives on the main thread in a later frame (see PumpDocumentStores); a failure ends the task with StoreError.

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/task.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sdk {

/// Offline, refused, locked, or an answer that makes no sense. The message never holds a key or a token.
class StoreError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A document id or collection name is one path segment: not empty, at most 1500 bytes, without "/", and neither
/// "." nor "..". Ids typed by players go through here before they reach a store.
bool IsValidDocumentId(std::string_view id);
/// Field names the stores filter and order on: letters, digits and "_", not starting with a digit.
bool IsValidFieldName(std::string_view name);

/// A point in time as a document value: an object whose one field "timestampValue" holds the UTC time as
/// "2026-12-29T10:00:00.123Z". The hosted store sends and answers it as the service's timestamp kind; the local
/// store keeps it in this readable form.
Engine::Json TimestampValue(const Engine::DateTime& time);
/// The text of a value made by TimestampValue; none for any other value.
std::optional<std::string> TimestampOf(const Engine::Json& value);

struct StoredDocument {
    std::string id;
    Engine::Json fields;  ///< an object
};

struct MergeRequest {
    std::string collection;
    std::string id;
    /// An object: given fields replace the stored ones, maps field by field; fields not given stay.
    Engine::Json fields;
    /// When set, this integer field (top level) is raised by one in the same atomic step; a missing one counts as 0.
    std::optional<std::string> incrementField;
};

struct MergeResult {
    bool existed = false;          ///< the document was there before the write
    std::int64_t incremented = 0;  ///< the raised value of `incrementField`
};

struct DocumentQuery {
    std::string collection;
    /// Each field is at least the value.
    std::vector<std::pair<std::string, Engine::Json>> atLeast;
    /// Each field equals the value.
    std::vector<std::pair<std::string, Engine::Json>> equal;
    /// Ordered by this field, highest first; documents without it are left out.
    std::string orderByDescending;
    int limit = 200;
};

class IDocumentStore {
public:
    virtual ~IDocumentStore() = default;
    /// The document's fields, or nothing when it does not exist.
    virtual Engine::Task<std::optional<Engine::Json>> Get(std::string collection, std::string id) = 0;
    virtual Engine::Task<MergeResult> Merge(MergeRequest request) = 0;
    /// A new document under a generated id; answers the id.
    virtual Engine::Task<std::string> Add(std::string collection, Engine::Json fields) = 0;
    virtual Engine::Task<std::vector<StoredDocument>> Query(DocumentQuery query) = 0;
};

/// Checks a request's ids and field names; throws StoreError for the first that a store must refuse.
void CheckRequest(std::string_view collection, std::string_view id);
void CheckQuery(const DocumentQuery& query);

namespace Detail {
/// Queues `complete` to run on the main thread at the next PumpDocumentStores (callable from any thread).
void PostAnswer(std::function<void()> complete);
void AnswerStarted();
}  // namespace Detail

/// Completes the answers that the stores' worker threads have finished. The frame loop calls it once a frame.
void PumpDocumentStores();
/// Answers still on their way to the main thread.
int PendingDocumentStoreAnswers();
/// Blocks until an answer is ready to pump, none is pending, or `timeoutSeconds` have passed. For a game on a
/// virtual clock, whose frames would otherwise outrun the store.
void WaitForDocumentStoreAnswer(double timeoutSeconds);

}  // namespace Sdk
