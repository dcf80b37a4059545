#pragma once

#include "kit/views/ui_view.h"

#include <memory>

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

class IMedalDetailSource;
class MedalAssetLevel;

/// The medal popup ("UIMedalDetailed"): the scores a song difficulty needs for the gold, platinum and diamond
/// medals. Element 0 of its data is the difficulty as an int (0 normal, 1 hard, 2 extreme).
class UIMedalDetailed final : public Toolkit::UIView::UIView {
public:
    Engine::Handle<Engine::Image> _imageDifficultyTag;
    Engine::Handle<Engine::Label> _textGold;
    Engine::Handle<Engine::Label> _textPlatinum;
    Engine::Handle<Engine::Label> _textDiamond;
    /// The scoring table; the current source when not set.
    std::shared_ptr<IMedalDetailSource> _source;
    /// The tag pictures; the shipped ones when not set.
    std::shared_ptr<const MedalAssetLevel> _medalAssetLevel;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    void Close() { Hide(); }
};

/// The popup's template.
Toolkit::UIView::UIView* BuildUIMedalDetailed(Engine::GameObject& root);

}  // namespace Cadenzo
