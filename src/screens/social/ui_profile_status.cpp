/*
 * Fills a profile header and resolves banner ids to pictures. Init sets the texts, the look and
 * the banner; every change of name also starts a deferred refit of the name's row. The banner
 * functions are static and share one cache of answers for the whole program, so code without a
 * header can use them too.
 */
#include "screens/social/ui_profile_status.h"

#include "engine/platform/resources.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/style/sprites.h"
#include "screens/widgets/rect_size_filter.h"

#include <algorithm>
#include <map>

namespace Cadenzo {

namespace {

// Dots and slashes fail the test, so an accepted id is a single name directly below "Banners/". An
// empty id, or one of more than 64 characters, fails as well.
bool IsPlainName(const std::string& id) {
    constexpr std::size_t kLongest = 64;
    return !id.empty() && id.size() <= kLongest && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace

void UIProfileStatus::Init(const std::string& userName, const std::string& userCity, const std::string& bannerId,
                           bool isOwner) {
    // The offset is set before SetName, because the refit started there works with it a frame
    // later. A guest's header resets it to 0, which matters when the same header showed the owner
    // before.
    if (_rectSizeFilter) _rectSizeFilter->offset.x = isOwner ? kEditButtonRoom : 0;
    SetName(userName);
    if (_userCityText) _userCityText->SetText(userCity);
    if (_userStatusVS) _userStatusVS->SetState(isOwner ? "Owner" : "Guest");
    ShowBanner(_userBannerImage.Get(), bannerId);
}

void UIProfileStatus::SetName(const std::string& name) {
    if (_userNameText) _userNameText->SetText(name);
    // The refit is started here and not in Init, so a rename that calls SetName alone also gets
    // its row fitted.
    ResizeRectTransform().Forget();
}

void UIProfileStatus::SetAvatar(const Style::UiSprite* sprite) {
    Engine::Image* image = _userAvatarImage.Get();
    if (!image) return;
    if (sprite) Style::Apply(*image, *sprite);
    image->GetGameObject().SetActive(sprite != nullptr);
}

Engine::Task<> UIProfileStatus::ResizeRectTransform() {
    co_await Engine::NextFrame();
    if (_rectSizeFilter) _rectSizeFilter->ReSizeRectTransform();
}

const Style::UiSprite* UIProfileStatus::GetBannerSprite(const std::string& bannerId) {
    if (!IsPlainName(bannerId)) return nullptr;
    // Each id's answer, none included: the shipped pictures do not change while the game runs, and a leaderboard
    // row asks again every time it is reused.
    static std::map<std::string, const Style::UiSprite*, std::less<>> answers;
    if (auto it = answers.find(bannerId); it != answers.end()) return it->second;
    const std::string path = "Banners/" + bannerId;
    const Style::UiSprite* found = nullptr;
    // Asked first so that an id the game has no picture for is no warning: other players' ids may be newer.
    if (Engine::Resources::Find(path, {".png"})) {
        // The cache keeps this address for the rest of the run, so it relies on Style::Picture
        // returning a reference to an object that stays in place.
        const Style::UiSprite& sprite = Style::Picture(path);
        if (sprite.found) found = &sprite;
    }
    // Only ids that passed the plain-name test get this far, so malformed ones take no room in the
    // map.
    answers.emplace(bannerId, found);
    return found;
}

void UIProfileStatus::ShowBanner(Engine::Image* image, const std::string& bannerId) {
    if (!image) return;
    const Style::UiSprite* sprite = GetBannerSprite(bannerId);
    if (sprite) Style::Apply(*image, *sprite);
    image->GetGameObject().SetActive(sprite != nullptr);
}

}  // namespace Cadenzo
