#pragma once
/// Copying authored fields from one object to another while cloning: references to objects inside
/// the cloned tree are remapped to their copies; everything else is copied as it is.

#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"

#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

/// Original object -> its copy, for every object and component of a cloned tree.
using CloneMap = std::unordered_map<const Object*, Object*>;

namespace detail {
template <class T>
struct IsHandleCopy : std::false_type {};
template <class T>
struct IsHandleCopy<Handle<T>> : std::true_type {};
template <class T>
struct IsVectorCopy : std::false_type {};
template <class T>
struct IsVectorCopy<std::vector<T>> : std::true_type {};
}  // namespace detail

template <class T>
void CopyFields(const T& source, T& target, const CloneMap& map);

template <class T>
void CopyValue(const T& source, T& target, const CloneMap& map) {
    if constexpr (detail::IsHandleCopy<T>::value) {
        using Target = std::remove_pointer_t<decltype(source.Get())>;
        Target* original = source.Get();
        if (original == nullptr) {
            target = source;
            return;
        }
        auto it = map.find(static_cast<const Object*>(original));
        target = it == map.end() ? source : T(dynamic_cast<Target*>(it->second));
    } else if constexpr (detail::IsVectorCopy<T>::value) {
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) CopyValue(source[i], target[i], map);
    } else if constexpr (HasFields<T>) {
        CopyFields(source, target, map);
    } else {
        target = source;
    }
}

template <class T>
void CopyFields(const T& source, T& target, const CloneMap& map) {
    ForEachField<T>(
        [&](const auto& field) { CopyValue(source.*(field.member), target.*(field.member), map); });
}

}  // namespace engine
