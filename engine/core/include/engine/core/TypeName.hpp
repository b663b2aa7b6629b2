#pragma once
/// The short (namespace-free) name of a type, taken from the compiler at compile time.

#include <string_view>

namespace engine {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view ShortName(std::string_view pretty) {
    // pretty looks like "... RawTypeName() [with T = ns::Name<args>; std::string_view = ...]"
    const auto start = pretty.find("T = ") + 4;
    auto end = pretty.find_first_of(";]", start);
    std::string_view full = pretty.substr(start, end - start);
    // Drop template arguments, then the namespace qualification.
    if (auto angle = full.find('<'); angle != std::string_view::npos) full = full.substr(0, angle);
    if (auto colon = full.rfind("::"); colon != std::string_view::npos) full = full.substr(colon + 2);
    return full;
}
}  // namespace detail

/// "AppLifecycleController" for Corvane::Tools::AppLifecycleController; "Pool" for ns::Pool<int>.
template <class T>
constexpr std::string_view ShortTypeName() {
    return detail::ShortName(detail::RawTypeName<T>());
}

}  // namespace engine
