#include "screens/social/name_initial.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// The avatar disc shows a whole character: a first byte alone is broken UTF-8 in every label that shows it.
TEST(NameInitial, IsTheFirstWholeCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "?"}, {"Zoë", "Z"}, {"名前", "名"}, {"élan", "é"}, {"🎵🎶", "🎵"},
    };
    for (const auto& [name, initial] : cases) EXPECT_EQ(initial, NameInitial(name)) << name;
}

}  // namespace
}  // namespace Cadenzo
