#pragma once
// The traps placed in a stage: checks where the player may drop one, creates it there from its
// kind's object pool, and takes every trap back when the stage restarts. A trap whose take
// animation has finished goes back to its pool at once.
//
// A drop point is accepted when the ray from the camera meets no obstacle within
// `_raycastDistance`, meets the ground, the ground point has no obstacle within the trap's place
// radius, and the burglar is within his reach (`playerRadius`) of it.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/QueryTypes.hpp"
#include "engine/render/CameraMath.hpp"
#include "game/traps/BaseTrapInteractiveItem.hpp"
#include "project/configs/EInteractiveItemId.hpp"
#include "project/configs/TrapConfig.hpp"
#include "project/game/GameLayers.hpp"
#include "project/game/ILevelItemComponent.hpp"
#include "tools/SimplePoolManager.hpp"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Corvane::Pilfero::Game {

class LevelTrapItemsController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    static constexpr std::size_t kBufferSize = 16;
    using TrapPool = Tools::SimplePoolManager<BaseTrapInteractiveItem>;

    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Transform> _rootItems;  ///< parent of the placed traps (own transform when unset)
    float _raycastDistance = 100.0f;               ///< [world units] length of the placement rays
    std::uint32_t _groundLayerMask = Project::GameLayers::Bit(Project::GameLayers::Ground);
    std::uint32_t _obstacleLayerMask = Project::GameLayers::Bit(Project::GameLayers::Walls);
    std::uint32_t _playerLayerMask = Project::GameLayers::Bit(Project::GameLayers::Player);

    static constexpr auto Fields() {
        using engine::Field;
        using C = LevelTrapItemsController;
        return std::make_tuple(Field("_transform", &C::_transform), Field("_rootItems", &C::_rootItems),
                               Field("_raycastDistance", &C::_raycastDistance),
                               Field("_groundLayerMask", &C::_groundLayerMask),
                               Field("_obstacleLayerMask", &C::_obstacleLayerMask),
                               Field("_playerLayerMask", &C::_playerLayerMask));
    }

    void Initialize() override {}
    /// With `full` every pool takes back all its traps in use, switching them off.
    void Restart(bool full) override;
    void SetActive(bool) override {}

    /// The placement point for a trap of radius `trapRadius` dropped along `ray`, or none.
    std::optional<glm::vec3> CheckRaycast(const engine::render::Ray& ray, float trapRadius,
                                          float playerRadius);
    /// Places a trap of the config's kind along `ray`; the trap, or nullptr when the point is
    /// refused or the kind's template cannot be loaded.
    BaseTrapInteractiveItem* CreateTrapItem(const Project::Configs::TrapConfig& trapConfig,
                                            const engine::render::Ray& ray, float playerRadius);
    /// Hands the trap back to its kind's pool, switched off.
    void DisableTrapItem(EInteractiveItemId itemId, BaseTrapInteractiveItem* item);

    /// The pool of a kind, or nullptr before the kind was first used.
    const TrapPool* GetPool(EInteractiveItemId itemId) const;

  private:
    TrapPool* PoolFor(const Project::Configs::TrapConfig& trapConfig);
    void OnTrapItemInvoke(BaseInteractiveItem* item, bool full);

    std::array<engine::RaycastHit, kBufferSize> _raycastHits{};
    std::array<engine::Collider*, kBufferSize> _raycastColliders{};
    std::map<EInteractiveItemId, std::unique_ptr<TrapPool>> _trapItemsPoolManagers;
    engine::Handle<engine::Transform> templatesRoot_;  // inactive holder of each kind's template copy
};

}  // namespace Corvane::Pilfero::Game
