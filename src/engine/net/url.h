#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The URL for a log line: without the query and fragment (they may carry keys) and without user and password.
std::string RedactUrl(std::string_view url);

/// `text` as one URL path segment or form value: letters, digits and "-._~" stay, every other byte becomes %XX.
std::string PercentEncode(std::string_view text);

/// The scheme in lower case ("https"), empty when `url` has none.
std::string UrlScheme(std::string_view url);

/// The host of a URL with an authority ("example.com", "127.0.0.1", "::1"), without user or port; empty if none.
std::string UrlHost(std::string_view url);

/// The local path of a `file:` URL (`file:///a/b%20c` gives "/a/b c"); nothing for another scheme, a remote host,
/// a relative path or an encoded NUL.
std::optional<std::string> FileUrlPath(std::string_view url);

}  // namespace Engine
