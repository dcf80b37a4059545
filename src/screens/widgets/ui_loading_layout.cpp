/*
 * Describes the loading screen, from its cover to its progress bar, builds it into the given root,
 * and lists the pictures to read ahead. After the bar is built, its fill image is stored in the
 * view, which is how Loading's progress reaches the screen.
 */
#include "engine/ui/image.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/widgets/ui_loading.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
namespace Layout = GameKit::Layout;

namespace {
// Both names are used by the layout and by LoadingPictures, so the pictures read ahead stay the
// ones shown.
constexpr const char* kGlow = "glow";  ///< a kit picture too large for its atlas
constexpr const char* kLogo = "Icons/app_icon";
}  // namespace

// The glow is listed with its folder, as "UI/glow", while the layout passes Style::Art the bare
// name; the logo's path is the same in both places.
std::vector<std::string> LoadingPictures() { return {std::string("UI/") + kGlow, kLogo}; }

Toolkit::UIView::UIView* BuildLoading(Engine::GameObject& root) {
    // The opaque cover takes taps itself, so nothing under it can be reached while the screen exists.
    return &Layout::Screen<Loading>("UILoading")
                .Children({
                    Style::Backdrop(1).Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; }),
                    Style::Art("Glow", kGlow, Style::Violet.WithAlpha(0.35f)).Size(1400, 1400).Offset(0, 180),
                    Style::Artwork("Logo", kLogo, 360, 360).Offset(0, 260),
                    Style::Label("Name", "Cadenzo", Style::Title().Sized(96)).Size(900, 130).Offset(0, -10),
                    Style::Label("Hint", "Tap, hold and follow the beat", Style::Caption())
                        .Size(900, 60)
                        .Offset(0, -90),
                    Style::ProgressBar("Bar", 640, 28, Style::Gold)
                        .At(Anchor::Bottom)
                        .Offset(0, 300)
                        .AfterBuild([](Engine::GameObject& bar, const Layout::BuildContext& ctx) {
                            // The bar's fill child is the screen's fill.
                            auto& view = ctx.OwnerAs<Loading>();
                            // Only direct children are searched. If none is called "Fill", the
                            // handle stays unset and the bar does not move.
                            for (const auto& child : bar.Children())
                                if (child->Name() == "Fill")
                                    view.fill = Engine::Handle<Engine::Image>(child->GetComponent<Engine::Image>());
                        }),
                })
                .BuildViewInto<Loading>(root);
}

}  // namespace Cadenzo
