/*
 * Connects saved objects to their files: Save writes the object's text, and Load hands the file's
 * text to LoadFromText. LoadOrSetAside wraps Load so that start-up can continue after a bad file.
 */
#include "kit/saves/save_load_data.h"

#include "engine/core/log.h"

namespace GameKit {

void SaveLoadDataExtensions::Save(const ISaveLoadData& saveLoadData) {
    CacheUtils::SaveFile(saveLoadData.FileName(), ToText(saveLoadData));
}

void SaveLoadDataExtensions::Load(ISaveLoadData& saveLoadData) {
    const auto text = CacheUtils::LoadFile(saveLoadData.FileName());
    if (!text) return;
    LoadFromText(saveLoadData, *text);
}

bool SaveLoadDataExtensions::LoadOrSetAside(ISaveLoadData& saveLoadData, const std::function<void()>& resetToDefaults) {
    try {
        Load(saveLoadData);
        return true;
    } catch (const SaveFileError& error) {
        Engine::Log::Error("Save file unreadable, starting from defaults: {}", error.what());
        const auto moved = CacheUtils::SetAside(saveLoadData.FileName());
        if (moved)
            Engine::Log::Error("Save file kept as {}", moved->filename().string());
        else
            Engine::Log::Error("Save file could not be set aside: {}", moved.Error());
        // Load fills the object in place and may stop halfway, so the reset is needed even when
        // the file could not be moved.
        if (resetToDefaults) resetToDefaults();
        return false;
    }
}

}  // namespace GameKit
