#pragma once
/// Names of enumeration members, for content, logs and storage keys. Specialise EnumNames for an
/// enum to make it readable from JSON:
///
///     template <> struct engine::EnumNames<ECameraType> {
///         static constexpr std::array<std::pair<ECameraType, std::string_view>, 2> values{{
///             {ECameraType::NONE, "NONE"}, {ECameraType::GAME, "GAME"}}};
///     };
///
/// Content writes a member by its name. An enumeration whose numbers are what content stores adds
/// `static constexpr bool numbersAccepted = true;` to its EnumNames, and then also reads a member's
/// number.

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

/// Content may write a member of E by its number.
template <class E>
concept NumberedEnum = NamedEnum<E> && requires {
    requires EnumNames<E>::numbersAccepted;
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
