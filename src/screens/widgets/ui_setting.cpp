/*
 * Connects the settings screen to the player's settings and the remote configuration. Init writes
 * the version line, and BeforeShow loads the switches and fits the card to the policy button. From
 * then on a switch change goes straight to the current settings.
 */
#include "screens/widgets/ui_setting.h"

#include "engine/core/log.h"
#include "engine/core/string_util.h"
#include "engine/platform/resources.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/config/firebase_config.h"
#include "game/player/player_settings.h"
#include "screens/widgets/toggle_setting.h"

namespace Cadenzo {

// The version must be set before this runs, as the line is not written again. With version "1.2"
// and a BundleCode text of "45" and a line break, it reads "VERSION 1.2 - 45".
Engine::Task<> UISetting::Init(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    std::string line = "VERSION " + _applicationVersion;
    if (auto bundleCode = Engine::Resources::LoadText("BundleCode"))
        line += " - " + std::string(Engine::Trim(*bundleCode));
    if (textVersion) textVersion->SetText(line);
    return Engine::Task<>::Completed();
}

Engine::Task<> UISetting::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    const IPlayerSettings* settings = IPlayerSettings::Current();
    if (toggleMusic) {
        // Set without notice, so that loading a value does not write it back. Without settings the
        // switch shows off.
        toggleMusic->SetValueWithoutNotify(settings && settings->IsMusicEnabled());
        // This runs at each show; without the clearing, handlers would pile up and one change
        // would be stored several times.
        toggleMusic->onValueChanged.Clear();
        toggleMusic->onValueChanged.Add(this, &UISetting::OnMusicValueChanged);
    }
    if (toggleHaptic) {
        toggleHaptic->SetValueWithoutNotify(settings && settings->IsVibrationEnabled());
        toggleHaptic->onValueChanged.Clear();
        toggleHaptic->onValueChanged.Add(this, &UISetting::OnHapticValueChanged);
    }
    const bool hasPolicy = Engine::UrlOpener::IsAllowed(PolicyUrl());
    if (policyButton) policyButton->SetActive(hasPolicy);
    // Set both ways, because the policy may come or go between two shows.
    if (card) Engine::RectOf(*card).sizeDelta.y = hasPolicy ? kCardHeight : kCardHeightWithoutPolicy;
    return Engine::Task<>::Completed();
}

void UISetting::OnMusicValueChanged(bool isOn) {
    if (IPlayerSettings* settings = IPlayerSettings::Current()) settings->SetActiveMusic(isOn);
}

void UISetting::OnHapticValueChanged(bool isOn) {
    if (IPlayerSettings* settings = IPlayerSettings::Current()) settings->SetActiveVibration(isOn);
}

// Read anew at each call, so a tap uses the address configured at that moment.
std::string UISetting::PolicyUrl() {
    const FirebaseConfig* config = FirebaseConfig::Instance();
    return config ? config->Data().PolicyUrl : std::string();
}

void UISetting::OnPolicyButtonClick() {
    // The address comes from the remote configuration: the opener refuses anything but a web page.
    const std::string url = PolicyUrl();
    if (!Engine::UrlOpener::Open(url)) Engine::Log::Warning("The privacy policy cannot be opened: {}", url);
}

}  // namespace Cadenzo
