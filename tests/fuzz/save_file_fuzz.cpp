// The save-file reader must refuse bad input with an error, never crash; what it accepts must write the same bytes
// after a second read into a fresh object.
#include "kit/saves/save_load_data.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each value above None is a bit of its own, so one field can hold several names at once: Free
// with Gold is 5.
enum class Unlock : unsigned { None = 0, Free = 1, Ad = 2, Gold = 4 };
enum class Mode { Single, Duet };

}  // namespace

// A specialization must stand in a namespace that encloses the template, so the unnamed namespace
// is closed here and opened again after it. Mode gets no such table, which leaves Profile with one
// enum that has names and one that has none.
template <>
struct Engine::EnumNames<Unlock> {
    static constexpr bool isFlags = true;
    static constexpr std::pair<Unlock, std::string_view> values[] = {
        {Unlock::None, "None"}, {Unlock::Free, "Free"}, {Unlock::Ad, "Ad"}, {Unlock::Gold, "Gold"}};
};

namespace {

/// A payload that keeps whatever object it is given.
struct RawPayload final : GameKit::SavePayload {
    Engine::Json value = Engine::Json::MakeObject();
    Engine::Json WriteJson() const override { return value; }
    Engine::JsonReadResult ReadJson(const Engine::Json& json, const Engine::JsonReadPolicy&) override {
        // Other JSON types are refused before value is touched, so a failed read keeps the earlier
        // object and WriteJson still returns an object.
        if (!json.IsObject()) return {{}, "expected an object"};
        value = json;
        return {};
    }
    // The JSON is not looked at: the new payload holds an empty object until ReadJson fills it.
    static std::shared_ptr<RawPayload> MakeForJson(const Engine::Json&) { return std::make_shared<RawPayload>(); }
};

struct Song {
    std::string id;
    int stars = 0;
    float bestScore = 0;
    std::optional<std::string> note;
    std::vector<std::int64_t> playedAt;
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("id", &Song::id), Engine::Field("stars", &Song::stars),
                              Engine::Field("bestScore", &Song::bestScore), Engine::Field("note", &Song::note),
                              Engine::Field("playedAt", &Song::playedAt));
    }
};

struct Profile final : GameKit::SaveLoadRecord<Profile> {
    std::optional<std::string> name;
    std::int32_t gold = 0;
    std::int64_t createdTicks = 0;
    std::uint64_t seed = 0;
    double rating = 0;
    bool rated = false;
    Unlock unlock = Unlock::None;
    Mode mode = Mode::Single;
    // The same Song is held by value in a list and a map, and through pointers that may be null,
    // so one record type is run through each way of nesting.
    Engine::StableList<Song> recent;
    std::vector<std::shared_ptr<Song>> shared;
    std::map<std::string, Song> songs;
    std::shared_ptr<Song> current;
    std::shared_ptr<RawPayload> payload;
    std::optional<int> bonus;

    std::string FileName() const override { return "fuzz"; }
    void Initialize() override {}
    // FileName comes from the method and has no entry in Fields, so it is written without a member
    // to read it back into.
    void WriteReadOnlyMembers(Engine::Json& object) const { object.Set("FileName", FileName()); }

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("name", &Profile::name), Engine::Field("gold", &Profile::gold),
                              Engine::Field("createdTicks", &Profile::createdTicks),
                              Engine::Field("seed", &Profile::seed), Engine::Field("rating", &Profile::rating),
                              Engine::Field("rated", &Profile::rated), Engine::Field("unlock", &Profile::unlock),
                              Engine::Field("mode", &Profile::mode), Engine::Field("recent", &Profile::recent),
                              Engine::Field("shared", &Profile::shared), Engine::Field("songs", &Profile::songs),
                              Engine::Field("current", &Profile::current), Engine::Field("payload", &Profile::payload),
                              Engine::Field("bonus", &Profile::bonus));
    }
};

}  // namespace

// Only SaveFileError counts as a refusal. Any other exception leaves the function and ends the run
// as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Profile first;
    try {
        GameKit::SaveLoadDataExtensions::LoadFromText(first, text);
    } catch (const GameKit::SaveFileError& error) {
        // The message must begin with the name from FileName, a colon and a space, six characters
        // in all. A shorter message is no problem for substr, which then returns what there is and
        // fails the comparison.
        if (std::string_view(error.what()).substr(0, 6) != "fuzz: ") std::abort();
        return 0;
    }
    const std::string written = GameKit::SaveLoadDataExtensions::ToText(first);
    Profile second;
    try {
        GameKit::SaveLoadDataExtensions::LoadFromText(second, written);
    } catch (const GameKit::SaveFileError&) {
        std::abort();  // the writer produced something its own reader refuses
    }
    // The two texts are compared, not the two objects, so the records need no equality operators,
    // and Songs behind different pointers still match when their contents do.
    if (GameKit::SaveLoadDataExtensions::ToText(second) != written) std::abort();
    return 0;
}
