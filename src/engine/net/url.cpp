/*
 * Takes URLs apart and escapes text by scanning characters, with no network access. One helper
 * finds the scheme's colon, a second builds on it to cut out the authority, and redaction, host
 * lookup and file paths start from there. The authority stays a view into the caller's string, so
 * pointer subtraction gives its position. A missing or malformed part comes back as an empty
 * string or nothing.
 */
#include "engine/net/url.h"

#include "engine/core/string_util.h"

#include <cctype>

namespace Engine {

namespace {

/// Where the scheme's ':' is, or npos.
std::size_t SchemeEnd(std::string_view url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url.front()))) return std::string_view::npos;
    for (std::size_t i = 1; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (c == ':') return i;
        // Any other character before the first ':' means there is no scheme, so the colon in
        // "/a:b" or "a/b:c" is not taken for one.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::string_view::npos;
    }
    return std::string_view::npos;
}

/// The authority (between "//" and the path), if the URL has one.
std::optional<std::string_view> Authority(std::string_view url) {
    const std::size_t colon = SchemeEnd(url);
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return std::nullopt;
    rest.remove_prefix(2);
    return rest.substr(0, rest.find_first_of("/?#"));
}

}  // namespace

std::string RedactUrl(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    std::string result(url);
    if (auto authority = Authority(url)) {
        const std::size_t at = authority->rfind('@');
        if (at != std::string_view::npos) {
            const std::size_t start = static_cast<std::size_t>(authority->data() - url.data());
            result.erase(start, at + 1);
        }
    }
    return result;
}

std::string UrlScheme(std::string_view url) {
    const std::size_t colon = SchemeEnd(url);
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

std::string UrlHost(std::string_view url) {
    auto authority = Authority(url);
    if (!authority) return {};
    std::string_view host = *authority;
    if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    // An IPv6 address has colons of its own, so the brackets must be handled before the port is
    // cut: "[::1]:80" gives "::1".
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        return close == std::string_view::npos ? std::string() : std::string(host.substr(1, close - 1));
    }
    return std::string(host.substr(0, host.find(':')));
}

std::optional<std::string> FileUrlPath(std::string_view url) {
    if (UrlScheme(url) != "file") return std::nullopt;
    auto authority = Authority(url);
    if (!authority || !(authority->empty() || *authority == "localhost")) return std::nullopt;
    std::string_view path = url.substr(static_cast<std::size_t>(authority->data() - url.data()) + authority->size());
    // Cut before decoding, so that an encoded %3F or %23 stays part of the file name.
    path = path.substr(0, path.find_first_of("?#"));
    if (path.empty() || path.front() != '/') return std::nullopt;
    std::string decoded;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%') {
            // Both digits must lie inside the path; when the first is bad or missing, the second
            // is not read.
            const int high = i + 2 < path.size() ? HexDigitValue(path[i + 1]) : -1;
            const int low = high >= 0 ? HexDigitValue(path[i + 2]) : -1;
            if (low < 0) return std::nullopt;
            const char c = static_cast<char>(high * 16 + low);
            if (c == '\0') return std::nullopt;
            decoded += c;
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    return decoded;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first: byte 0xE9 becomes "%E9". `c` must be unsigned, or bytes above
            // 127 would give a negative index.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace Engine
