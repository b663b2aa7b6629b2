#pragma once
/// The dependency-injection container: a set of single-instance bindings, each under its own type and
/// optionally under interfaces it lists, plus the injection and lifecycle passes over them.
///
///     container.BindQueuedInstance(hub).As<IFrameSource>();  // owned elsewhere, injected at Start()
///     container.BindNew<LoadingController>();                // made, owned and injected by the container
///     container.Start();                                     // injection, then start-up hooks
///
/// Lifecycle: bindings are made first (installers), then `Start()` injects every queued object in the
/// order it was queued and calls `IInitializable::Initialize()` of every bound object in binding order.
/// `Teardown()` (at most once; also from the destructor) calls `IDisposable::Dispose()` of all bound
/// objects, then `ILateDisposable::LateDispose()` of all, both in reverse binding order (later bindings
/// tend to use earlier ones), then releases the objects the container owns. Teardown hooks run only if
/// the container was started.
///
/// A child container resolves what it does not bind from its parent and may shadow the parent's
/// bindings. The parent must outlive its children. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/Hooks.hpp"
#include "engine/di/Inject.hpp"
#include "engine/di/TypeKey.hpp"

namespace engine::di {

template <class T>
class BindingBuilder;

class Container {
  public:
    /// `name` appears in log lines ("Project", "GameScene"). `parent`, if given, must outlive this.
    explicit Container(std::string name, Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Existing object owned elsewhere (for scene components: by the scene), bound as is.
    template <class T>
    BindingBuilder<T> BindInstance(T& object);
    /// Existing object owned elsewhere, also queued so that its injection methods run at Start().
    template <class T>
    BindingBuilder<T> BindQueuedInstance(T& object);
    /// The container default-constructs T now, owns it and injects it at Start().
    template <class T>
    BindingBuilder<T> BindNew();
    /// A config data object loaded elsewhere, bound as is.
    template <class T>
    BindingBuilder<T> BindAsset(T& asset);
    /// An object the container co-owns with others (e.g. a static instance slot); injected at Start().
    /// A null pointer is logged and not bound.
    template <class T>
    BindingBuilder<T> BindShared(std::shared_ptr<T> object);

    /// An object owned elsewhere that may end and be replaced while the container lives (a scene
    /// singleton that ends with its scene): every resolve asks `current` for the live one, so nothing
    /// resolved here can be a destroyed object. When `current` has none, TryResolve gives nullptr and
    /// Resolve aborts naming T. Such an object is neither injected nor given lifecycle hooks.
    template <class T>
    void BindLive(std::function<T*()> current);

    /// Queues an object that is not bound (e.g. a scene component) for injection at Start(); after
    /// Start() it is injected at once.
    template <class T>
    void QueueForInject(T& object);

    /// The object bound as T here or in a parent, or nullptr.
    template <class T>
    T* TryResolve() const;
    /// The object bound as T here or in a parent. A missing binding is a composition mistake: it is logged
    /// naming T and the process aborts (in every build type).
    template <class T>
    T& Resolve() const;

    /// Injection of queued objects, then the start-up hooks. Once; a second call is logged and ignored.
    /// Start() in two halves, for scene composition: injection while the scene is being built,
    /// start-up hooks once it runs its first frame. Start() is InjectPending() then RunStartupHooks().
    void InjectPending();
    void RunStartupHooks();
    void Start();
    /// Teardown hooks (if started), then release of owned objects. Once; later calls do nothing.
    void Teardown();

    /// True once Start() has been called (stays true after teardown).
    bool IsStarted() const { return started_; }
    bool IsTornDown() const { return state_ == State::TornDown; }
    std::string_view Name() const { return name_; }
    Container* Parent() const { return parent_; }

  private:
    template <class T>
    friend class BindingBuilder;

    enum class State { Installing, Starting, Injected, Started, TornDown };

    struct Hooks {
        void (*initialize)(void*) = nullptr;
        void (*dispose)(void*) = nullptr;
        void (*lateDispose)(void*) = nullptr;
    };
    struct Binding {
        TypeKey key;
        void* object;                 // points to the bound type
        std::shared_ptr<void> owner;  // empty unless the container (co-)owns the object
        Hooks hooks;
        std::function<bool()> alive;  // set for objects that can die first (scene components)

        bool Gone() const { return alive && !alive(); }
    };
    struct Alias {
        void* pointer;  // already converted to the aliased type; unused for a live binding
        std::size_t binding;
        std::function<void*()> live;  // set for a live binding: the object of the moment
    };
    struct PendingInjection {
        void* object;
        InjectFn inject;
    };
    static constexpr std::size_t kRejected = static_cast<std::size_t>(-1);

    template <class T>
    static Hooks HooksFor();
    template <class T>
    BindingBuilder<T> Bind(T* object, std::shared_ptr<void>&& owner, bool queueForInject);

    /// Index of the new binding, or kRejected (logged) when the container no longer takes bindings or
    /// `key` is already bound here.
    std::size_t AddBinding(TypeKey key, void* object, std::shared_ptr<void> owner, Hooks hooks,
                           std::function<bool()> alive = {});
    void AddLiveBinding(TypeKey key, std::function<void*()> current);
    bool CanBind(TypeKey key) const;
    void AddAlias(std::size_t binding, TypeKey key, void* pointer);
    void Enqueue(void* object, InjectFn inject);
    void* Find(TypeKey key) const;
    void LogNullBinding(TypeKey key) const;
    [[noreturn]] void AbortUnresolved(TypeKey key) const;

    std::string name_;
    Container* parent_;
    int liveChildren_ = 0;
    State state_ = State::Installing;
    bool started_ = false;
    std::vector<Binding> bindings_;
    std::unordered_map<TypeKey, Alias, TypeKeyHash> lookup_;
    std::vector<PendingInjection> pending_;
};

/// Returned by the Bind calls to list the interfaces the object is also bound under. Inert when the
/// binding was rejected.
template <class T>
class BindingBuilder {
  public:
    /// Binds the object under each interface too; the pointer adjustment for multiple inheritance is
    /// done here, so resolving an interface yields the right subobject.
    template <class... Interfaces>
    BindingBuilder& As() {
        static_assert(((std::is_base_of_v<Interfaces, T> && !std::is_same_v<Interfaces, T>)&&...),
                      "As<I...>() takes base classes of the bound type");
        if (container_ != nullptr)
            (container_->AddAlias(binding_, KeyOf<Interfaces>(), static_cast<Interfaces*>(object_)), ...);
        return *this;
    }
    /// The bound object, or nullptr when the binding was rejected.
    T* Object() const { return object_; }

  private:
    friend class Container;
    BindingBuilder(Container* container, std::size_t binding, T* object)
        : container_(container), binding_(binding), object_(object) {}

    Container* container_;
    std::size_t binding_;
    T* object_;
};

template <class T>
Container::Hooks Container::HooksFor() {
    Hooks hooks;
    if constexpr (std::is_base_of_v<IInitializable, T>)
        hooks.initialize = [](void* p) { static_cast<IInitializable&>(*static_cast<T*>(p)).Initialize(); };
    if constexpr (std::is_base_of_v<IDisposable, T>)
        hooks.dispose = [](void* p) { static_cast<IDisposable&>(*static_cast<T*>(p)).Dispose(); };
    if constexpr (std::is_base_of_v<ILateDisposable, T>)
        hooks.lateDispose = [](void* p) { static_cast<ILateDisposable&>(*static_cast<T*>(p)).LateDispose(); };
    return hooks;
}

template <class T>
BindingBuilder<T> Container::Bind(T* object, std::shared_ptr<void>&& owner, bool queueForInject) {
    std::function<bool()> alive;
    // A scene component bound here may be destroyed before the container is torn down; its hooks
    // are then skipped (the world's objects share a life record that their handles read).
    if constexpr (requires { object->Life()->object; })
        if (object != nullptr) alive = [life = object->Life()] { return life && life->object != nullptr; };
    const std::size_t index =
        AddBinding(KeyOf<T>(), object, std::move(owner), HooksFor<T>(), std::move(alive));
    if (index == kRejected) return BindingBuilder<T>(nullptr, 0, nullptr);
    if (queueForInject && kHasInjects<T>) Enqueue(object, InjectorFor<T>());
    return BindingBuilder<T>(this, index, object);
}

template <class T>
BindingBuilder<T> Container::BindInstance(T& object) {
    return Bind(&object, nullptr, false);
}

template <class T>
BindingBuilder<T> Container::BindQueuedInstance(T& object) {
    return Bind(&object, nullptr, true);
}

template <class T>
BindingBuilder<T> Container::BindNew() {
    static_assert(std::is_default_constructible_v<T>, "BindNew<T>() default-constructs T");
    if (!CanBind(KeyOf<T>())) return BindingBuilder<T>(nullptr, 0, nullptr);
    auto owned = std::make_shared<T>();
    T* object = owned.get();
    return Bind(object, std::move(owned), true);
}

template <class T>
BindingBuilder<T> Container::BindAsset(T& asset) {
    return Bind(&asset, nullptr, false);
}

template <class T>
BindingBuilder<T> Container::BindShared(std::shared_ptr<T> object) {
    if (object == nullptr) {
        LogNullBinding(KeyOf<T>());
        return BindingBuilder<T>(nullptr, 0, nullptr);
    }
    T* raw = object.get();
    return Bind(raw, std::shared_ptr<void>(std::move(object)), true);
}

template <class T>
void Container::BindLive(std::function<T*()> current) {
    AddLiveBinding(KeyOf<T>(),
                   [current = std::move(current)]() -> void* { return current ? current() : nullptr; });
}

template <class T>
void Container::QueueForInject(T& object) {
    if constexpr (kHasInjects<T>) Enqueue(&object, InjectorFor<T>());
}

template <class T>
T* Container::TryResolve() const {
    return static_cast<T*>(Find(KeyOf<T>()));
}

template <class T>
T& Container::Resolve() const {
    T* object = TryResolve<T>();
    if (object == nullptr) AbortUnresolved(KeyOf<T>());
    return *object;
}

}  // namespace engine::di

#include "engine/di/Injector.hpp"  // definitions of InjectInto / InjectorFor, which need the full Container
