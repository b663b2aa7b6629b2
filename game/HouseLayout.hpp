#pragma once
// A compact description of a house's fixed geometry that expands into objects when the level is
// built: a floor and straight wall segments, each a box collider on the house layers. Furniture,
// valuables and residents are ordinary template nodes (usually nested prefabs) beside it.
//
//     { "type": "HouseLayout", "fields": {
//         "_floorSize": [12, 8],
//         "_walls": [[-6, -4, 6, -4], [6, -4, 6, 4], [-6, 4, 6, 4]] } }
//
// Each wall is [x1, z1, x2, z2] in the house's local units; walls meet cleanly at shared corners.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace Corvane::Pilfero::Game {

class HouseLayout : public engine::Component {
  public:
    glm::vec2 _floorSize{10.0f, 10.0f};  ///< [units] width along X, depth along Z, centred on the object
    float _wallHeight = 2.5f;            ///< [units]
    float _wallThickness = 0.25f;        ///< [units]
    std::vector<glm::vec4> _walls;       ///< segments x1, z1, x2, z2 [units]
    static constexpr auto Fields() {
        using engine::Field;
        using H = HouseLayout;
        return std::make_tuple(Field("_floorSize", &H::_floorSize), Field("_wallHeight", &H::_wallHeight),
                               Field("_wallThickness", &H::_wallThickness), Field("_walls", &H::_walls));
    }

    /// Objects the layout made (the floor first, then one per wall).
    const std::vector<engine::Handle<engine::GameObject>>& Built() const { return built_; }

  protected:
    void OnCreate() override;

  private:
    std::vector<engine::Handle<engine::GameObject>> built_;
};

}  // namespace Corvane::Pilfero::Game
