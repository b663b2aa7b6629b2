#pragma once
/// Composes a scene: made first when a scene is built, it runs the scene's installers, injects every
/// registered component of the scene (inactive ones included) before any of them is created, and
/// calls the container's start-up hooks before the scene's first frame (after the scene-loaded
/// notification). Its container falls back to the app-wide one and is torn down with the scene,
/// as the scene starts to go and before any of the objects it bound are destroyed.

#include "engine/composition/SceneInstaller.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "engine/di/Container.hpp"

#include <memory>
#include <vector>

namespace engine {

class TypeRegistry;

class SceneComposition : public Component {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(Field("_installers", &SceneComposition::_installers));
    }

    /// The installers to run, in order; when empty, every SceneInstaller of the scene in creation order.
    std::vector<Handle<SceneInstaller>> _installers;

    /// Set before the scene is built when the composition is made in code rather than from a template.
    void SetRegistry(const TypeRegistry& registry) { registry_ = &registry; }
    di::Container* GetContainer() const { return container_.get(); }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    const TypeRegistry* registry_ = nullptr;
    std::unique_ptr<di::Container> container_;
};

}  // namespace engine
