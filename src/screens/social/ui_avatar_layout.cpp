/*
 * Lays out the disc with the picture after the letter, so that it covers it; the picture starts
 * hidden, and the letter reads "?" until SetFallbackName gives a name.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/style/sprites.h"
#include "game/style/widgets.h"
#include "screens/social/ui_avatar.h"

namespace Cadenzo {

GameKit::Layout::Node UIAvatar::Disc(float size, const Style::TextStyle& initial) {
    return Style::Card("Avatar", Style::Violet, 40)
        .Size(size, size)
        .With<UIAvatar>()
        .AfterBuild(Style::BindPart("Picture", &UIAvatar::_avatarImage))
        .AfterBuild(Style::BindPart("Initial", &UIAvatar::_initialText))
        .Children({Style::Label("Initial", "?", initial.Aligned(Engine::Alignment::MiddleCenter)).Fill(),
                   Style::Art("Picture", "circle", Style::Raised).Fill().Hidden()});
}

}  // namespace Cadenzo
