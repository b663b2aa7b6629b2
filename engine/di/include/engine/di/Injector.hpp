#pragma once
/// Running a class's injection list against a container (see Inject.hpp for how a class declares it).

#include <type_traits>

#include "engine/di/Container.hpp"
#include "engine/di/Hooks.hpp"
#include "engine/di/Inject.hpp"
#include "engine/di/TypeKey.hpp"

namespace engine::di {

namespace detail {

/// Logs "Container -> Inject -> <object> needs <collaborator>, which is not bound".
void LogMissingCollaborator(std::string_view object, std::string_view collaborator);

template <class T, class Entry>
void InjectEntry(T& object, Container& container) {
    if constexpr (std::is_same_v<Entry, InjectSelf>) {
        Access::InitializeSelf(object);
    } else {
        Entry* collaborator = container.TryResolve<Entry>();
        if (collaborator == nullptr) {
            LogMissingCollaborator(TypeName<T>(), TypeName<Entry>());
            return;
        }
        Access::Initialize(object, *collaborator);
    }
}

template <class T, class... Entries>
void InjectAll(T& object, Container& container, Inject<Entries...> /*list*/) {
    static_assert(kAllDistinct<Entries...>, "an injection list names each collaborator once");
    static_assert(((std::is_class_v<Entries> && !std::is_const_v<Entries>)&&...),
                  "injection list entries are plain class types (no references, pointers or const)");
    static_assert(!(std::is_same_v<Entries, InjectSelf> || ...) || !std::is_base_of_v<IInitializable, T>,
                  "InjectSelf would run the start-up hook Initialize() during injection too; use one or the "
                  "other");
    (InjectEntry<T, Entries>(object, container), ...);  // a comma fold runs left to right: list order
}

}  // namespace detail

template <class T>
void InjectInto(T& object, Container& container) {
    if constexpr (kHasInjects<T>) detail::InjectAll(object, container, Access::InjectsOf<T>());
}

template <class T>
InjectFn InjectorFor() {
    return [](void* object, Container& container) { InjectInto(*static_cast<T*>(object), container); };
}

}  // namespace engine::di
