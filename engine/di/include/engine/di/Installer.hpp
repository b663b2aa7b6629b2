#pragma once
/// A unit of composition: makes a group of bindings on the container of the context it belongs to.

namespace engine::di {

class Container;

class Installer {
  public:
    virtual ~Installer() = default;
    /// Makes this installer's bindings. Resolving here sees only what is bound so far (earlier installers,
    /// earlier bindings of this one, and the parent context's); nothing is injected yet.
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::di
