/*
 * Pins the URL helpers to literal inputs and results: redaction, scheme and host extraction, file
 * URLs turned into paths, and percent-encoding. The tests share no state.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Url, RedactingDropsQueriesFragmentsAndCredentials) {
    struct Case {
        const char* url;
        const char* redacted;
    };
    // The port stays while the credentials go, and text that is no URL is still cut at its
    // question mark.
    for (const Case& c : {Case{"https://h.example/a/b?key=1&x=2", "https://h.example/a/b"},
                          Case{"https://h.example/a#token=3", "https://h.example/a"},
                          Case{"https://user:pw@h.example:8443/p?q", "https://h.example:8443/p"},
                          Case{"http://h.example", "http://h.example"}, Case{"not a url?secret", "not a url"},
                          Case{"file:///tmp/a?b", "file:///tmp/a"}})
        EXPECT_EQ(c.redacted, RedactUrl(c.url)) << c.url;
}

TEST(Url, SchemeHostAndLocalPaths) {
    EXPECT_EQ("https", UrlScheme("HTTPS://x"));
    EXPECT_EQ("", UrlScheme("no scheme here"));
    // A scheme may not start with a digit, so the result is empty.
    EXPECT_EQ("", UrlScheme("1http://x"));
    EXPECT_EQ("example.com", UrlHost("http://u@example.com:80/p"));
    EXPECT_EQ("::1", UrlHost("http://[::1]:8080/"));
    // Without "//" there is no authority part, so "b" is not taken for a host.
    EXPECT_EQ("", UrlHost("mailto:a@b"));

    EXPECT_EQ("/a/b c", FileUrlPath("file:///a/b%20c"));
    EXPECT_EQ("/a", FileUrlPath("file://localhost/a"));
    EXPECT_FALSE(FileUrlPath("file://other-host/a"));
    EXPECT_FALSE(FileUrlPath("file:relative"));
    // A decoded NUL would end a C path string early, so the whole URL is refused.
    EXPECT_FALSE(FileUrlPath("file:///a%00b"));
    EXPECT_FALSE(FileUrlPath("file:///a%zz"));
    EXPECT_FALSE(FileUrlPath("https://x/a"));
}

}  // namespace
TEST(Url, PercentEncodingKeepsOnlyUnreservedBytes) {
    EXPECT_EQ(Engine::PercentEncode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(Engine::PercentEncode("a/b?c#d e%"), "a%2Fb%3Fc%23d%20e%25");
    // Encoding works on bytes: one two-byte UTF-8 character becomes two escapes.
    EXPECT_EQ(Engine::PercentEncode("\xC3\xA9"), "%C3%A9");
}

}  // namespace Engine
