/*
 * Checks which addresses UrlOpener accepts and how it hands one to the opener program. Open
 * refuses a disallowed address, otherwise starts the program set by SetProgram, and WaitForOpeners
 * waits for it to finish. A small script stands in for the program and records its arguments, so
 * no browser is needed.
 */
#include "engine/platform/url_opener.h"

#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Engine {
namespace {

using Testing::TestFolder;

TEST(UrlOpener, OnlyWebAddressesAreAllowed) {
    // The scheme is matched without regard to case.
    for (const char* url : {"https://example.com/a?b=c", "http://127.0.0.1:8080/", "HTTPS://Example.com"})
        EXPECT_TRUE(UrlOpener::IsAllowed(url)) << url;
    // Includes near misses: no host, a single slash, a leading dash, and blanks or line breaks
    // inside.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "https://", "https:/x",
                            "-https://x", "https://a b", "https://a\nb", "mailto:a@b", "", "example.com"})
        EXPECT_FALSE(UrlOpener::IsAllowed(url)) << url;
}

// The opener gets the address as its single argument: characters a shell would act on do nothing.
TEST(UrlOpener, TheUrlReachesTheOpenerAsOneArgumentWithoutAShell) {
    TestFolder folder;
    const auto record = folder / "argv.txt";
    const auto marker = folder / "shell-ran";
    // Writes the argument count, a bar and the first argument, so one intact argument reads "1|"
    // and the address.
    const auto script =
        folder.Write("opener.sh", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + record.string() + "'\n");
    ::chmod(script.c_str(), 0755);
    UrlOpener::SetProgram(script.string());

    // If a shell expanded this, touch would create the marker; ${IFS} stands for the blank that
    // IsAllowed would refuse.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + marker.string() + ");x=`id`&y=1";
    EXPECT_TRUE(UrlOpener::Open(url));
    EXPECT_FALSE(UrlOpener::Open("file://" + marker.string()));
    // The record is complete only once the script has ended.
    UrlOpener::WaitForOpeners();

    EXPECT_EQ("1|" + url, TestFolder::Read(record));
    EXPECT_FALSE(std::filesystem::exists(marker));

    UrlOpener::SetProgram(folder.Path().string() + "/no-such-program");
    // The address is allowed, so the failure comes from starting the program and is reported by
    // Open itself.
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    UrlOpener::SetProgram("xdg-open");
}

}  // namespace
}  // namespace Engine
