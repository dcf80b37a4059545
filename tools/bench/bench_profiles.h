#pragma once

#include <filesystem>
#include <string>

namespace Cadenzo::Bench {

/// Writes `count` profile documents, shaped as the game writes them, straight into the local store's file in one
/// transaction (through the store it would take one transaction each). Every player has all five windows of the
/// current day and week; scores are spread and a third of the players share `country`.
void WriteProfiles(const std::filesystem::path& storeFile, int count, const std::string& country);

}  // namespace Cadenzo::Bench
