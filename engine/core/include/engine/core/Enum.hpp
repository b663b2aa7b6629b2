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
///
/// A table must name every member: EnumName and EnumFromName refuse to compile for a table that
/// leaves a member out, gives two entries one name or gives an empty name (two members with one
/// value, aliases, are fine) (members from -16 to 255 are
/// checked; the compiler is asked which numbers have a member).

#include <cstddef>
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

namespace detail {

/// Whether the enumeration has a member whose value is V: the compiler prints a member by its name
/// and any other value as a cast, "(ns::E)5".
template <auto V>
constexpr bool IsEnumerator() {
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::size_t at = pretty.find("V = ");
    return at != std::string_view::npos && pretty[at + 4] != '(';
}

inline constexpr int kFirstCheckedMember = -16;
inline constexpr int kCheckedMembers = 272;  // -16 .. 255

template <class E>
constexpr int FirstChecked() {
    return std::is_unsigned_v<std::underlying_type_t<E>> ? 0 : kFirstCheckedMember;
}

template <class E>
constexpr bool Listed(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return true;
    return false;
}

template <class E, std::size_t... I>
constexpr std::size_t UnlistedMembers(std::index_sequence<I...>) {
    constexpr int first = FirstChecked<E>();
    // An array, not a fold: clang limits a fold expression to 256 terms.
    constexpr bool unlisted[] = {(IsEnumerator<static_cast<E>(first + static_cast<int>(I))>() &&
                                  !Listed(static_cast<E>(first + static_cast<int>(I))))...};
    std::size_t count = 0;
    for (const bool u : unlisted) count += u ? 1 : 0;
    return count;
}

template <class E>
constexpr bool EntriesDistinctAndNamed() {
    const auto& values = EnumNames<E>::values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].second.empty()) return false;
        for (std::size_t j = i + 1; j < values.size(); ++j)
            if (values[i].second == values[j].second) return false;  // aliases share a value, not a name
    }
    return true;
}

}  // namespace detail

/// The number of members of E (from -16 to 255) that its name table leaves out.
template <NamedEnum E>
constexpr std::size_t UnnamedMembers() {
    constexpr int count = std::is_unsigned_v<std::underlying_type_t<E>> ? 256 : detail::kCheckedMembers;
    return detail::UnlistedMembers<E>(std::make_index_sequence<count>{});
}

/// The table names every member, each by a name of its own.
template <NamedEnum E>
constexpr bool EnumTableComplete() {
    return UnnamedMembers<E>() == 0 && detail::EntriesDistinctAndNamed<E>();
}

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    static_assert(EnumTableComplete<E>(),
                  "the EnumNames table misses a member, repeats one or has an empty name");
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    static_assert(EnumTableComplete<E>(),
                  "the EnumNames table misses a member, repeats one or has an empty name");
    for (const auto& [v, n] : EnumNames<E>::values)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace engine
