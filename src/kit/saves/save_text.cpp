// The text half of the save files, apart from the file half so that the fuzz target needs no file system.
#include "kit/saves/save_load_data.h"

namespace GameKit {

std::string SaveLoadDataExtensions::ToText(const ISaveLoadData& saveLoadData) {
    return saveLoadData.WriteSaveJson().Dump();
}

void SaveLoadDataExtensions::LoadFromText(ISaveLoadData& saveLoadData, std::string_view text) {
    if (text.empty()) return;
    Engine::JsonParseError parseError;
    const auto json = Engine::Json::TryParse(text, &parseError);
    if (!json) throw SaveFileError(saveLoadData.FileName(), parseError.ToString());
    if (!json->IsObject())
        throw SaveFileError(saveLoadData.FileName(), "expected an object, got " + std::string(json->TypeName()));
    if (const auto result = saveLoadData.ReadSaveJson(*json); !result)
        throw SaveFileError(saveLoadData.FileName(), result.ToString());
}

}  // namespace GameKit
