/*
 * Turns the text of a song chart into the notes the game plays. GetOriginNotes strips a stray
 * leading character, parses the JSON and builds one note per entry: times and lanes come through
 * the range-checked readers, children make a note long, and the param and lane changes add
 * modifier flags. Long notes also receive beat bonuses, which need the chart's BPM to have been
 * read first. Unusable input throws ChartReadError, so the caller gets the full list or none.
 */
#include "rhythm/external/content_from_chart_tool.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace RhythmTile::ExternalModule {

namespace {

using Json = nlohmann::json;

/// The chart's first character, when it is not "{", is dropped (a byte-order mark or a stray blank).
std::string_view DropLeadingCharacter(std::string_view text) {
    if (text.empty() || text.front() == '{') return text;
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte gives the length of the UTF-8 sequence, so the whole character goes: a
    // byte-order mark EF BB BF starts with 0xEF, which makes the length 3.
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    // A sequence cut short by the end of the text would otherwise start the substring past the
    // end, where substr throws.
    return text.substr(std::min(length, text.size()));
}

// A missing or null key reads as 0; a value of another type throws.
float ReadFloat(const Json& object, const char* key, const char* where) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return 0;
    if (!it->is_number()) throw ChartReadError(std::string(where) + ": \"" + key + "\" is not a number");
    const double value = it->get<double>();
    // Checked while still a double, since narrowing a value beyond the float range is undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw ChartReadError(std::string(where) + ": \"" + key + "\" is out of range");
    return static_cast<float>(value);
}

int ReadInt(const Json& object, const char* key, const char* where) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return 0;
    if (!it->is_number()) throw ChartReadError(std::string(where) + ": \"" + key + "\" is not a number");
    const double value = it->get<double>();
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
        throw ChartReadError(std::string(where) + ": \"" + key + "\" is out of range");
    return static_cast<int>(value);
}

}  // namespace

void ContentFromChartTool::AddBeatBonusTimes(NoteData& note, int bpm) {
    if (bpm <= 0) return;
    const float duration = note.Duration();
    // Two huge chart times of opposite sign can overflow to an infinite duration.
    if (!std::isfinite(duration)) return;
    const float beat = 60.f / static_cast<float>(bpm);
    float offset = beat;
    // At 120 BPM the beat is 0.5 s, and a duration of 1.99 s earns offsets 0.5, 1, 1.5 and 2: the
    // last passes because 1.99 - 2 = -0.01 is within the grace.
    for (int added = 0; duration - offset >= BEAT_ACCEPT_OFFSET; ++added) {
        if (added == kMaxBonusTimes) {
            Engine::Log::Warning("Note {}: beat bonuses stop after {}", note.Index(), kMaxBonusTimes);
            return;
        }
        note.AddBonusTime(note.TimeAppears() + offset);
        const float next = offset + beat;
        if (next == offset) return;  // the beat no longer moves a float this large
        offset = next;
    }
}

std::vector<std::shared_ptr<NoteData>> ContentFromChartTool::GetOriginNotes(std::string_view bytes, int& bpm) {
    const std::string_view text = DropLeadingCharacter(bytes);
    Json chart = Json::parse(text.begin(), text.end(), nullptr, false);
    if (chart.is_discarded()) throw ChartReadError("The chart is not JSON");
    if (!chart.is_object()) throw ChartReadError("The chart is not a JSON object");
    auto notesIt = chart.find("notes");
    if (notesIt == chart.end() || !notesIt->is_array()) throw ChartReadError("The chart has no \"notes\" array");

    bpm = ReadInt(chart, "BPM", "chart");
    Engine::Log::Info("BPM :: {}", bpm);

    std::vector<std::shared_ptr<NoteData>> result;
    result.reserve(notesIt->size());
    bool hasPlayNote = false;
    int index = 0;
    for (const Json& object : *notesIt) {
        ++index;
        if (!object.is_object()) throw ChartReadError("Note " + std::to_string(index) + " is not an object");
        const std::string where = "note " + std::to_string(index);
        const float time = ReadFloat(object, "timeAppear", where.c_str());
        const int block = ReadInt(object, "block", where.c_str());
        std::string param;
        if (auto it = object.find("param"); it != object.end() && !it->is_null()) {
            if (!it->is_string()) throw ChartReadError(where + ": \"param\" is not text");
            param = it->get<std::string>();
        }
        // Stays null for an empty array too, so such a note becomes Single.
        const Json* children = nullptr;
        if (auto it = object.find("notes"); it != object.end() && !it->is_null()) {
            if (!it->is_array()) throw ChartReadError(where + ": \"notes\" is not an array");
            if (!it->empty()) children = &*it;
        }

        float duration = 0;
        if (children) {
            // Child times are song times, so the last one minus the note's own gives the length:
            // 12.5 - 10 = 2.5 s. The last entry is taken as listed, without sorting.
            const Json& last = children->back();
            if (!last.is_object()) throw ChartReadError(where + ": a child is not an object");
            duration = ReadFloat(last, "timeAppear", where.c_str()) - time;
        }
        auto note = std::make_shared<NoteData>(index, time, duration, block);
        if (!param.empty()) note->SetParam(param);

        bool zigZag = false;
        if (children) {
            note->SetNoteType(NoteType::Long);
            note->SetFallbackType(NoteType::Long);
            for (const Json& child : *children) {
                if (!child.is_object()) throw ChartReadError(where + ": a child is not an object");
                const int childBlock = ReadInt(child, "block", where.c_str());
                note->AddChildNote(childBlock, ReadFloat(child, "timeAppear", where.c_str()));
                // Compared with the note's own lane, so a single child off it is enough.
                zigZag = zigZag || childBlock != block;
            }
            AddBeatBonusTimes(*note, bpm);
        } else {
            note->SetNoteType(NoteType::Single);
            note->SetFallbackType(NoteType::Single);
        }
        // Modifiers go on top of the base kind, while the fallback type keeps the base alone. A
        // long note with param "sb" and a child on another lane gets 2 | 32 | 16 | 4 = 54; an
        // unknown param adds no flag.
        NoteType type = note->GetNoteType();
        if (param == "u")
            type |= NoteType::Swipe;
        else if (param == "s")
            type |= NoteType::Stage;
        else if (param == "sb")
            type |= NoteType::Stage | NoteType::Strong;
        else if (param == "b")
            type |= NoteType::Strong;
        if (zigZag) type |= NoteType::Curve;
        note->SetNoteType(type);

        hasPlayNote = hasPlayNote || ChartLanes::IsPlayLane(block);
        result.push_back(std::move(note));
    }
    if (!hasPlayNote) throw ChartReadError("The chart has no note on a play lane");
    return result;
}

}  // namespace RhythmTile::ExternalModule
