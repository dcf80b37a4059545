#pragma once

#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "kit/web/file_api.h"

#include <string>

namespace GameKit::Testing {

/// A fresh data folder and asset folder for the web cache, with the cache's providers made anew over them.
class WebFolders final {
public:
    WebFolders() {
        Engine::PathOptions options;
        options.assetRoot = folder / "assets";
        options.dataDir = folder / "data";
        Engine::Paths::Configure(options);
        CoreKit::Webloader2::FileAPI::Reset();
    }
    ~WebFolders() {
        CoreKit::Webloader2::FileAPI::Reset();
        Engine::Paths::Configure({});
    }

    /// A downloaded copy, written before the cache looks (call Rescan after writing more).
    std::string Download(const std::string& name, const std::string& content) const {
        return folder.Write("data/RResource2/default/" + name, content).string();
    }
    /// A shipped copy and its index line.
    void Ship(const std::string& name, const std::string& content) {
        folder.Write("assets/streaming/RResource2/default/" + name, content);
        index += "default/" + name + "\r\n\n";
        folder.Write("assets/resources/RResource2/EmbedInfor.txt", index);
    }
    void Rescan() const { CoreKit::Webloader2::FileAPI::Reset(); }
    bool Has(const std::string& name) const {
        return std::filesystem::exists(folder / ("data/RResource2/default/" + name));
    }
    std::string Read(const std::string& name) const {
        return Engine::Testing::TestFolder::Read(folder / ("data/RResource2/default/" + name));
    }
    /// The downloaded copies, by name.
    std::vector<std::string> Downloads() const {
        std::vector<std::string> names;
        const auto root = folder / "data/RResource2/default";
        if (!std::filesystem::exists(root)) return names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), root).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Engine::Testing::TestFolder folder;
    std::string index;
};

}  // namespace GameKit::Testing
