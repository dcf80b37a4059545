#pragma once

#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/paths.h"
#include "game/catalogue/song_data_config_asset.h"
#include "kit/support/fake_picture.h"
#include "kit/web/web_media.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Cadenzo::Testing {

/// A song table and its cover pictures written to a folder of their own, which is also the data folder, and read
/// from there as downloads. `Close` puts the downloads, the data folder and the catalogue back and removes the folder.
struct CatalogueFiles {
    std::filesystem::path folder;

    explicit CatalogueFiles(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {}

    /// Makes the folder and reads downloads from files; call before the player's data is opened.
    void Open() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder});
        Engine::Device::SetInternetReachable(true);
        CoreKit::Webloader2::MediaDecoders::SetImageDecoder(GameKit::Testing::DecodeFakePicture);
    }
    /// A cover picture `width` pixels wide for the song `id`; its address.
    std::string Cover(const std::string& id, int width) {
        std::ofstream(folder / (id + ".img")) << "IMG " << width << " 4";
        return "file://" + (folder / (id + ".img")).string();
    }
    /// Writes the songs, each an id (also its name) and a cover address ("" for none), as a song table; its
    /// address.
    std::string Table(const std::vector<std::pair<std::string, std::string>>& songs) {
        std::string table = "songId\tsongName\tauthor\tmidiUrl\tmp3Url\tsongCover\n";
        for (const auto& [id, cover] : songs) table += id + "\t" + id + "\tKite Radio\tm.mid\tm.mp3\t" + cover + "\n";
        std::ofstream(folder / "songs.tsv") << table;
        return "file://" + (folder / "songs.tsv").string();
    }
    void Close() {
        Engine::Http::Shutdown();
        CoreKit::Webloader2::MediaDecoders::SetImageDecoder(nullptr);
        Engine::Device::SetInternetReachable(false);
        SongDataConfigAsset::ResetInstance();
        Engine::Paths::Configure({});
        std::filesystem::remove_all(folder);
    }
};

}  // namespace Cadenzo::Testing
