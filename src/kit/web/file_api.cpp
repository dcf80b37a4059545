/*
 * Joins the two disk providers behind static functions that share one storage object, built on
 * first use. FileNameFromURL yields the name under which copies are looked up, and the lookup
 * compares the best copy of each provider by version. The spreadsheet host and the server address
 * are held apart from that storage.
 */
#include "kit/web/file_api.h"

#include "engine/platform/paths.h"
#include "kit/web/path_util.h"

#include <memory>

namespace CoreKit::Webloader2 {

namespace {

struct Storage {
    std::string dataPath;
    std::string streamingPath;
    std::unique_ptr<LocalFileProvider> local;
    std::unique_ptr<EmbedFileProvider> embed;
};

std::unique_ptr<Storage>& Current() {
    static std::unique_ptr<Storage> storage;
    return storage;
}

std::string& Host() {
    static std::string host;
    return host;
}

std::string& ServerSlot() {
    static std::string server;
    return server;
}

// The first call does the disk work: building the providers scans the download folder and reads
// the shipped index. Later calls return the same object.
Storage& Get() {
    auto& storage = Current();
    if (!storage) {
        storage = std::make_unique<Storage>();
        storage->dataPath = (Engine::Paths::DataDir() / "RResource2").string();
        storage->streamingPath = (Engine::Paths::StreamingDir() / "RResource2").string();
        storage->local = std::make_unique<LocalFileProvider>(storage->dataPath);
        storage->embed = std::make_unique<EmbedFileProvider>(storage->streamingPath);
    }
    return *storage;
}

std::string Base64(std::string_view bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = unsigned(std::uint8_t(bytes[i])) << 16 | unsigned(std::uint8_t(bytes[i + 1])) << 8 |
                           unsigned(std::uint8_t(bytes[i + 2]));
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
        out += alphabet[v >> 6 & 63];
        out += alphabet[v & 63];
    }
    // One or two bytes are left over. The single byte "M" (77) gives 19 and 16, so "TQ", and two
    // "=" fill the group to four characters; with two bytes only the last is "=".
    if (i < bytes.size()) {
        unsigned v = unsigned(std::uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= unsigned(std::uint8_t(bytes[i + 1])) << 8;
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
        out += i + 1 < bytes.size() ? alphabet[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

const std::string& FileAPI::DataPath() { return Get().dataPath; }
const std::string& FileAPI::StreamingPath() { return Get().streamingPath; }
LocalFileProvider& FileAPI::Local() { return *Get().local; }
EmbedFileProvider& FileAPI::Embed() { return *Get().embed; }

// References handed out earlier for the paths and providers end here, so callers must fetch them
// anew. Host and server stay set.
void FileAPI::Reset() { Current().reset(); }

void FileAPI::SetSpreadsheetHost(std::string host) { Host() = std::move(host); }
const std::string& FileAPI::SpreadsheetHost() { return Host(); }

void FileAPI::SetServer(std::string server) {
    while (!server.empty() && server.back() == '/') server.pop_back();
    ServerSlot() = std::move(server);
}
const std::string& FileAPI::Server() { return ServerSlot(); }

std::string FileAPI::ResolveUrl(std::string url) {
    if (ServerSlot().empty() || !url.starts_with('/') || url.starts_with("//")) return url;
    return ServerSlot() + url;
}

std::string FileAPI::FileNameFromURL(std::string_view url) {
    // The empty host is tested first because find matches an empty string in every URL. A URL of
    // 15 characters or fewer is encoded whole.
    if (!Host().empty() && url.find(Host()) != std::string_view::npos)
        return Base64(url.substr(url.size() > 15 ? url.size() - 15 : 0));
    const std::size_t slash = url.rfind('/');
    return PathUtil::NormalizeString(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

// Both places are asked every time, so older downloads are removed even when the shipped copy
// wins, and a failed deletion throws out of this call.
std::string FileAPI::GetLocalFilePathNewest(std::string_view fileName, std::string_view parent) {
    std::int64_t localTicks = 0, shippedTicks = 0;
    const std::string local = Local().GetNewestFile(fileName, parent, localTicks);
    const std::string shipped = Embed().GetNewestFile(fileName, parent, shippedTicks);
    const std::string& chosen = localTicks > shippedTicks ? local : shipped;
    if (chosen.empty()) return {};
    if (chosen.find("file://") != std::string::npos) return chosen;
    return PathUtil::ToFileUrl(chosen);
}

void FileAPI::SaveData2Storage(std::string_view fileName, std::string_view folder,
                               const std::vector<std::uint8_t>& data, std::string_view baseName) {
    Local().Save(fileName, folder, data, baseName);
}

}  // namespace CoreKit::Webloader2
