/*
 * Places traps where the player points and takes them back when they are spent. CreateTrapItem
 * checks the spot, draws a trap from the pool of its kind, resets it and subscribes to its
 * onInvoke; that event later leads through OnTrapItemInvoke to DisableTrapItem and back into the
 * pool. Pools are made on first use by PoolFor and keyed by item id, so the id in the config and
 * the id on the trap have to agree.
 */
#include "game/traps/LevelTrapItemsController.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "tools/VibrationController.hpp"

#include <span>

namespace Corvane::Pilfero::Game {

void LevelTrapItemsController::Restart(bool full) {
    // A partial restart leaves the placed traps alone.
    if (!full) return;
    for (auto& [id, pool] : _trapItemsPoolManagers) pool->ClearUsedItems(true, false);
}

std::optional<glm::vec3> LevelTrapItemsController::CheckRaycast(const engine::render::Ray& ray,
                                                                float trapRadius, float playerRadius) {
    auto* physics = GetWorld().GetSystem<engine::PhysicsWorld>();
    if (physics == nullptr) return std::nullopt;
    const std::span<engine::RaycastHit> hits(_raycastHits);
    // Any obstacle along the ray within `_raycastDistance` rejects the spot before the ground is
    // looked at.
    if (physics->RaycastAll(ray.origin, ray.direction, _raycastDistance, hits, _obstacleLayerMask) > 0)
        return std::nullopt;
    if (physics->RaycastAll(ray.origin, ray.direction, _raycastDistance, hits, _groundLayerMask) == 0)
        return std::nullopt;
    // Both rays write into `_raycastHits`, so the point is read after the ground ray, whose
    // non-zero count guarantees a first entry.
    const glm::vec3 point = _raycastHits[0].point;
    const std::span<engine::Collider*> colliders(_raycastColliders);
    // The two spheres share a centre but ask opposite questions. With a trap radius of 0.5 and a
    // player radius of 3, an obstacle reaching within 0.5 of the point refuses it, and so does
    // having no player collider within 3.
    if (physics->OverlapSphere(point, trapRadius, colliders, _obstacleLayerMask) > 0) return std::nullopt;
    if (physics->OverlapSphere(point, playerRadius, colliders, _playerLayerMask) == 0) return std::nullopt;
    return point;
}

BaseTrapInteractiveItem* LevelTrapItemsController::CreateTrapItem(
    const Project::Configs::TrapConfig& trapConfig, const engine::render::Ray& ray, float playerRadius) {
    engine::log::Info("LevelTrapItemsController", "CreateTrapItem", "GetItemId = {}",
                      engine::EnumName(trapConfig.GetItemId()));
    // Checking the spot first means a refused placement neither loads a template nor takes a trap
    // from a pool.
    const std::optional<glm::vec3> point = CheckRaycast(ray, trapConfig.GetPlaceRadius(), playerRadius);
    if (!point) return nullptr;
    TrapPool* pool = PoolFor(trapConfig);
    BaseTrapInteractiveItem* trap = pool != nullptr ? pool->GetItem(true) : nullptr;
    if (trap == nullptr) return nullptr;
    trap->Initialize();
    trap->Restart(true);
    trap->onInvoke.Add<&LevelTrapItemsController::OnTrapItemInvoke>(this);
    trap->GetItemTransform().SetPosition(*point);
    // Activation comes last, once the trap has been reset and stands at its new point.
    trap->SetActive(true);
    return trap;
}

void LevelTrapItemsController::DisableTrapItem(EInteractiveItemId itemId, BaseTrapInteractiveItem* item) {
    auto it = _trapItemsPoolManagers.find(itemId);
    if (it != _trapItemsPoolManagers.end()) it->second->EnqueueItem(item, true, false);
}

// Lookup only: unlike PoolFor, this returns nullptr for a kind not placed yet and makes no pool.
const LevelTrapItemsController::TrapPool* LevelTrapItemsController::GetPool(EInteractiveItemId itemId) const {
    auto it = _trapItemsPoolManagers.find(itemId);
    return it != _trapItemsPoolManagers.end() ? it->second.get() : nullptr;
}

LevelTrapItemsController::TrapPool* LevelTrapItemsController::PoolFor(
    const Project::Configs::TrapConfig& trapConfig) {
    if (auto it = _trapItemsPoolManagers.find(trapConfig.GetItemId()); it != _trapItemsPoolManagers.end())
        return it->second.get();
    auto* assets = GetWorld().GetSystem<engine::AssetDatabase>();
    engine::ContentErrors errors;
    auto tpl = assets != nullptr
                   ? assets->Load<engine::ObjectTemplate>(trapConfig.GetResourcesPath(), &errors)
                   : nullptr;
    // A missing asset database ends here too, as a null template. Nothing is stored on failure, so
    // the next placement of this kind tries again.
    if (!tpl) {
        engine::log::Error("LevelTrapItemsController", "CreateTrapItem",
                           "{}: the template {} cannot be used: {}", engine::EnumName(trapConfig.GetItemId()),
                           trapConfig.GetResourcesPath(), errors.Summary());
        return nullptr;
    }
    // The kind's template copy waits under an inactive holder, so it is never created itself and
    // the pool clones it fresh.
    if (!templatesRoot_) {
        engine::GameObject& holder = GetWorld().CreateGameObject("TrapTemplates", &GetTransform());
        holder.SetActive(false);
        templatesRoot_ = &holder.GetTransform();
    }
    engine::GameObject* copy = tpl->Instantiate(GetWorld(), templatesRoot_.Get());
    auto* base = copy != nullptr ? copy->GetComponentInChildren<BaseTrapInteractiveItem>(true) : nullptr;
    // The ids must match because the pool is stored under the config's id, while OnTrapItemInvoke
    // returns a trap by its own id; a mismatch would miss the pool it came from.
    if (base == nullptr || base->GetItemId() != trapConfig.GetItemId()) {
        engine::log::Error("LevelTrapItemsController", "CreateTrapItem",
                           "{}: the template {} holds no trap of that kind",
                           engine::EnumName(trapConfig.GetItemId()), trapConfig.GetResourcesPath());
        // Without this, each failed attempt would leave another copy under the holder.
        if (copy != nullptr) GetWorld().Destroy(*copy);
        return nullptr;
    }
    engine::Transform* root = _rootItems ? _rootItems.Get() : &GetTransform();
    auto pool = std::make_unique<TrapPool>(base, root);
    // Taken before the move empties `pool`. The address stays valid as the map grows, since the
    // map owns the pool through a unique_ptr.
    TrapPool* raw = pool.get();
    _trapItemsPoolManagers.emplace(trapConfig.GetItemId(), std::move(pool));
    return raw;
}

void LevelTrapItemsController::OnTrapItemInvoke(BaseInteractiveItem* item, bool full) {
    auto* trap = dynamic_cast<BaseTrapInteractiveItem*>(item);
    if (trap == nullptr) return;
    // False means the effect has landed: a haptic tick only, with the trap left in place. True
    // means it is finished and goes back to its pool.
    if (!full) {
        Tools::VibrationController::Instance()->Play(Tools::EVibrationType::SoftImpact);
        return;
    }
    DisableTrapItem(trap->GetItemId(), trap);
}

}  // namespace Corvane::Pilfero::Game
