/*
 * Keeps what is bound in two structures: `bindings_`, in binding order, holds owners and hooks,
 * while `lookup_` maps a type key to a pointer or to a function that fetches the current one.
 * Binding is open only in the Installing state. `InjectPending` then works through the queued
 * objects, `RunStartupHooks` follows it, and `Teardown` walks the bindings backwards. Lookups try
 * this container first and then climb the parent chain, which is why a parent counts its live
 * children.
 */
#include "engine/di/Container.hpp"

#include <cstdlib>
#include <utility>

#include "engine/log/Log.hpp"

namespace engine::di {

namespace detail {

void LogMissingCollaborator(std::string_view object, std::string_view collaborator) {
    log::Error("Container", "Inject", "{} needs {}, which is not bound", object, collaborator);
}

}  // namespace detail

Container::Container(std::string name, Container* parent) : name_(std::move(name)), parent_(parent) {
    if (parent_ != nullptr) ++parent_->liveChildren_;
}

// Teardown comes before the parent's count drops, so the parent still counts this child while
// dispose hooks and owned destructors run.
Container::~Container() {
    Teardown();
    if (parent_ != nullptr) --parent_->liveChildren_;
    if (liveChildren_ != 0) {
        // A child still points here; it would resolve through a dangling parent.
        log::Error("Container", "~Container", "{} ends while {} child container(s) still use it", name_,
                   liveChildren_);
        std::abort();
    }
}

// Checks this container's own table only, so a child may bind a type its parent already has and
// shadow it there.
bool Container::CanBind(TypeKey key) const {
    if (state_ != State::Installing) {
        log::Error("Container", "Bind", "{}: {} is bound after Start(); ignored", name_, key.Name());
        return false;
    }
    if (lookup_.contains(key)) {
        log::Error("Container", "Bind", "{}: {} is already bound; the second binding is ignored", name_,
                   key.Name());
        return false;
    }
    return true;
}

// The returned index stays valid until teardown, because bindings are only appended before then.
// On `kRejected` nothing is stored and the reference held by `owner` is released on return.
std::size_t Container::AddBinding(TypeKey key, void* object, std::shared_ptr<void> owner, Hooks hooks,
                                  std::function<bool()> alive) {
    if (!CanBind(key)) return kRejected;
    const std::size_t index = bindings_.size();
    bindings_.push_back(Binding{key, object, std::move(owner), hooks, std::move(alive)});
    lookup_.emplace(key, Alias{object, index, {}});
    return index;
}

// Stores no object and no hooks, so start-up and teardown pass over it; `current` is called anew
// on every lookup.
void Container::AddLiveBinding(TypeKey key, std::function<void*()> current) {
    if (!CanBind(key)) return;
    const std::size_t index = bindings_.size();
    bindings_.push_back(Binding{key, nullptr, nullptr, Hooks{}, {}});
    lookup_.emplace(key, Alias{nullptr, index, std::move(current)});
}

// `binding` must be an index of an existing entry, not `kRejected`. The pointer is kept per key
// because a base subobject can sit at a different address than the whole object.
void Container::AddAlias(std::size_t binding, TypeKey key, void* pointer) {
    if (!lookup_.try_emplace(key, Alias{pointer, binding, {}}).second) {
        log::Error("Container", "Bind", "{}: {} is already bound; {} is not bound as it too", name_,
                   key.Name(), bindings_[binding].key.Name());
    }
}

void Container::Enqueue(void* object, InjectFn inject) {
    switch (state_) {
        case State::Installing:
        case State::Starting:
            pending_.push_back(PendingInjection{object, inject});
            return;
        case State::Injected:
        case State::Started:
            inject(object, *this);
            return;
        case State::TornDown:
            log::Error("Container", "QueueForInject", "{}: queued after teardown; not injected", name_);
            return;
    }
}

// The nearest container that has the key decides: a live binding that yields null ends the search,
// even if a parent could supply the type.
void* Container::Find(TypeKey key) const {
    for (const Container* container = this; container != nullptr; container = container->parent_) {
        const auto found = container->lookup_.find(key);
        if (found != container->lookup_.end())
            return found->second.live ? found->second.live() : found->second.pointer;
    }
    return nullptr;
}

void Container::LogNullBinding(TypeKey key) const {
    log::Error("Container", "BindShared", "{}: null {} is not bound", name_, key.Name());
}

// Walks the chain again because a null from `Find` does not tell an unbound type from a live
// binding that is empty at the moment.
void Container::AbortUnresolved(TypeKey key) const {
    bool bound = false;
    for (const Container* container = this; container != nullptr && !bound; container = container->parent_)
        bound = container->lookup_.contains(key);
    if (bound)
        log::Error("Container", "Resolve", "{}: {} is bound, but none is live now", name_, key.Name());
    else
        log::Error("Container", "Resolve", "{}: {} is not bound here or in a parent", name_, key.Name());
    std::abort();
}

void Container::Start() {
    InjectPending();
    RunStartupHooks();
}

void Container::InjectPending() {
    if (state_ != State::Installing) {
        log::Warning("Container", "Start", "{} is already started; ignored", name_);
        return;
    }
    state_ = State::Starting;
    // Lets `Teardown` run the dispose hooks; a container that never got here just releases its
    // objects.
    started_ = true;
    // By index: an injection method may queue further objects, which then run in this pass too.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Copied, since the injection may grow `pending_` and move its elements. With two entries,
        // if the first queues another, the size becomes 3 and the loop goes on to index 2.
        const PendingInjection next = pending_[i];
        next.inject(next.object, *this);
    }
    pending_.clear();
    state_ = State::Injected;
}

void Container::RunStartupHooks() {
    if (state_ == State::Installing) InjectPending();
    if (state_ != State::Injected) {
        log::Warning("Container", "Start", "{} has run its start-up hooks; ignored", name_);
        return;
    }
    // While this state holds, new bindings are refused, so the loop's iterators stay valid, and a
    // teardown from inside a hook aborts.
    state_ = State::Starting;
    for (const Binding& binding : bindings_) {
        if (binding.hooks.initialize != nullptr && !binding.Gone()) binding.hooks.initialize(binding.object);
    }
    state_ = State::Started;
}

void Container::Teardown() {
    if (state_ == State::TornDown) return;
    if (state_ == State::Starting) {
        log::Error("Container", "Teardown", "{} is torn down from inside Start()", name_);
        std::abort();
    }
    // Set before the hooks run, so a nested call returns at once. `lookup_` is still filled at
    // this point, so a dispose hook can look up other objects.
    state_ = State::TornDown;
    if (started_) {
        for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
            if (it->hooks.dispose != nullptr && !it->Gone()) it->hooks.dispose(it->object);
        }
        // A second full pass rather than one combined loop: with A and B bound, the order is B and
        // A `Dispose()`, then B and A `LateDispose()`.
        for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
            if (it->hooks.lateDispose != nullptr && !it->Gone()) it->hooks.lateDispose(it->object);
        }
    }
    pending_.clear();
    // Emptied before the objects are destroyed, so a lookup from a destructor finds nothing here
    // and falls through to the parent.
    lookup_.clear();
    // Owned objects go in reverse binding order, like the hooks.
    while (!bindings_.empty()) bindings_.pop_back();
}

}  // namespace engine::di
