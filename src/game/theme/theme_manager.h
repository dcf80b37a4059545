#pragma once

#include "game/theme/theme_data.h"
#include "kit/startup/service_init_base.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// The start-up service that downloads the theme table ("ThemeConfig.tsv") and answers which theme has an id.
/// It always reports success: a table that does not arrive keeps the themes of the previous run (none at first),
/// and songs then play with the board's own pictures.
class ThemeManager final : public GameKit::ServiceInitBase {
public:
    ThemeManager() { _instance = this; }
    ~ThemeManager() override;

    /// The service, or nullptr before it exists and after it is gone.
    static ThemeManager* Instance() { return _instance; }

    /// A table address for testing, used when `_useDebug` is on and the address is not empty.
    std::string _debugThemeConfigUrl;
    /// Overwritten at start-up by the tester's switch when the tester's panel exists.
    bool _useDebug = false;

    float Progress() const override { return 1; }
    std::span<const ThemeData> Themes() const { return _themes; }

    /// The first theme whose id equals `itemId` ignoring ASCII case, or nullptr.
    const ThemeData* GetTheme(std::string_view itemId) const;

    /// Replaces every theme by those of the table text.
    void Parse(std::string_view text);
    /// The themes of a table text, in table order.
    static std::vector<ThemeData> ParseTable(std::string_view text);

protected:
    Engine::Task<bool> InitAsync() override;

private:
    static inline ThemeManager* _instance = nullptr;
    std::vector<ThemeData> _themes;
};

}  // namespace Cadenzo
