#pragma once

#include "sdk/cloud/cloud_account.h"
#include "sdk/cloud/document_store.h"

#include <filesystem>
#include <memory>

namespace Sdk {

/// The documents in one SQLite file, read and written by a worker thread of its own. Several games (each with its
/// own data folder) may share the file: writes take the file's write lock, so a raised counter is never handed out
/// twice. A locked or damaged file fails the request, never the frame. Ids and values are always bound parameters;
/// field names are checked (IsValidFieldName) before they are written into a query.
class SqliteDocumentStore final : public IDocumentStore {
public:
    /// Opens (creating when missing) the file on the worker; a file that cannot be opened fails every request.
    explicit SqliteDocumentStore(std::filesystem::path file);
    ~SqliteDocumentStore() override;
    SqliteDocumentStore(const SqliteDocumentStore&) = delete;
    SqliteDocumentStore& operator=(const SqliteDocumentStore&) = delete;

    Engine::Task<std::optional<Engine::Json>> Get(std::string collection, std::string id) override;
    Engine::Task<MergeResult> Merge(MergeRequest request) override;
    Engine::Task<std::string> Add(std::string collection, Engine::Json fields) override;
    Engine::Task<std::vector<StoredDocument>> Query(DocumentQuery query) override;

private:
    class Worker;
    std::shared_ptr<Worker> _worker;
};

/// The account of the local store: an id made once per data folder and kept in `file`.
class LocalCloudAccount final : public ICloudAccount {
public:
    explicit LocalCloudAccount(std::filesystem::path file) : _file(std::move(file)) {}
    Engine::Task<std::string> SignIn() override;
    bool IsNewAccount() const override { return _isNew; }

private:
    std::filesystem::path _file;
    bool _isNew = false;
};

}  // namespace Sdk
