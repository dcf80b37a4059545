#include "engine/platform/haptics.h"

namespace Engine {

// Desktop systems have no motor; a phone port replaces this file.
bool Haptics::IsAvailable() { return false; }
void Haptics::Impact(HapticImpact) {}
void Haptics::Pattern(const std::vector<double>&) {}
void Haptics::Stop() {}

}  // namespace Engine
