/*
 * Keeps documents as JSON text in one SQLite table, keyed by collection and id. Each store method
 * packs its work into a job for the Worker, whose single thread owns the Connection and runs jobs
 * in the order they were pushed; the result or exception is posted back and completes the caller's
 * task. Merge reads, merges and writes inside one transaction, and Query sets up its indexes
 * before it selects. LocalCloudAccount does without the worker: it reads or creates an id in a
 * file and posts its answer in the same manner.
 */
#include "sdk/cloud/sqlite_document_store.h"

#include "engine/core/guid.h"
#include "engine/platform/file_system.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Sdk {

namespace {

using Engine::Json;

/// One open file, used by the worker thread only.
class Connection final {
public:
    // A failure to open is kept in _openError and not thrown, because Run builds the connection
    // outside any try block. Db reports it to each request that asks for the handle.
    explicit Connection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.string().c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails. Its message must be
            // copied before the close, and the handle is null when there was no memory for one.
            _openError = _db ? sqlite3_errmsg(_db) : "out of memory";
            sqlite3_close(_db);
            _db = nullptr;
            return;
        }
        // Another game may hold the write lock for a moment; wait for it on this thread, never on the frame's.
        sqlite3_busy_timeout(_db, 4000);
        Prepare();
    }
    ~Connection() { sqlite3_close(_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* Db() {
        // A file that was locked while it was opened is set up again by the next request, once the lock is gone.
        if (_db && !_prepared) Prepare();
        if (!_db || !_prepared) throw StoreError("the store file cannot be used: " + _openError);
        return _db;
    }
    // Uses _db directly, since Prepare calls this before _prepared is set and going through Db
    // would call Prepare again without end.
    void Exec(const char* sql) {
        if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
    }
    [[noreturn]] void Fail() { throw StoreError(std::string("store: ") + sqlite3_errmsg(_db)); }

private:
    void Prepare() {
        try {
            Exec("PRAGMA journal_mode=WAL");
            Exec(
                "CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT "
                "NULL, PRIMARY KEY (collection, id))");
            // Set after both statements have succeeded, so a lock met at either one leads to
            // another try in Db. Repeating them does no harm to an existing table.
            _prepared = true;
            _openError.clear();
        } catch (const StoreError& error) {
            _openError = error.what();
        }
    }

    sqlite3* _db = nullptr;
    bool _prepared = false;
    std::string _openError;
};

/// A prepared statement with its parameters bound from JSON values.
class Statement final {
public:
    // When preparing fails, SQLite leaves _stmt null, so nothing leaks although the destructor
    // does not run after a throwing constructor.
    Statement(Connection& connection, const std::string& sql) : _connection(connection) {
        if (sqlite3_prepare_v2(connection.Db(), sql.c_str(), -1, &_stmt, nullptr) != SQLITE_OK) connection.Fail();
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Indexes count from 1, as in the ?1 of the SQL text. Arrays and objects are refused, having
    // no SQL value to compare with.
    void Bind(int index, const Json& value) {
        int rc = SQLITE_OK;
        switch (value.GetType()) {
            case Json::Type::Null:
                rc = sqlite3_bind_null(_stmt, index);
                break;
            case Json::Type::Bool:
                // json_extract gives 1 and 0 for true and false, so the flag has to be bound as
                // the same numbers to match.
                rc = sqlite3_bind_int(_stmt, index, value.AsBool() ? 1 : 0);
                break;
            case Json::Type::Int:
                rc = sqlite3_bind_int64(_stmt, index, value.AsInt64());
                break;
            case Json::Type::UInt:
            case Json::Type::Double:
                // SQLite compares integers and reals by value, so a bound 5.0 still matches a
                // stored 5.
                rc = sqlite3_bind_double(_stmt, index, value.AsDouble());
                break;
            case Json::Type::String:
                rc = BindText(index, value.AsString());
                break;
            default:
                throw StoreError("a filter value must be a number, a text, a flag or null");
        }
        if (rc != SQLITE_OK) _connection.Fail();
    }
    void Bind(int index, const std::string& text) {
        if (BindText(index, text) != SQLITE_OK) _connection.Fail();
    }
    /// True while there is a row.
    bool Step() {
        int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        _connection.Fail();
    }
    std::string Text(int column) {
        // The text is fetched before its byte count, because the call may convert the column and
        // so change the count. A NULL column gives an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
        return text ? std::string(text, std::size_t(sqlite3_column_bytes(_stmt, column))) : std::string();
    }

private:
    int BindText(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy. WriteDocument needs this: it binds the
        // temporary from Dump, which is gone before Step runs.
        return sqlite3_bind_text(_stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    Connection& _connection;
    sqlite3_stmt* _stmt = nullptr;
};

Json ParseBody(const std::string& body) {
    auto parsed = Json::TryParse(body);
    if (!parsed || !parsed->IsObject()) throw StoreError("store: a stored document is not a JSON object");
    return std::move(*parsed);
}

// Merging {"a": {"y": 3}, "b": 5} into {"a": {"x": 1}, "b": 2} gives {"a": {"x": 1, "y": 3}, "b":
// 5}. Arrays are replaced as a whole.
void MergeInto(Json& target, const Json& fields) {
    for (const auto& [name, value] : fields.AsObject()) {
        Json* current = target.Find(name);
        if (current && current->IsObject() && value.IsObject())
            MergeInto(*current, value);
        else
            target.Set(name, value);
    }
}

/// `json_extract(body, '$.field')`; the name has passed IsValidFieldName, so it cannot leave the quotes.
std::string Extract(const std::string& field) { return "json_extract(body, '$." + field + "')"; }

std::optional<Json> ReadDocument(Connection& db, const std::string& collection, const std::string& id) {
    Statement read(db, "SELECT body FROM documents WHERE collection = ?1 AND id = ?2");
    read.Bind(1, collection);
    read.Bind(2, id);
    if (!read.Step()) return std::nullopt;
    return ParseBody(read.Text(0));
}

// Replaces the whole stored body, so a caller that wants to keep old fields must read and merge
// them first, as Merge does.
void WriteDocument(Connection& db, const std::string& collection, const std::string& id, const Json& fields) {
    Statement write(db, "INSERT OR REPLACE INTO documents (collection, id, body) VALUES (?1, ?2, ?3)");
    write.Bind(1, collection);
    write.Bind(2, id);
    write.Bind(3, fields.Dump());
    write.Step();
}

/// Runs `work` inside one write transaction; a failure rolls it back.
template <class F>
auto InWriteTransaction(Connection& db, F work) {
    // Exec does not check the connection, so this call does: it repeats an unfinished setup or
    // throws before a transaction is begun.
    db.Db();
    // IMMEDIATE takes the write lock at the start. With a plain BEGIN another process could write
    // between the read and the write, and the later write would then fail. It stands outside the
    // try, as a failed BEGIN leaves nothing to roll back.
    db.Exec("BEGIN IMMEDIATE");
    try {
        auto result = work();
        db.Exec("COMMIT");
        return result;
    } catch (...) {
        // The result is ignored so that the caller gets the first failure, which may also come
        // from COMMIT.
        sqlite3_exec(db.Db(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Ordering by score with an equality filter on country gives ix_score and ix_country__score.
// SQLite uses an index on an expression when the query has the same expression, so both build it
// with Extract. Later calls find the indexes in place.
void EnsureIndexes(Connection& db, const DocumentQuery& query) {
    // One index serves each order; one more each equality filter, so that a country board reads only its rows.
    std::string order = Extract(query.orderByDescending);
    std::string sql = fmt::format(R"(CREATE INDEX IF NOT EXISTS "ix_{}" ON documents (collection, {}))",
                                  query.orderByDescending, order);
    db.Exec(sql.c_str());
    for (const auto& [field, value] : query.equal) {
        sql = fmt::format(R"(CREATE INDEX IF NOT EXISTS "ix_{}__{}" ON documents (collection, {}, {}))", field,
                          query.orderByDescending, Extract(field), order);
        db.Exec(sql.c_str());
    }
}

}  // namespace

// A queue served by one thread. Jobs run in the order of Push, so a Get asked for after a Merge
// sees what it wrote.
class SqliteDocumentStore::Worker final {
public:
    using Job = std::function<void(Connection&)>;

    explicit Worker(std::filesystem::path file) : _file(std::move(file)), _thread([this] { Run(); }) {}
    ~Worker() {
        {
            // Set under the lock, or the worker could test the flag just before the change, miss
            // the notification and sleep on while join waits.
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    void Push(Job job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

    /// Runs `work` on the worker; its value or failure completes the task on the main thread.
    template <class T, class F>
    Engine::Task<T> Ask(F work) {
        Engine::TaskSource<T> source;
        auto task = source.GetTask();
        // Comes before Push, so the worker cannot post the answer ahead of it.
        Detail::AnswerStarted();
        Push([source, work = std::move(work)](Connection& db) mutable {
            std::optional<T> value;
            std::exception_ptr error;
            // An exception that left the job would end the process, as Run does not catch any. It
            // is carried to the task instead.
            try {
                value.emplace(work(db));
            } catch (...) {
                error = std::current_exception();
            }
            Detail::PostAnswer([source, value = std::move(value), error]() mutable {
                if (error)
                    source.TrySetException(error);
                else
                    source.TrySetResult(std::move(*value));
            });
        });
        return task;
    }

private:
    void Run() {
        // Opened and closed on this thread, so a slow disk or a locked file does not hold up the
        // constructor's caller.
        Connection db(_file);
        for (;;) {
            Job job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
                // Jobs asked for before the store closed still run, so every task gets its answer.
                if (_jobs.empty()) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            // Runs with the mutex released, so Push does not wait for the database.
            job(db);
        }
    }

    std::filesystem::path _file;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stop = false;
    std::thread _thread;  // last: it starts once the rest is ready
};

SqliteDocumentStore::SqliteDocumentStore(std::filesystem::path file)
    : _worker(std::make_shared<Worker>(std::move(file))) {}

// Letting go of the last Worker pointer joins its thread, so this can block until the queued jobs
// have run.
SqliteDocumentStore::~SqliteDocumentStore() = default;

Engine::Task<std::optional<Json>> SqliteDocumentStore::Get(std::string collection, std::string id) {
    return _worker->Ask<std::optional<Json>>(
        [collection = std::move(collection), id = std::move(id)](Connection& db) -> std::optional<Json> {
            // Checked inside the job, so a bad request fails the returned task and does not throw
            // at the caller.
            CheckRequest(collection, id);
            return ReadDocument(db, collection, id);
        });
}

Engine::Task<MergeResult> SqliteDocumentStore::Merge(MergeRequest request) {
    return _worker->Ask<MergeResult>([request = std::move(request)](Connection& db) {
        CheckRequest(request.collection, request.id);
        if (!request.fields.IsObject()) throw StoreError("merged fields must be an object");
        if (request.incrementField && !IsValidFieldName(*request.incrementField))
            throw StoreError("not a field name: counter");
        // Read and write share one transaction. Otherwise two processes that both read a count of
        // 4 would both write 5, and one step would be lost.
        return InWriteTransaction(db, [&] {
            MergeResult result;
            auto stored = ReadDocument(db, request.collection, request.id);
            result.existed = stored.has_value();
            Json document = stored ? std::move(*stored) : Json::MakeObject();
            MergeInto(document, request.fields);
            if (request.incrementField) {
                const Json* current = document.Find(*request.incrementField);
                // Read after the merge, so a counter also given in the fields is raised from the
                // new value: 10 becomes 11. A missing or non-integer counter starts from 0 and
                // becomes 1.
                std::int64_t value = current && current->IsInteger() ? current->AsInt64() : 0;
                result.incremented = value + 1;
                document.Set(*request.incrementField, result.incremented);
            }
            WriteDocument(db, request.collection, request.id, document);
            return result;
        });
    });
}

Engine::Task<std::string> SqliteDocumentStore::Add(std::string collection, Json fields) {
    return _worker->Ask<std::string>([collection = std::move(collection), fields = std::move(fields)](Connection& db) {
        // The id is made here, with no need to look for a free one, and the single insert is
        // atomic without a transaction of its own.
        std::string id = Engine::Guid::NewGuid().ToString();
        CheckRequest(collection, id);
        if (!fields.IsObject()) throw StoreError("added fields must be an object");
        WriteDocument(db, collection, id, fields);
        return id;
    });
}

Engine::Task<std::vector<StoredDocument>> SqliteDocumentStore::Query(DocumentQuery query) {
    return _worker->Ask<std::vector<StoredDocument>>([query = std::move(query)](Connection& db) {
        CheckQuery(query);
        EnsureIndexes(db, query);
        std::string order = Extract(query.orderByDescending);
        std::string sql = "SELECT id, body FROM documents WHERE collection = ?1";
        int parameter = 2;
        for (const auto& [field, value] : query.equal)
            sql += " AND " + Extract(field) + " = ?" + std::to_string(parameter++);
        for (const auto& [field, value] : query.atLeast)
            sql += " AND " + Extract(field) + " >= ?" + std::to_string(parameter++);
        // json_extract gives NULL for a missing field, so documents without the order field are
        // left out.
        sql += " AND " + order + " IS NOT NULL ORDER BY " + order + " DESC LIMIT ?" + std::to_string(parameter);

        Statement select(db, sql);
        select.Bind(1, query.collection);
        // Must follow the order in which the SQL was built. With one equality and one lower bound,
        // ?1 is the collection, ?2 the equality, ?3 the bound and ?4 the limit.
        parameter = 2;
        for (const auto& [field, value] : query.equal) select.Bind(parameter++, value);
        for (const auto& [field, value] : query.atLeast) select.Bind(parameter++, value);
        select.Bind(parameter, Json(query.limit));
        std::vector<StoredDocument> rows;
        while (select.Step()) rows.push_back({select.Text(0), ParseBody(select.Text(1))});
        return rows;
    });
}

Engine::Task<std::string> LocalCloudAccount::SignIn() {
    // A tiny file, read on the main thread; the answer still comes in a later frame, as every store answer does.
    Engine::TaskSource<std::string> source;
    auto task = source.GetTask();
    Detail::AnswerStarted();
    std::exception_ptr error;
    std::string id;
    try {
        auto stored = Engine::FileSystem::ReadText(_file);
        if (stored.IsOk() && IsValidDocumentId(stored.Value())) {
            id = stored.Value();
        } else {
            id = Engine::Guid::NewGuid().ToString();
            // The new id is written before it is reported. If it cannot be kept the sign-in fails,
            // since the next run would otherwise get a different account.
            if (auto written = Engine::FileSystem::WriteAtomic(_file, id); !written)
                throw StoreError("cannot keep the local account: " + written.Error());
            _isNew = true;
        }
    } catch (...) {
        error = std::current_exception();
    }
    Detail::PostAnswer([source, id, error]() mutable {
        if (error)
            source.TrySetException(error);
        else
            source.TrySetResult(id);
    });
    return task;
}

}  // namespace Sdk
