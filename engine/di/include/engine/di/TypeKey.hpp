#pragma once
/// Compile-time type identity for the container: a key per type without RTTI, and a short readable
/// name for log lines.

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

namespace engine::di {

namespace detail {

/// The compiler's decorated name of this function, which spells out T.
template <class T>
constexpr std::string_view DecoratedName() {
    return __PRETTY_FUNCTION__;
}

/// Cuts "T = ns::Outer<ns::Arg>" out of a decorated name and drops the namespaces and enclosing classes
/// at the outer level: "Outer<ns::Arg>".
constexpr std::string_view ShortTypeName(std::string_view decorated) {
    constexpr std::string_view marker = "T = ";
    const std::size_t start = decorated.find(marker);
    if (start == std::string_view::npos) return decorated;
    std::string_view name = decorated.substr(start + marker.size());
    // GCC continues with "; std::string_view = ...]", Clang closes with "]".
    std::size_t end = name.find(';');
    if (end == std::string_view::npos) end = name.rfind(']');
    name = name.substr(0, end);

    int depth = 0;
    std::size_t shortStart = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') shortStart = i + 2;
    }
    return name.substr(shortStart);
}

struct TypeInfo {
    std::string_view name;
};

/// One object per type; its address is the type's identity.
template <class T>
inline constexpr TypeInfo kTypeInfo{ShortTypeName(DecoratedName<T>())};

}  // namespace detail

/// The class name of T without namespaces, e.g. "LoadingController" (template arguments stay qualified).
template <class T>
constexpr std::string_view TypeName() {
    return detail::kTypeInfo<std::remove_cv_t<T>>.name;
}

/// Identity of a type, comparable and hashable. Unique within one executable (all our modules link
/// statically); const and non-const T share a key.
class TypeKey {
  public:
    constexpr bool operator==(const TypeKey&) const = default;
    /// The short name of the type, for messages.
    constexpr std::string_view Name() const { return info_->name; }
    std::size_t Hash() const { return std::hash<const void*>{}(info_); }

  private:
    template <class T>
    friend constexpr TypeKey KeyOf();
    constexpr explicit TypeKey(const detail::TypeInfo* info) : info_(info) {}

    const detail::TypeInfo* info_;
};

template <class T>
constexpr TypeKey KeyOf() {
    return TypeKey(&detail::kTypeInfo<std::remove_cv_t<T>>);
}

struct TypeKeyHash {
    std::size_t operator()(const TypeKey& key) const { return key.Hash(); }
};

}  // namespace engine::di
