/*
 * Passes finished store answers from worker threads to the main thread, and holds the checks and
 * the timestamp form that stores share. AnswerStarted counts a request, PostAnswer queues its
 * completion, and PumpDocumentStores takes it off the count and runs it. One mutex guards both
 * queue and count.
 */
#include "sdk/cloud/document_store.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace Sdk {

namespace {
struct AnswerQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> done;
    // Counts answers from AnswerStarted until they are pumped, including those waiting in `done`.
    // Each PostAnswer therefore needs one AnswerStarted before it.
    int pending = 0;
    std::condition_variable ready;
};
AnswerQueue& Answers() {
    // Never destroyed: a worker may finish during static destruction.
    static auto* queue = new AnswerQueue();  // NOLINT(cppcoreguidelines-owning-memory)
    return *queue;
}
}  // namespace

Engine::Json TimestampValue(const Engine::DateTime& time) {
    Engine::Json value = Engine::Json::MakeObject();
    value.Set("timestampValue", time.ToUniversalTime().ToIso8601());
    return value;
}

std::optional<std::string> TimestampOf(const Engine::Json& value) {
    // Exactly one field is required, so a map that merely has a "timestampValue" among others is
    // not taken for a time. The text itself is not parsed.
    if (!value.IsObject() || value.Size() != 1) return std::nullopt;
    const auto& [key, text] = value.AsObject().front();
    if (key != "timestampValue" || !text.IsString()) return std::nullopt;
    return text.AsString();
}

bool IsValidDocumentId(std::string_view id) {
    if (id.empty() || id.size() > 1500 || id == "." || id == "..") return false;
    return id.find('/') == std::string_view::npos;
}

bool IsValidFieldName(std::string_view name) {
    // Names are also limited to 128 bytes. "score_2" passes; "2score" and "a.b" do not.
    if (name.empty() || name.size() > 128 || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

void CheckRequest(std::string_view collection, std::string_view id) {
    if (!IsValidDocumentId(collection)) throw StoreError("not a collection name");
    if (!IsValidDocumentId(id)) throw StoreError("not a document id");
}

void CheckQuery(const DocumentQuery& query) {
    if (!IsValidDocumentId(query.collection)) throw StoreError("not a collection name");
    // An order field is required: one left unset is empty and is refused here.
    if (!IsValidFieldName(query.orderByDescending)) throw StoreError("not a field name: order");
    for (const auto* filters : {&query.atLeast, &query.equal})
        for (const auto& [field, value] : *filters)
            if (!IsValidFieldName(field)) throw StoreError("not a field name in a filter");
    if (query.limit <= 0) throw StoreError("a query needs a limit above 0");
}

namespace Detail {
void AnswerStarted() {
    std::lock_guard lock(Answers().mutex);
    ++Answers().pending;
}
void PostAnswer(std::function<void()> complete) {
    {
        std::lock_guard lock(Answers().mutex);
        Answers().done.push_back(std::move(complete));
    }
    Answers().ready.notify_all();
}
}  // namespace Detail

void PumpDocumentStores() {
    // An empty deque still allocates, and most frames have nothing to hand over.
    {
        std::lock_guard lock(Answers().mutex);
        if (Answers().done.empty()) return;
    }
    // The batch is swapped out so that completions run without the lock. One that starts another
    // request calls AnswerStarted, which would otherwise block on the mutex this thread holds.
    // Answers posted meanwhile wait for the next pump.
    std::deque<std::function<void()>> done;
    {
        std::lock_guard lock(Answers().mutex);
        done.swap(Answers().done);
        Answers().pending -= static_cast<int>(done.size());
    }
    for (auto& complete : done) complete();
}

void WaitForDocumentStoreAnswer(double timeoutSeconds) {
    std::unique_lock lock(Answers().mutex);
    // The condition is tested before sleeping, so an answer already queued returns at once, as
    // does a count of 0. With 2 pending and none done it sleeps until a post or the timeout.
    // Nothing is completed here; the caller still has to pump.
    Answers().ready.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                             [] { return !Answers().done.empty() || Answers().pending <= int(Answers().done.size()); });
}

int PendingDocumentStoreAnswers() {
    std::lock_guard lock(Answers().mutex);
    return Answers().pending;
}

}  // namespace Sdk
