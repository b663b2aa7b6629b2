#include "game/PropLook.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/LevelMaterials.hpp"
#include "game/looks/Ground.hpp"
#include "game/looks/Humanoid.hpp"
#include "game/looks/Markers.hpp"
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

// Guides laid over the house, drawn unlit so the themes leave them alone.
std::shared_ptr<engine::render::Mesh> MarkerMesh(const std::string& look) {
    using namespace Looks;
    if (look == "marker_arrow") return BuildMarkerArrow();
    if (look == "exit_arrow") return BuildMarkerArrow(1.2f, {0.3f, 0.95f, 0.45f, 1.0f});
    if (look == "spot_ring") return BuildFloorRing(0.35f, 0.55f, {1.0f, 0.85f, 0.2f, 0.9f});
    if (look == "exit_ring") return BuildFloorRing(0.8f, 1.05f, {0.3f, 0.95f, 0.45f, 0.85f});
    if (look == "sign_enter") return BuildFloorSign("ENTER", 0.7f, {1.0f, 1.0f, 1.0f, 0.85f});
    if (look == "sign_exit") return BuildFloorSign("EXIT", 0.8f, {0.3f, 0.95f, 0.45f, 0.95f});
    return nullptr;
}
}  // namespace

void PropLook::OnCreate() {
    engine::World& world = GetWorld();
    const bool figure = _look == "burglar" || _look == "resident";
    if (figure && _skeleton) {
        DressFigure(*_skeleton);
        return;
    }
    engine::GameObject& holder = world.CreateGameObject("Look", &GetTransform());
    holder.GetTransform().SetLocalScale(glm::vec3(_scale));
    if (figure) {
        DressFigure(Looks::CreateHumanoidSkeleton(world, &holder.GetTransform()));
        return;
    }
    if (_look == "outside_ground") {
        auto& renderer = holder.AddComponent<engine::render::MeshRenderer>();
        renderer.SetMesh(Looks::BuildGroundSlab(400.0f));
        renderer.SetSharedMaterial(LevelMaterials::OutsideGround());
        return;
    }
    if (auto marker = MarkerMesh(_look)) {
        auto& renderer = holder.AddComponent<engine::render::MeshRenderer>();
        renderer.SetMesh(std::move(marker));
        renderer.SetSharedMaterial(Looks::MarkerMaterial());
        return;
    }
    auto mesh = PropMesh(_look);
    if (!mesh) {
        engine::log::Warning("PropLook", "OnCreate", "{}: no look named '{}'", GetGameObject().Name(), _look);
        return;
    }
    auto& renderer = holder.AddComponent<engine::render::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterial(LevelMaterials::Main());
}

void PropLook::DressFigure(engine::Transform& skeleton) const {
    Looks::HumanoidLook figure;
    figure.material = LevelMaterials::Main();
    if (_look == "burglar") {
        figure.shirt = {0.12f, 0.12f, 0.14f, 1.0f};
        figure.trousers = {0.18f, 0.18f, 0.22f, 1.0f};
    }
    Looks::DressHumanoid(skeleton, {}, figure);
}

}  // namespace Corvane::Pilfero::Game
