#pragma once
/// What a class declares to be injected. A class lists the collaborators it takes and has one injection
/// method `Initialize(Collaborator&)` per entry; the container calls them in list order:
///
///     class LoadingController {
///     public:
///         using Injects = engine::di::Inject<AppLifecycleController>;
///         void Initialize(AppLifecycleController& hub);
///     };
///
/// Injection methods may be private or protected if the class declares `friend struct engine::di::Access;`.
/// A derived class extends its base's list with `Concat<Base::Injects, Inject<X>>` (the base's methods must
/// then be visible from the derived class: protected, and brought in with `using Base::Initialize;`).
/// Classes without `Injects` are not injected.

#include <type_traits>

namespace engine::di {

class Container;

/// List entry that calls the class's parameterless `Initialize()` at that point of injection. Not for
/// classes that implement `IInitializable`, whose `Initialize()` is the start-up hook instead.
struct InjectSelf {};

/// The ordered list of collaborators of a class. Each entry appears once.
template <class... Collaborators>
struct Inject {};

namespace detail {

template <class... Lists>
struct ConcatLists;
template <>
struct ConcatLists<> {
    using Type = Inject<>;
};
template <class... A>
struct ConcatLists<Inject<A...>> {
    using Type = Inject<A...>;
};
template <class... A, class... B, class... Rest>
struct ConcatLists<Inject<A...>, Inject<B...>, Rest...> {
    using Type = typename ConcatLists<Inject<A..., B...>, Rest...>::Type;
};

template <class... Ts>
inline constexpr bool kAllDistinct = true;
template <class First, class... Rest>
inline constexpr bool kAllDistinct<First, Rest...> =
    (!std::is_same_v<First, Rest> && ...) && kAllDistinct<Rest...>;

}  // namespace detail

/// Joins lists in order: `Concat<Base::Injects, Inject<X, Y>>` is the base's entries, then X, then Y.
template <class... Lists>
using Concat = typename detail::ConcatLists<Lists...>::Type;

/// The container's only way into a class's injection list and methods; befriend it to keep them private.
struct Access {
    template <class T>
    static constexpr bool HasInjects() {
        return requires {
            typename T::Injects;
        };
    }
    /// An empty value of T's list type (a function, so that access is checked here for every compiler).
    template <class T>
    static typename T::Injects InjectsOf() {
        return {};
    }

    template <class T, class Collaborator>
    static void Initialize(T& object, Collaborator& collaborator) {
        object.Initialize(collaborator);
    }
    template <class T>
    static void InitializeSelf(T& object) {
        object.Initialize();
    }
};

/// True when T declares an injection list (its own or inherited).
template <class T>
inline constexpr bool kHasInjects = Access::HasInjects<T>();

/// Type-erased injection of an object of a known type, for registries that hold objects of many types.
using InjectFn = void (*)(void* object, Container& container);

/// Calls T's injection methods in list order with collaborators resolved from `container`. A collaborator
/// that is not bound is logged and its method skipped. Does nothing for a class without a list.
template <class T>
void InjectInto(T& object, Container& container);

/// The type-erased form of `InjectInto<T>`; `object` must point to a T. Never null.
template <class T>
InjectFn InjectorFor();

}  // namespace engine::di
