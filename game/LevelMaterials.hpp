#pragma once
// The shared materials of the level's look: every house piece is drawn with one of them, so a
// colour theme recolours the whole level by setting a handful of material colours.

#include "engine/render/Material.hpp"

#include <memory>
#include <string_view>

namespace Corvane::Pilfero::Game {

class LevelMaterials {
  public:
    static const std::shared_ptr<engine::render::Material>& Main();   ///< characters' accents, valuables
    static const std::shared_ptr<engine::render::Material>& House();  ///< walls and furniture
    static const std::shared_ptr<engine::render::Material>& HouseGround();    ///< floors
    static const std::shared_ptr<engine::render::Material>& Outside();        ///< around the house
    static const std::shared_ptr<engine::render::Material>& OutsideGround();  ///< the ground outside

    /// The material of that name ("Main", "House", "HouseGround", "Outside", "OutsideGround"), or
    /// nullptr.
    static std::shared_ptr<engine::render::Material> Find(std::string_view name);
};

}  // namespace Corvane::Pilfero::Game
