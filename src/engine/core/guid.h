#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier. Its text is 32 lowercase hexadecimal digits in groups 8-4-4-4-12 joined by hyphens.
class Guid final {
public:
    constexpr Guid() = default;
    constexpr explicit Guid(const std::array<std::uint8_t, 16>& bytes) : _bytes(bytes) {}

    /// A random (version 4) identifier drawn from Random::Shared(), so a seeded game makes the same ones.
    static Guid NewGuid();
    /// Reads "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (either case), the same in braces, or 32 digits without hyphens.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;
    bool IsEmpty() const { return *this == Guid(); }
    const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }

    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    std::size_t operator()(const Engine::Guid& g) const noexcept {
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (auto b : g.Bytes()) h = (h ^ b) * 0x100000001b3ull;
        return std::size_t(h);
    }
};
