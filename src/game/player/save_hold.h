#pragma once

namespace Cadenzo {

/// Holds a profile's saves for its lifetime (HoldSaves: the player profile, or the rules' access to it): the changes
/// made meanwhile are written together when it ends. A null profile holds nothing. Never held across a wait.
template <class Profile>
class [[nodiscard]] SaveHold final {
public:
    explicit SaveHold(Profile* profile) : _profile(profile) {
        if (_profile) _profile->HoldSaves();
    }
    ~SaveHold() {
        if (_profile) _profile->ReleaseSaves();
    }
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;

private:
    Profile* _profile;
};

}  // namespace Cadenzo
