/*
 * Reads and writes documents through the hosted service's REST API. The public methods hand their
 * arguments to coroutines that check the request, encode any values with EncodeValue, send the
 * call through Requests and turn returned fields back with DecodeValue. Requests adds the access
 * token from the shared HostedAccount and repeats a call once when the token is refused. Answers
 * go through Answer for HTTP failures and, where members are picked out, through Reading, so a
 * malformed one ends in StoreError too. Merge takes two requests: an existence check and then an
 * atomic commit.
 */
#include "sdk/cloud/hosted_document_store.h"

#include "engine/net/http.h"
#include "engine/net/url.h"
#include "sdk/cloud/hosted_answer.h"

#include <limits>

namespace Sdk {

namespace {

using Engine::Json;

constexpr double kRequestSeconds = 15;
constexpr std::size_t kMaxAnswerBytes = 32u << 20;

/// A field path segment: plain names as they are, others quoted in backticks.
std::string FieldPathSegment(const std::string& name) {
    if (IsValidFieldName(name)) return name;
    std::string out = "`";
    for (char c : name) {
        // A backtick or backslash inside the name gets a backslash in front; a bare backtick would
        // end the quoted segment early.
        if (c == '`' || c == '\\') out += '\\';
        out += c;
    }
    return out + "`";
}

/// The leaf paths that a merge of `fields` sets: a map given with members merges member by member; a point in
/// time is one value.
void MaskPaths(const Json& fields, const std::string& prefix, Json& paths) {
    for (const auto& [name, value] : fields.AsObject()) {
        std::string path = prefix + FieldPathSegment(name);
        // Fields {"a": {"b": 1, "c": {}}} give the paths a.b and a.c. The empty map is listed
        // itself, since it has no members to stand for it and the service leaves alone what the
        // mask does not name.
        if (value.IsObject() && value.Size() > 0 && !TimestampOf(value))
            MaskPaths(value, path + ".", paths);
        else
            paths.Push(path);
    }
}

// Calls EncodeValue for each member, which calls back here for nested maps, so any depth is
// covered. The argument must be an object.
Json EncodeFields(const Json& fields) {
    Json out = Json::MakeObject();
    for (const auto& [name, value] : fields.AsObject()) out.Set(name, HostedDocumentStore::EncodeValue(value));
    return out;
}

Json DecodeFields(const Json* fields) {
    Json out = Json::MakeObject();
    if (!fields) return out;  // a document or map without fields is empty
    if (!fields->IsObject()) throw StoreError("the hosted store answered fields that are not a map");
    for (const auto& [name, value] : fields->AsObject()) out.Set(name, HostedDocumentStore::DecodeValue(value));
    return out;
}

/// The last segment of a document's resource name.
std::string IdOf(const Json& document) {
    const Json* name = document.Find("name");
    if (!name || !name->IsString()) throw StoreError("the hosted store answered a document without a name");
    const std::string& text = name->AsString();
    // A name ending in "/documents/scores/abc" gives "abc". Without a slash rfind returns npos,
    // npos + 1 wraps to 0, and the whole text is taken.
    std::string id = text.substr(text.rfind('/') + 1);
    if (!IsValidDocumentId(id)) throw StoreError("the hosted store answered a document id that is not one segment");
    return id;
}

// One request as Requests::Send needs it. A body makes it a POST; without one the request keeps
// the default method of HttpRequest.
struct Call {
    std::string path;  ///< after the documents root, starting with "/" or ":"
    std::optional<std::string> body;
    /// A read of one document: "not found" is its answer for a missing document, not a failure.
    bool notFoundExpected = false;
};

// Coroutines take this by value, so their frame holds the account until they end. Send still uses
// the object after its first await, so a Requests must outlive the task that its Send returned.
class Requests final {
public:
    explicit Requests(std::shared_ptr<HostedAccount> account) : _account(std::move(account)) {}

    // Serves both as part of the request URL and as the start of the document name inside a
    // commit, so the two agree on project and database.
    std::string Root() const {
        const auto& settings = _account->Settings();
        return "projects/" + Engine::PercentEncode(settings.project) + "/databases/(default)/documents";
    }

    /// Sends the call with a current token; a refused token is refreshed once. Answers the response as it came.
    Engine::Task<Engine::HttpResponse> Send(Call call) const {
        auto account = _account;
        // Runs at most twice. The request is built anew each time because it is moved into
        // Http::Send and needs the new token; a second 401 is returned to the caller, whose Answer
        // reports it.
        for (int attempt = 0;; ++attempt) {
            std::string token = co_await account->AccessToken();
            Engine::HttpRequest request;
            request.url = account->Settings().address.documents + "/v1/" + Root() + call.path;
            request.timeoutSeconds = kRequestSeconds;
            request.maxBodyBytes = kMaxAnswerBytes;
            request.headers.emplace_back("Authorization", "Bearer " + token);
            request.notFoundExpected = call.notFoundExpected;
            if (call.body) {
                request.method = Engine::HttpRequest::Method::Post;
                request.headers.emplace_back("Content-Type", "application/json");
                request.body = *call.body;
            }
            Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
            if (response.status == 401 && attempt == 0) {
                account->TokenRefused(token);
                continue;
            }
            co_return response;
        }
    }

private:
    std::shared_ptr<HostedAccount> _account;
};

/// The answer as a JSON value, or StoreError for a failure or an answer that is not JSON.
Json Answer(const Engine::HttpResponse& response) { return HostedAnswer(response, "the hosted store"); }

/// Runs `read` over an answer; a JSON value of the wrong shape is a StoreError, like any other nonsense.
template <class F>
auto Reading(F read) {
    // Covers what the JSON accessors, at() and the number parsers throw, so callers have one
    // exception type to handle. A StoreError passes through with its own, more exact text.
    try {
        return read();
    } catch (const StoreError&) {
        throw;
    } catch (const std::exception&) {
        throw StoreError("the hosted store answered a shape it should not");
    }
}

// Field "score", op "EQUAL" and value 5 give {"fieldFilter": {"field": {"fieldPath": "score"},
// "op": "EQUAL", "value": {"integerValue": "5"}}}.
Json Filter(const std::string& field, const char* op, const Json& value) {
    Json reference = Json::MakeObject();
    reference.Set("fieldPath", FieldPathSegment(field));
    Json filter = Json::MakeObject();
    filter.Set("field", std::move(reference));
    filter.Set("op", op);
    filter.Set("value", HostedDocumentStore::EncodeValue(value));
    Json wrapped = Json::MakeObject();
    wrapped.Set("fieldFilter", std::move(filter));
    return wrapped;
}

// Each part is encoded by itself, so a character with a meaning in URLs, such as "?", stays part
// of the name.
std::string DocumentPath(const std::string& collection, const std::string& id) {
    return "/" + Engine::PercentEncode(collection) + "/" + Engine::PercentEncode(id);
}

Engine::Task<std::optional<Json>> GetDocument(Requests requests, std::string collection, std::string id) {
    CheckRequest(collection, id);
    auto response = co_await requests.Send({DocumentPath(collection, id), std::nullopt, true});
    // Has to come before Answer, which would turn the missing document into a StoreError. A
    // document that exists but has no fields gives an empty object instead of nullopt.
    if (response.status == 404) co_return std::nullopt;
    Json answer = Answer(response);
    co_return Reading([&]() -> std::optional<Json> {
        if (!answer.IsObject()) throw StoreError("the hosted store answered a document that is not an object");
        return DecodeFields(answer.Find("fields"));
    });
}

/// Whether the document is there. The read's mask names only the document's name, so no field comes back.
Engine::Task<bool> DocumentExists(Requests requests, std::string collection, std::string id) {
    auto response =
        co_await requests.Send({DocumentPath(collection, id) + "?mask.fieldPaths=__name__", std::nullopt, true});
    if (response.status == 404) co_return false;
    if (!Answer(response).IsObject()) throw StoreError("the hosted store answered a document that is not an object");
    co_return true;
}

Engine::Task<MergeResult> MergeDocument(Requests requests, MergeRequest request) {
    CheckRequest(request.collection, request.id);
    if (!request.fields.IsObject()) throw StoreError("merged fields must be an object");
    if (request.incrementField && !IsValidFieldName(*request.incrementField))
        throw StoreError("not a field name: counter");
    MergeResult result;
    // Whether it was there is only told, never relied on: the commit below is one atomic step by itself.
    result.existed = co_await DocumentExists(requests, request.collection, request.id);

    Json document = Json::MakeObject();
    // Collection and id stay unencoded here, unlike in DocumentPath, because this name is a JSON
    // value and not part of a URL.
    document.Set("name", requests.Root() + "/" + request.collection + "/" + request.id);
    document.Set("fields", EncodeFields(request.fields));
    Json paths = Json::MakeArray();
    // The mask is made from the same fields as the document, so the commit changes these leaves
    // and keeps the other stored fields.
    MaskPaths(request.fields, "", paths);
    Json mask = Json::MakeObject();
    mask.Set("fieldPaths", std::move(paths));
    Json write = Json::MakeObject();
    write.Set("update", std::move(document));
    write.Set("updateMask", std::move(mask));
    // The service adds 1 itself within the commit, so two devices counting at the same time both
    // count. The name has passed IsValidFieldName above and needs no quoting.
    if (request.incrementField) {
        Json increment = Json::MakeObject();
        increment.Set("integerValue", "1");
        Json transform = Json::MakeObject();
        transform.Set("fieldPath", *request.incrementField);
        transform.Set("increment", std::move(increment));
        Json transforms = Json::MakeArray();
        transforms.Push(std::move(transform));
        write.Set("updateTransforms", std::move(transforms));
    }
    Json writes = Json::MakeArray();
    writes.Push(std::move(write));
    Json body = Json::MakeObject();
    body.Set("writes", std::move(writes));

    Json answer = Answer(co_await requests.Send({":commit", body.Dump()}));
    if (request.incrementField) {
        result.incremented = Reading([&] {
            // The commit holds one write with one transform, so the new count is the first result
            // of the first write. An empty list makes at(0) throw, which Reading turns into a
            // StoreError.
            const Json& raised = answer["writeResults"].AsArray().at(0)["transformResults"].AsArray().at(0);
            Json value = HostedDocumentStore::DecodeValue(raised);
            return value.AsInt64();
        });
    }
    co_return result;
}

// No id is sent: the service picks one, and it is read back from the end of the created document's
// name.
Engine::Task<std::string> AddDocument(Requests requests, std::string collection, Json fields) {
    if (!IsValidDocumentId(collection)) throw StoreError("not a collection name");
    if (!fields.IsObject()) throw StoreError("added fields must be an object");
    Json body = Json::MakeObject();
    body.Set("fields", EncodeFields(fields));
    Json answer = Answer(co_await requests.Send({"/" + Engine::PercentEncode(collection), body.Dump()}));
    co_return Reading([&] { return IdOf(answer); });
}

Engine::Task<std::vector<StoredDocument>> QueryDocuments(Requests requests, DocumentQuery query) {
    CheckQuery(query);
    Json filters = Json::MakeArray();
    for (const auto& [field, value] : query.equal) filters.Push(Filter(field, "EQUAL", value));
    for (const auto& [field, value] : query.atLeast) filters.Push(Filter(field, "GREATER_THAN_OR_EQUAL", value));

    Json from = Json::MakeObject();
    from.Set("collectionId", query.collection);
    Json order = Json::MakeObject();
    Json orderField = Json::MakeObject();
    orderField.Set("fieldPath", query.orderByDescending);
    order.Set("field", std::move(orderField));
    order.Set("direction", "DESCENDING");
    Json structured = Json::MakeObject();
    structured.Set("from", Json(Json::Array{std::move(from)}));
    // No filter leaves "where" out, one filter stands there alone, and two or more are joined
    // under a single AND.
    if (filters.Size() == 1) {
        structured.Set("where", std::move(filters.AsArray()[0]));
    } else if (filters.Size() > 1) {
        Json composite = Json::MakeObject();
        composite.Set("op", "AND");
        composite.Set("filters", std::move(filters));
        Json where = Json::MakeObject();
        where.Set("compositeFilter", std::move(composite));
        structured.Set("where", std::move(where));
    }
    structured.Set("orderBy", Json(Json::Array{std::move(order)}));
    structured.Set("limit", query.limit);
    Json body = Json::MakeObject();
    body.Set("structuredQuery", std::move(structured));

    Json answer = Answer(co_await requests.Send({":runQuery", body.Dump()}));
    co_return Reading([&] {
        std::vector<StoredDocument> rows;
        // One element per document; elements without one only report progress.
        for (const Json& element : answer.AsArray()) {
            const Json* document = element.Find("document");
            if (!document) continue;
            rows.push_back({IdOf(*document), DecodeFields(document->Find("fields"))});
        }
        // Too many rows are taken as a broken answer and refused, not cut down to the limit.
        if (rows.size() > std::size_t(query.limit)) throw StoreError("the hosted store answered beyond the limit");
        return rows;
    });
}

}  // namespace

HostedDocumentStore::HostedDocumentStore(std::shared_ptr<HostedAccount> account) : _account(std::move(account)) {}

// Wraps a value in an object whose one member names its type: [1, true] becomes {"arrayValue":
// {"values": [{"integerValue": "1"}, {"booleanValue": true}]}}. Integers travel as text, because a
// JSON reader that uses doubles would round those beyond 53 bits.
Json HostedDocumentStore::EncodeValue(const Json& value) {
    Json typed = Json::MakeObject();
    switch (value.GetType()) {
        case Json::Type::Null:
            typed.Set("nullValue", nullptr);
            break;
        case Json::Type::Bool:
            typed.Set("booleanValue", value.AsBool());
            break;
        case Json::Type::Int:
            typed.Set("integerValue", std::to_string(value.AsInt64()));
            break;
        case Json::Type::UInt:
            // The service's integers are signed 64-bit. 9223372036854775807 still goes as an
            // integer; one more is sent as a double, which may round larger values.
            if (value.AsUInt64() <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
                typed.Set("integerValue", std::to_string(value.AsUInt64()));
            else
                typed.Set("doubleValue", value.AsDouble());
            break;
        case Json::Type::Double:
            typed.Set("doubleValue", value.AsDouble());
            break;
        case Json::Type::String:
            typed.Set("stringValue", value.AsString());
            break;
        case Json::Type::Array: {
            Json values = Json::MakeArray();
            for (const Json& item : value.AsArray()) values.Push(EncodeValue(item));
            Json array = Json::MakeObject();
            array.Set("values", std::move(values));
            typed.Set("arrayValue", std::move(array));
            break;
        }
        case Json::Type::Object: {
            // Tested before the map case, or a point in time would be stored as an ordinary map.
            if (auto time = TimestampOf(value)) {
                typed.Set("timestampValue", std::move(*time));
                break;
            }
            Json map = Json::MakeObject();
            map.Set("fields", EncodeFields(value));
            typed.Set("mapValue", std::move(map));
            break;
        }
    }
    return typed;
}

// The reverse of EncodeValue. A typed value must have exactly one member, whose name selects the
// branch; a nested value that cannot be read fails the whole answer.
Json HostedDocumentStore::DecodeValue(const Json& typed) {
    return Reading([&]() -> Json {
        if (!typed.IsObject() || typed.Size() != 1) throw StoreError("the hosted store answered an untyped value");
        const auto& [kind, value] = typed.AsObject().front();
        if (kind == "nullValue") return nullptr;
        if (kind == "booleanValue") return value.AsBool();
        if (kind == "integerValue") {
            if (value.IsInteger()) return value.AsInt64();
            std::size_t used = 0;
            // For "12x" stoll reads 12 and sets used to 2, which differs from the size 3, so the
            // text is refused. A number beyond 64 bits makes stoll throw, and Reading reports
            // that.
            std::int64_t number = std::stoll(value.AsString(), &used);
            if (used != value.AsString().size()) throw StoreError("the hosted store answered a broken integer");
            return number;
        }
        // NaN and the infinities have no JSON number, so they arrive as text, which stod
        // understands.
        if (kind == "doubleValue") return value.IsString() ? std::stod(value.AsString()) : value.AsDouble();
        if (kind == "timestampValue") {
            // Kept as an object with one member, which tells a point in time apart from a plain
            // text.
            Json time = Json::MakeObject();
            time.Set("timestampValue", value.AsString());
            return time;
        }
        // References and bytes become plain text here, so encoding them again gives a stringValue
        // and not the former kind.
        if (kind == "stringValue" || kind == "referenceValue" || kind == "bytesValue") return value.AsString();
        if (kind == "arrayValue") {
            Json items = Json::MakeArray();
            // An empty array may arrive without "values" and then decodes to an empty one.
            if (const Json* values = value.Find("values"))
                for (const Json& item : values->AsArray()) items.Push(DecodeValue(item));
            return items;
        }
        if (kind == "mapValue") return DecodeFields(value.Find("fields"));
        throw StoreError("the hosted store answered a value of a kind it does not know: " + kind);
    });
}

// The Requests made here carries its own shared_ptr to the account, so the task does not depend on
// this store staying alive. The same holds for the three methods below.
Engine::Task<std::optional<Json>> HostedDocumentStore::Get(std::string collection, std::string id) {
    return GetDocument(Requests(_account), std::move(collection), std::move(id));
}

Engine::Task<MergeResult> HostedDocumentStore::Merge(MergeRequest request) {
    return MergeDocument(Requests(_account), std::move(request));
}

Engine::Task<std::string> HostedDocumentStore::Add(std::string collection, Json fields) {
    return AddDocument(Requests(_account), std::move(collection), std::move(fields));
}

Engine::Task<std::vector<StoredDocument>> HostedDocumentStore::Query(DocumentQuery query) {
    return QueryDocuments(Requests(_account), std::move(query));
}

}  // namespace Sdk
