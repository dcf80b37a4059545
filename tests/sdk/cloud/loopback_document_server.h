/*
 * Answers a cloud store client's HTTP requests from memory, so tests can run without the hosted
 * service. Every GET and POST lands in Handle, which takes the one mutex, records the request, and
 * then either issues tokens or checks the access token and passes the request on to a read,
 * create, commit or query. Those four work on one map from "collection/id" to typed fields and
 * answer through Reply. Tests steer failures with the public atomics and ExpireTokens, then look
 * at Received and the counters to see what the client did.
 */
#pragma once

// A document service on the loopback address that speaks the same requests as the hosted one: anonymous sign-up,
// token refresh, get, commit with a field mask and increments, create, and structured queries. It keeps typed
// values as the service does and checks the key and the access token of every request.

#include "engine/core/json.h"
#include "engine/support/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace SdkTest {

class LoopbackDocumentServer final {
public:
    static constexpr const char* kKey = "key-5ecret-aaaa";
    static constexpr const char* kProject = "demo";

    std::string Endpoint() const { return _loop.Url(); }
    /// Every access token handed out so far stops working (the service's tokens have expired).
    void ExpireTokens() {
        // Refresh tokens live in their own map and stay valid, so a client that now gets a 401 can
        // still obtain a new access token without signing up again.
        std::lock_guard lock(_mutex);
        _access.clear();
    }

    // Atomic because a test sets and reads these without the mutex while requests are being
    // handled. The two counters rise only for granted requests, so a refused sign-in leaves them
    // unchanged.
    std::atomic<int> signUps{0};
    std::atomic<int> refreshes{0};
    // Refuses refreshes as well as sign-ups, since both pass the same check in Handle; access
    // tokens already handed out keep working.
    std::atomic<bool> refuseSignIn{false};
    // Makes every reply carry cut-off JSON under its usual status, so even a 200 fails to parse.
    std::atomic<bool> garbage{false};
    // Only reported to the client. No clock runs here: a token stops working through ExpireTokens,
    // not through age.
    std::atomic<int> tokenLifeSeconds{3600};
    /// Every request line and body as received, for checking what left the game.
    std::vector<std::string> Received() {
        // The copy is made under the lock, so the caller can walk through it while further
        // requests append to the original.
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    using Json = Engine::Json;

    // Request paths start with "/v1/", but document names inside bodies start at "projects/".
    // Handle strips this form; Named and Commit build the other one.
    static std::string Root() { return std::string("/v1/projects/") + kProject + "/databases/(default)/documents"; }

    void Reply(httplib::Response& response, int status, const Json& body) {
        response.status = status;
        response.set_content(garbage ? std::string("{\"fields\": [1, 2") : body.Dump(), "application/json");
    }
    // The code goes into the body only. Callers pass the HTTP status to Reply separately and have
    // to keep the two equal.
    static Json Error(int code, const char* message) {
        Json error = Json::MakeObject();
        error.Set("code", code);
        error.Set("message", message);
        Json body = Json::MakeObject();
        body.Set("error", std::move(error));
        return body;
    }
    static std::map<std::string, std::string> Form(const std::string& body) {
        std::map<std::string, std::string> form;
        std::size_t at = 0;
        // For "a=1&b=2" (7 characters) the first pair ends at 3 and the second at 7; then at
        // becomes 8 and the loop ends. An empty body gives one empty pair, which is dropped
        // because it has no "=".
        while (at <= body.size()) {
            std::size_t end = std::min(body.find('&', at), body.size());
            std::string pair = body.substr(at, end - at);
            std::size_t equal = pair.find('=');
            if (equal != std::string::npos)
                form[pair.substr(0, equal)] = httplib::detail::decode_url(pair.substr(equal + 1), true);
            at = end + 1;
        }
        return form;
    }

    // Adds a new pair and leaves the account's earlier tokens valid. Both tokens carry the same
    // serial, so one number links them in a log. The caller must hold the mutex.
    std::pair<std::string, std::string> Issue(const std::string& account) {
        std::string access = "access-" + std::to_string(++_serial);
        std::string refresh = "refresh-5ecret-" + std::to_string(_serial);
        _access[access] = account;
        _refresh[refresh] = account;
        return {access, refresh};
    }

    void Handle(const httplib::Request& request, httplib::Response& response, bool post) {
        // Held until the answer is built, so a commit's read and write of a counter cannot mix
        // with another request. The mutex is not recursive: nothing called from here may use
        // Received or ExpireTokens.
        std::lock_guard lock(_mutex);
        // Recorded before any check, so refused and malformed requests show up too.
        _received.push_back(request.method + " " + request.target + " " + request.body);
        const std::string& path = request.path;
        if (path == "/v1/accounts:signUp" || path == "/v1/token") {
            if (request.get_param_value("key") != kKey) return Reply(response, 400, Error(400, "API key not valid"));
            if (refuseSignIn) return Reply(response, 400, Error(400, "ADMIN_ONLY_OPERATION"));
            Json answer = Json::MakeObject();
            if (path == "/v1/accounts:signUp") {
                // The count doubles as the account number: the first sign-up becomes acct1. The
                // mutex keeps the increment and the load below together.
                ++signUps;
                std::string account = "acct" + std::to_string(signUps.load());
                auto [access, refresh] = Issue(account);
                answer.Set("localId", account);
                answer.Set("idToken", access);
                answer.Set("refreshToken", refresh);
                answer.Set("expiresIn", std::to_string(tokenLifeSeconds.load()));
            } else {
                auto form = Form(request.body);
                // A missing form field reads as empty text, which matches no issued token and so
                // ends in the 400 below.
                auto known = _refresh.find(form["refresh_token"]);
                if (form["grant_type"] != "refresh_token" || known == _refresh.end())
                    return Reply(response, 400, Error(400, "INVALID_REFRESH_TOKEN"));
                ++refreshes;
                std::string account = known->second;
                auto [access, refresh] = Issue(account);
                answer.Set("user_id", account);
                answer.Set("id_token", access);
                answer.Set("refresh_token", refresh);
                answer.Set("expires_in", std::to_string(tokenLifeSeconds.load()));
            }
            return Reply(response, 200, answer);
        }
        if (path.rfind(Root(), 0) != 0) return Reply(response, 404, Error(404, "no such path"));
        std::string auth = request.get_header_value("Authorization");
        // "Bearer " is seven characters long, so substr(7) leaves the bare token.
        if (auth.rfind("Bearer ", 0) != 0 || !_access.contains(auth.substr(7)))
            return Reply(response, 401, Error(401, "UNAUTHENTICATED"));
        // What is left is, for example, "/Things/a" for a read, "/Things" for a create, or
        // ":commit". The substr(1) calls below drop the leading slash.
        std::string rest = path.substr(Root().size());
        // A GET has no body to parse and gets an empty Json, so the check below can only refuse a
        // POST.
        auto body = post ? Json::TryParse(request.body) : std::optional<Json>(Json());
        if (!body) return Reply(response, 400, Error(400, "not JSON"));
        if (!post) return GetDocument(rest.substr(1), request, response);
        if (rest == ":commit") return Commit(*body, response);
        if (rest == ":runQuery") return RunQuery(*body, response);
        return Create(rest.substr(1), *body, response);
    }

    Json Named(const std::string& key, const Json& fields) const {
        Json document = Json::MakeObject();
        document.Set("name", std::string("projects/") + kProject + "/databases/(default)/documents/" + key);
        document.Set("fields", fields);
        return document;
    }

    /// A read with a mask answers only the (top-level) fields it names; "__name__" names no field.
    void GetDocument(const std::string& key, const httplib::Request& request, httplib::Response& response) {
        // A document key is exactly "collection/id": "Things/a" passes, while "Things" and
        // "Things/a/b" are refused.
        if (std::count(key.begin(), key.end(), '/') != 1) return Reply(response, 400, Error(400, "not a document"));
        auto found = _documents.find(key);
        if (found == _documents.end()) return Reply(response, 404, Error(404, "NOT_FOUND"));
        const std::size_t masked = request.get_param_value_count("mask.fieldPaths");
        if (masked == 0) return Reply(response, 200, Named(key, found->second));
        Json fields = Json::MakeObject();
        // The mask parameter is repeated once per field. Names the document lacks are skipped, so
        // a mask of unknown names still answers 200 with empty fields, which tells an existing
        // document from a missing one.
        for (std::size_t i = 0; i < masked; ++i) {
            const std::string name = request.get_param_value("mask.fieldPaths", i);
            if (const Json* value = found->second.Find(name)) fields.Set(name, *value);
        }
        Reply(response, 200, Named(key, fields));
    }

    void Create(const std::string& collection, Json& body, httplib::Response& response) {
        // The serial is shared with the tokens, so generated ids are unique but not consecutive:
        // after a single sign-up the first one is auto2.
        std::string key = collection + "/auto" + std::to_string(++_serial);
        _documents[key] = body["fields"];
        Reply(response, 200, Named(key, body["fields"]));
    }

    /// Splits "a.b" and "`odd name`.c" into their names.
    static std::vector<std::string> SplitPath(const std::string& path) {
        // Starts with one empty name so that back() is valid from the first character on; each
        // unquoted dot opens another. "`x.y`.z" gives "x.y" and "z".
        std::vector<std::string> names(1);
        bool quoted = false;
        for (std::size_t i = 0; i < path.size(); ++i) {
            char c = path[i];
            if (c == '`') {
                quoted = !quoted;
            } else if (c == '\\' && quoted && i + 1 < path.size()) {
                names.back() += path[++i];
            } else if (c == '.' && !quoted) {
                names.emplace_back();
            } else {
                names.back() += c;
            }
        }
        return names;
    }

    // Applies the writes in order. In each one the masked fields are copied first and the
    // increments run afterwards, so an increment sees a value set by the same write. Each write
    // adds one result, in the same order.
    void Commit(Json& body, httplib::Response& response) {
        Json results = Json::MakeArray();
        for (Json& write : body["writes"].AsArray()) {
            Json& update = write["update"];
            std::string name = update["name"].AsString();
            std::string prefix = std::string("projects/") + kProject + "/databases/(default)/documents/";
            if (name.rfind(prefix, 0) != 0) return Reply(response, 400, Error(400, "bad name"));
            // Creates the document if it is new and leaves an existing one in place, so fields
            // outside the mask survive. References into a std::map stay valid when other entries
            // are added.
            Json& stored = _documents.try_emplace(name.substr(prefix.size()), Json::MakeObject()).first->second;
            for (Json& path : write["updateMask"]["fieldPaths"].AsArray()) {
                auto names = SplitPath(path.AsString());
                Json* target = &stored;
                const Json* source = update.Find("fields");
                // Walks the stored and the sent document side by side, down to the map that holds
                // the last name. For "a.b" both step through a, mapValue and fields, and b is then
                // copied.
                for (std::size_t i = 0; i + 1 < names.size(); ++i) {
                    Json& child = (*target)[names[i]];
                    // A parent that is missing or is not a map becomes an empty map, so the nested
                    // name has somewhere to go.
                    if (!child.IsObject() || !child.Find("mapValue")) {
                        child = Json::MakeObject();
                        child["mapValue"]["fields"] = Json::MakeObject();
                    }
                    target = &child["mapValue"]["fields"];
                    // Once a level is missing in the sent document, source stays null for the
                    // remaining steps instead of being dereferenced.
                    source = source ? source->Find(names[i]) : nullptr;
                    source = source ? source->Find("mapValue") : nullptr;
                    source = source ? source->Find("fields") : nullptr;
                }
                const Json* value = source ? source->Find(names.back()) : nullptr;
                if (value) target->Set(names.back(), *value);
            }
            Json transformResults = Json::MakeArray();
            if (Json* transforms = write.Find("updateTransforms")) {
                for (Json& transform : transforms->AsArray()) {
                    Json& field = stored[transform["fieldPath"].AsString()];
                    // A field that is absent or not an integer counts as 0. Integers travel as
                    // text: a stored "4" with an increment of "1" becomes "5".
                    std::int64_t now = field.IsObject() && field.Find("integerValue")
                                           ? std::stoll(field["integerValue"].AsString())
                                           : 0;
                    now += std::stoll(transform["increment"]["integerValue"].AsString());
                    field = Json::MakeObject();
                    field.Set("integerValue", std::to_string(now));
                    // The client learns the new total from here, so it needs no second read that
                    // another commit could get ahead of.
                    transformResults.Push(field);
                }
            }
            Json result = Json::MakeObject();
            result.Set("updateTime", "2026-01-01T00:00:00Z");
            result.Set("transformResults", std::move(transformResults));
            results.Push(std::move(result));
        }
        Json answer = Json::MakeObject();
        answer.Set("writeResults", std::move(results));
        Reply(response, 200, answer);
    }

    /// A typed value as a number (for integers and reals) or its text; nothing for other kinds.
    static std::optional<std::variant<double, std::string>> Plain(const Json* typed) {
        if (!typed || !typed->IsObject()) return std::nullopt;
        // Integers become doubles so that they compare with reals: 10 equals 10.0.
        if (const Json* v = typed->Find("integerValue")) return double(std::stoll(v->AsString()));
        if (const Json* v = typed->Find("doubleValue")) return v->AsDouble();
        if (const Json* v = typed->Find("stringValue")) return v->AsString();
        return std::nullopt;
    }

    static bool Matches(const Json& fields, Json& where) {
        if (Json* composite = where.Find("compositeFilter")) {
            // Every part must hold, and parts may themselves be composite; an empty list matches.
            for (Json& part : (*composite)["filters"].AsArray())
                if (!Matches(fields, part)) return false;
            return true;
        }
        Json& filter = where["fieldFilter"];
        auto have = Plain(fields.Find(filter["field"]["fieldPath"].AsString()));
        auto want = Plain(&filter["value"]);
        // Number against text is no match. Without the index check, the variant's own comparison
        // would order them by kind.
        if (!have || !want || have->index() != want->index()) return false;
        std::string op = filter["op"].AsString();
        if (op == "EQUAL") return *have == *want;
        if (op == "GREATER_THAN_OR_EQUAL") return *have >= *want;
        // Reached once both sides are comparable; an unfamiliar operator then fails loudly instead
        // of quietly matching nothing.
        throw std::runtime_error("unknown filter " + op);
    }

    void RunQuery(Json& body, httplib::Response& response) {
        Json& query = body["structuredQuery"];
        std::string collection = query["from"].AsArray().at(0)["collectionId"].AsString();
        std::string order = query["orderBy"].AsArray().at(0)["field"]["fieldPath"].AsString();
        // The pointers refer into _documents, which does not change while the caller holds the
        // mutex.
        std::vector<std::pair<std::string, const Json*>> rows;
        for (const auto& [key, fields] : _documents) {
            // The slash keeps "Things2/a" out of a query on "Things".
            if (key.rfind(collection + "/", 0) != 0) continue;
            if (!Plain(fields.Find(order))) continue;  // the order field's absence leaves a document out
            if (Json* where = query.Find("where"); where && !Matches(fields, *where)) continue;
            rows.emplace_back(key, &fields);
        }
        // Largest first. Rows arrive in key order and the sort is stable, so ties stay in key
        // order. Both dereferences rely on the loop above having dropped rows without a plain
        // order value.
        std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
            return *Plain(a.second->Find(order)) > *Plain(b.second->Find(order));
        });
        // Cut after sorting, so the rows kept are the highest ones.
        if (rows.size() > std::size_t(query["limit"].AsInt64())) rows.resize(std::size_t(query["limit"].AsInt64()));
        Json answer = Json::MakeArray();
        Json progress = Json::MakeObject();
        progress.Set("readTime", "2026-01-01T00:00:00Z");
        answer.Push(
            std::move(progress));  // an element without a document, as the service sends to report its read time
        for (const auto& [key, fields] : rows) {
            Json element = Json::MakeObject();
            element.Set("document", Named(key, *fields));
            answer.Push(std::move(element));
        }
        Reply(response, 200, answer);
    }

    std::mutex _mutex;
    // Keyed "collection/id"; each value is the object of typed fields, without the document's
    // name.
    std::map<std::string, Json> _documents;
    // Both map a token to its account id.
    std::map<std::string, std::string> _access, _refresh;
    std::vector<std::string> _received;
    int _serial = 0;
    // Declared last because its handlers use the members above: they are built before it and
    // destroyed after it.
    Engine::Testing::LoopbackServer _loop{[this](httplib::Server& s) {
        s.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response, true);
        });
        s.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response, false);
        });
        // One request a connection: a stop would otherwise wait for idle kept-alive connections to time out.
        s.set_keep_alive_max_count(1);
    }};
};

}  // namespace SdkTest
