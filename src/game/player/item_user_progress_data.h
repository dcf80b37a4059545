/*
 * Holds two progress records of the same shape, one for skins and one for avatars, which differ in
 * the name of their key. Id() gives that key a common name, so one template can handle both, while
 * Fields() keeps the distinct names for the stored form.
 */
#pragma once

#include "engine/core/fields.h"

#include <string>

namespace Cadenzo {

/// Ownership of one figure skin and the rewarded videos watched towards it.
struct SkinUserProgressData final {
    std::string skinId;
    bool isUnlocked = false;
    int adProgress = 0;

    const std::string& Id() const { return skinId; }
    // Returns the member by reference, so generic code can also set the key of a new record.
    std::string& Id() { return skinId; }
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("skinId", &SkinUserProgressData::skinId),
                              Engine::Field("isUnlocked", &SkinUserProgressData::isUnlocked),
                              Engine::Field("adProgress", &SkinUserProgressData::adProgress));
    }
};

/// The same for one avatar picture.
struct AvatarUserProgressData final {
    std::string avatarId;
    bool isUnlocked = false;
    int adProgress = 0;

    const std::string& Id() const { return avatarId; }
    std::string& Id() { return avatarId; }
    static constexpr auto Fields() {
        // The key is listed under its own name, avatarId, not as Id.
        return Engine::Fields(Engine::Field("avatarId", &AvatarUserProgressData::avatarId),
                              Engine::Field("isUnlocked", &AvatarUserProgressData::isUnlocked),
                              Engine::Field("adProgress", &AvatarUserProgressData::adProgress));
    }
};

}  // namespace Cadenzo
