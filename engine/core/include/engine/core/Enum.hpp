#pragma once
/// Names of enumeration members, for content, logs and storage keys. Specialise EnumNames for an
/// enum to make it readable from JSON:
///
///     template <> struct engine::EnumNames<ECameraType> {
///         static constexpr std::array<std::pair<ECameraType, std::string_view>, 2> values{{
///             {ECameraType::NONE, "NONE"}, {ECameraType::GAME, "GAME"}}};
///     };

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <class E>
struct EnumNames;  // no names unless specialised

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::values)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace engine
