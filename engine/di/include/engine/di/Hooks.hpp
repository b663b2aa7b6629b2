#pragma once
/// Lifecycle hooks the container calls on bound objects that implement them. Which hooks an object gets
/// is decided at bind time from its concrete type, so only implementers pay for them.

namespace engine::di {

/// Start-up hook: `Initialize()` runs once, after every object of the container has been injected,
/// in binding order.
///
/// Not to be confused with the `InjectSelf` marker, which runs a parameterless `Initialize()` during
/// injection; a class uses one or the other. A class that implements this and also has injection
/// overloads `Initialize(X&)` declares both in the same class; a derived class that adds overloads of
/// its own brings the base's in with `using Base::Initialize;`.
class IInitializable {
  public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Teardown hook: `Dispose()` runs when the container ends, before any `LateDispose()`.
class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Late teardown hook: `LateDispose()` runs after every bound object's `Dispose()`.
class ILateDisposable {
  public:
    virtual ~ILateDisposable() = default;
    virtual void LateDispose() = 0;
};

}  // namespace engine::di
