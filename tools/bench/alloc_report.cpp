/*
 * Groups recorded allocations by identical call stack and prints the most frequent ones with
 * function names and source lines. Add takes the stacks of one scope per call and keeps only raw
 * addresses and totals. Print ranks and cuts the groups, and only then has Describe look up the
 * names, since that starts an outside program. The lookup uses the modules loaded in this process,
 * so both steps belong to the same run.
 */
#include "alloc_report.h"

#include <dlfcn.h>

#include <algorithm>
#include <cinttypes>
#include <string>
#include <unordered_map>

namespace Cadenzo::Bench {

namespace {

/// The calls below the allocation hook itself: backtrace's caller, the hook, operator new.
constexpr std::size_t OWN_FRAMES = 3;

/// "function at file:line" for each address, through addr2line on the module that holds it.
std::unordered_map<void*, std::string> Describe(const std::vector<void*>& addresses) {
    std::unordered_map<void*, std::string> names;
    // Grouped so that addr2line starts once per module rather than once per address.
    std::map<std::string, std::vector<std::pair<void*, std::uintptr_t>>> byModule;
    for (void* a : addresses) {
        Dl_info info{};
        if (!dladdr(a, &info) || !info.dli_fname) {
            names[a] = "?";
            continue;
        }
        // A return address points after the call; one byte back lies inside it.
        const auto offset = reinterpret_cast<std::uintptr_t>(a) - reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
        byModule[info.dli_fname].emplace_back(a, offset);
    }
    for (const auto& [module, list] : byModule) {
        // -a marks each address; -i adds the calls inlined into it, innermost first.
        std::string command = "addr2line -C -f -i -a -e '" + module + "'";
        for (const auto& entry : list) {
            char hex[32];
            std::snprintf(hex, sizeof hex, " 0x%" PRIxPTR, entry.second);
            command += hex;
        }
        std::FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) continue;
        char line[4096];
        // Answers come in the order the addresses were passed, so a running index is enough to
        // pair them up.
        std::size_t index = 0;
        std::string* text = nullptr;
        bool function = true;
        while (std::fgets(line, sizeof line, pipe)) {
            std::string s = line;
            while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
            // An address line opens a new entry. After it, lines alternate between a function and
            // its place in the source, and further pairs are the callers it was inlined into.
            if (s.rfind("0x", 0) == 0) {
                if (index >= list.size()) break;
                text = &names[list[index++].first];
                function = true;
                continue;
            }
            if (!text) continue;
            if (function) {
                // Long template names are cut to 97 characters plus the dots, 100 in all.
                if (s.size() > 100) s = s.substr(0, 97) + "...";
                if (!text->empty()) *text += "\n      inlined in ";
                *text += s;
            } else {
                // Shortens a path to start at its last "src" folder: "/x/src/game/a.cpp:10"
                // becomes "src/game/a.cpp:10".
                const auto slash = s.rfind("/src/");
                *text += "  " + (slash == std::string::npos ? s : s.substr(slash + 1));
            }
            function = !function;
        }
        pclose(pipe);
    }
    return names;
}

}  // namespace

void AllocationReport::Add(std::span<const AllocationStack> stacks) {
    // Raised before the loop, so every stack of this call is compared with this call's own number.
    ++_scopes;
    for (const AllocationStack& s : stacks) {
        const auto frames = s.Frames();
        // The min covers a stack shorter than the hook's own frames, which gives an empty key
        // instead of running past the end.
        std::vector<void*> key(frames.begin() + static_cast<std::ptrdiff_t>(std::min(OWN_FRAMES, frames.size())),
                               frames.end());
        Seen& seen = _counts[key];
        // The first sighting has no earlier smallest to compare with, so it takes the size as it
        // is.
        seen.smallest = seen.count == 0 ? s.size : std::min(seen.smallest, s.size);
        seen.largest = std::max(seen.largest, s.size);
        ++seen.count;
        // Counts a scope once however often the stack occurs in it: two allocations in one scope
        // and one in the next give a count of 3 in 2 frames.
        if (seen.lastScope != _scopes) ++seen.frames;
        seen.lastScope = _scopes;
    }
}

void AllocationReport::Print(std::FILE* out, int top) const {
    std::vector<const std::pair<const std::vector<void*>, Seen>*> order;
    order.reserve(_counts.size());
    for (const auto& entry : _counts) order.push_back(&entry);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->second.count > b->second.count; });
    // Cut before the lookup, so names are fetched only for stacks that get printed.
    if (static_cast<int>(order.size()) > top) order.resize(static_cast<std::size_t>(top));
    std::vector<void*> addresses;
    for (const auto* entry : order) addresses.insert(addresses.end(), entry->first.begin(), entry->first.end());
    // Stacks share many callers. A repeated address would also have its text appended twice to the
    // same entry in Describe.
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    const auto names = Describe(addresses);
    for (const auto* entry : order) {
        std::fprintf(out, "== %" PRIu64 " allocations in %" PRIu64 " frames, of %zu to %zu bytes\n",
                     entry->second.count, entry->second.frames, entry->second.smallest, entry->second.largest);
        for (void* a : entry->first) {
            const std::string& name = names.at(a);
            std::fprintf(out, "   %s\n", name.c_str());
            // Below the bench's own frame lies only the bench.
            if (name.find("BenchGame::Frame") != std::string::npos) break;
        }
    }
}

}  // namespace Cadenzo::Bench
