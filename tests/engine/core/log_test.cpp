/*
 * Checks that the logging switch silences warnings and errors alike, and that turning it on again
 * reaches the same sink.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

TEST(Log, SwitchDropsEveryLevel) {
    std::vector<std::string> seen;
    auto previous = Log::SetSink([&](LogLevel, std::string_view m) { seen.emplace_back(m); });
    Log::Info("one {}", 1);
    Log::SetEnabled(false);
    Log::Warning("hidden");
    Log::Error("hidden {}", 2);
    Log::SetEnabled(true);
    Log::Error("three");
    // The sink refers to a local vector, so it is replaced before that vector goes away.
    Log::SetSink(std::move(previous));
    EXPECT_EQ(seen, (std::vector<std::string>{"one 1", "three"}));
}

}  // namespace
}  // namespace Engine
