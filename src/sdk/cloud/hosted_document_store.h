#pragma once

#include "sdk/cloud/document_store.h"
#include "sdk/cloud/hosted_account.h"

#include <memory>

namespace Sdk {

/// The documents of a hosted document service, over its public REST API and the engine's HTTP client: a get by
/// path, a commit with a field mask (and a server-side increment for the counter), a create for Add, and a
/// structured query. Everything runs on the main thread and answers in a later frame; the service's own failures,
/// a dead address and answers that make no sense end the task with StoreError. A request whose token the service
/// refuses is asked once more with a refreshed token.
class HostedDocumentStore final : public IDocumentStore {
public:
    explicit HostedDocumentStore(std::shared_ptr<HostedAccount> account);

    Engine::Task<std::optional<Engine::Json>> Get(std::string collection, std::string id) override;
    Engine::Task<MergeResult> Merge(MergeRequest request) override;
    Engine::Task<std::string> Add(std::string collection, Engine::Json fields) override;
    Engine::Task<std::vector<StoredDocument>> Query(DocumentQuery query) override;

    /// The service's typed value for a JSON value, and back. Exposed for the tests.
    static Engine::Json EncodeValue(const Engine::Json& value);
    static Engine::Json DecodeValue(const Engine::Json& typed);

private:
    std::shared_ptr<HostedAccount> _account;
};

}  // namespace Sdk
