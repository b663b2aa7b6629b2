/*
 * Builds the visible part of an object from a name when the object is created. The look goes on a
 * child object, so the scale changes the look and not the owner. Figure names get a skeleton that
 * is then dressed, while other names are turned into a mesh.
 */
#include "game/PropLook.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/LevelMaterials.hpp"
#include "game/looks/Humanoid.hpp"
#include "game/looks/Props.hpp"

namespace Corvane::Pilfero::Game {

namespace {
std::shared_ptr<engine::render::Mesh> PropMesh(const std::string& look) {
    using namespace Looks;
    if (look == "gem") return BuildValuable(ValuableShape::Gem);
    if (look == "box") return BuildValuable(ValuableShape::Box);
    if (look == "bag") return BuildValuable(ValuableShape::Bag);
    if (look == "coin") return BuildCoin();
    if (look == "banana") return BuildTrap(TrapShape::Banana);
    if (look == "catapult") return BuildTrap(TrapShape::Catapult);
    if (look == "toilet") return BuildTrap(TrapShape::Toilet);
    return nullptr;
}
}  // namespace

void PropLook::OnCreate() {
    engine::World& world = GetWorld();
    engine::GameObject& holder = world.CreateGameObject("Look", &GetTransform());
    holder.GetTransform().SetLocalScale(glm::vec3(_scale));
    if (_look == "burglar" || _look == "resident") {
        engine::Transform& hips = Looks::CreateHumanoidSkeleton(world, &holder.GetTransform());
        Looks::HumanoidLook figure;
        figure.material = LevelMaterials::Main();
        // A resident skips this and keeps the default shirt and trousers of HumanoidLook.
        if (_look == "burglar") {
            figure.shirt = {0.12f, 0.12f, 0.14f, 1.0f};
            figure.trousers = {0.18f, 0.18f, 0.22f, 1.0f};
        }
        Looks::DressHumanoid(hips, {}, figure);
        return;
    }
    auto mesh = PropMesh(_look);
    // An unknown name is not fatal: the object lives on with an empty "Look" child and no
    // renderer.
    if (!mesh) {
        engine::log::Warning("PropLook", "OnCreate", "{}: no look named '{}'", GetGameObject().Name(), _look);
        return;
    }
    auto& renderer = holder.AddComponent<engine::render::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    // This is the shared instance and not a copy, so a later colour change on Main shows on the
    // prop too.
    renderer.SetSharedMaterial(LevelMaterials::Main());
}

}  // namespace Corvane::Pilfero::Game
