/*
 * Holds five materials, each made from a name, a base colour and a shadow colour. An accessor
 * builds its material on the first call and hands out the same instance afterwards, so a colour
 * changed through one holder is seen by the others.
 */
#include "game/LevelMaterials.hpp"

namespace Corvane::Pilfero::Game {

namespace {
std::shared_ptr<engine::render::Material> Make(const char* name, engine::Color main, engine::Color shadow) {
    auto material = std::make_shared<engine::render::Material>(name);
    material->SetColor(engine::render::Material::BaseColorId(), main);
    material->SetColor(engine::render::Material::ShadowColorId(), shadow);
    return material;
}
}  // namespace

// The static local is initialised once, even when first calls run at the same time.
const std::shared_ptr<engine::render::Material>& LevelMaterials::Main() {
    static const auto m = Make("Main", {0.91f, 0.77f, 0.42f, 1}, {0.69f, 0.54f, 0.23f, 1});
    return m;
}
const std::shared_ptr<engine::render::Material>& LevelMaterials::House() {
    static const auto m = Make("House", {0.95f, 0.91f, 0.84f, 1}, {0.70f, 0.66f, 0.72f, 1});
    return m;
}
const std::shared_ptr<engine::render::Material>& LevelMaterials::HouseGround() {
    static const auto m = Make("HouseGround", {0.86f, 0.69f, 0.50f, 1}, {0.62f, 0.48f, 0.34f, 1});
    return m;
}
const std::shared_ptr<engine::render::Material>& LevelMaterials::Outside() {
    static const auto m = Make("Outside", {0.37f, 0.49f, 0.42f, 1}, {0.24f, 0.34f, 0.28f, 1});
    return m;
}
const std::shared_ptr<engine::render::Material>& LevelMaterials::OutsideGround() {
    static const auto m = Make("OutsideGround", {0.42f, 0.56f, 0.35f, 1}, {0.29f, 0.40f, 0.24f, 1});
    return m;
}

std::shared_ptr<engine::render::Material> LevelMaterials::Find(std::string_view name) {
    // Taking the addresses calls all five accessors, so the first search builds whatever is not
    // yet made. The match is exact, case included: "house" gives nullptr.
    for (const auto* material : {&Main(), &House(), &HouseGround(), &Outside(), &OutsideGround()})
        if ((*material)->Name() == name) return *material;
    return nullptr;
}

}  // namespace Corvane::Pilfero::Game
