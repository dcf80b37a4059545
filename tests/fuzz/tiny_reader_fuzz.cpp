// Table text of any bytes: the reader must never crash, and must keep its counting promises.
#include "engine/core/log.h"
#include "engine/core/string_util.h"
#include "kit/tables/tiny_reader.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

enum class Kind { None = 0, Free = 1, Ad = 2, Coin = 4 };

// The row type has a member for each kind of cell under test, and finished counts how often the
// reader calls OnRecordDeserialize on it.
struct Row final : GameKit::IRecordCallback {
    std::string id;
    int count = 0;
    std::int64_t big = 0;
    float speed = 0;
    bool on = false;
    glm::vec3 at{0};
    Kind kind = Kind::None;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
    // A double stands for a type the reader does not fill: it must still be 0 after loading,
    // whatever its column says.
    double unsupported = 0;
    int finished = 0;

    void OnRecordDeserialize() override { ++finished; }

    // The name id is listed twice for the same member, so a repeated entry is part of each run.
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("id", &Row::id), Engine::Field("count", &Row::count),
                              Engine::Field("big", &Row::big), Engine::Field("speed", &Row::speed),
                              Engine::Field("on", &Row::on), Engine::Field("at", &Row::at),
                              Engine::Field("kind", &Row::kind), Engine::Field("ints", &Row::ints),
                              Engine::Field("floats", &Row::floats), Engine::Field("texts", &Row::texts),
                              Engine::Field("unsupported", &Row::unsupported), Engine::Field("id", &Row::id));
    }
    static constexpr auto TinyNames() { return Engine::Fields(Engine::Field("n", &Row::count)); }
};

}  // namespace

// This must come before Load is instantiated for Row below, as a specialization has to be declared
// before the first use that would instantiate the general template.
template <>
struct Engine::EnumNames<Kind> {
    static constexpr bool isFlags = true;
    static constexpr std::pair<Kind, std::string_view> values[] = {
        {Kind::None, "None"}, {Kind::Free, "Free"}, {Kind::Ad, "Ad"}, {Kind::Coin, "Coin"}};
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initializer runs once, so the sink that drops the log lines is set on the first
    // input and stays for the rest.
    static const bool quiet = [] {
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    // Without this return data[0] would be read past the end, and size - 1 would wrap around to a
    // huge length.
    if (size == 0) return 0;
    // The first byte picks the separator (mostly a tab, as the game uses), the rest is the table.
    const char separator = data[0] < 200 ? '\t' : char(data[0] - 200);
    // A first byte of 65 gives a tab, 244 gives 44, a comma, and 210 gives 10, so the separator
    // can even be the line break. A one-byte input leaves the text empty.
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const auto rows = GameKit::TinyReader::Load<Row>(text, separator);
    if (text.empty()) {
        if (rows) std::abort();
        return 0;
    }
    if (!rows) std::abort();
    const auto breaks = std::size_t(std::count(text.begin(), text.end(), '\n'));
    // A final line break ends the last line and does not start another: "a\nb\n" and "a\nb" both
    // count 2. The empty text has already returned, so back() has a character to read.
    const std::size_t lines = breaks + (text.back() == '\n' ? 0 : 1);
    // The first line is the header. As lines is at least 1 here, the subtraction cannot wrap; a
    // text of one line gives no rows.
    if (rows->size() != lines - 1) std::abort();
    for (const Row& row : *rows) {
        if (row.finished != 1) std::abort();
        if (Engine::Trim(row.id) != row.id) std::abort();
        if (row.unsupported != 0) std::abort();
    }

    const auto pairs = GameKit::TinyReader::GetHorizontalData(text, separator);
    for (const auto& [key, value] : pairs)
        if (key.empty() || value.empty() || Engine::Trim(key) != key) std::abort();
    auto lazy = GameKit::TinyReader::IGetHorizontalData(std::string(text), separator);
    std::size_t lazyLines = 0, lazyFull = 0;
    while (lazy.MoveNext()) {
        ++lazyLines;
        // The eager reader keeps only pairs with both a key and a value, while the lazy one stops
        // at each line. With a tab, "a\tb\nc\n" gives two steps, one of them full.
        if (!lazy.Current().first.empty() && !lazy.Current().second.empty()) ++lazyFull;
    }
    if (lazyFull != pairs.size() || lazyLines != lines) std::abort();
    return 0;
}
