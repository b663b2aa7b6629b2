#pragma once
/// Ids of animator parameters, computed once from their names (a 32-bit FNV-1a hash), so that
/// code setting a parameter every frame need not compare strings:
///     static const int kMove = engine::AnimatorParameterId("move");

#include <cstdint>
#include <string_view>

namespace engine {

constexpr int AnimatorParameterId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
