#pragma once
/// A composition scope: a container plus the installers that fill it. `Run()` runs the installers in the
/// order they were added and then starts the container; `End()` (or destruction) tears it down.
/// `ProjectContext` is the app-wide scope; each `SceneContext` has a parent whose bindings it sees and
/// which must outlive it and be run before it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.hpp"
#include "engine/di/Installer.hpp"

namespace engine::di {

class Context {
  public:
    explicit Context(std::string name, Context* parent = nullptr);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Adds an installer owned elsewhere (e.g. a scene component or an authored asset); it must stay alive
    /// until Run(). Installers added after Run() are logged and ignored.
    void AddInstaller(Installer& installer);
    /// Adds an installer the context owns.
    void AddInstaller(std::unique_ptr<Installer> installer);

    /// Installs every installer in order, then starts the container. Once; a second call is logged and
    /// ignored.
    void Run();
    /// Tears the container down: the objects bound here end, the parent's stay. Once.
    void End();

    Container& GetContainer() { return container_; }
    const Container& GetContainer() const { return container_; }
    bool HasRun() const { return hasRun_; }

  private:
    std::vector<std::unique_ptr<Installer>> ownedInstallers_;
    std::vector<Installer*> installers_;
    bool hasRun_ = false;
    Container container_;  // last, so it tears down while installers (which may hold bound objects) live
};

/// The app-wide scope: services that live for the whole run.
class ProjectContext final : public Context {
  public:
    ProjectContext() : Context("Project") {}
};

/// A scope that lives as long as one scene; resolves what it lacks from `parent`.
class SceneContext final : public Context {
  public:
    SceneContext(std::string sceneName, Context& parent) : Context(std::move(sceneName), &parent) {}
};

}  // namespace engine::di
