#pragma once
// Where a script's tap lands: the UI element named (by object name, by a path of names ending in
// it, or by the text of its label), checked against the UI's own hit testing so that a tap only
// "finds" an element a player's finger would reach.

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace engine {

class World;

struct UiTapTarget {
    bool tappable = false;
    glm::vec2 point{0.0f};  ///< [pixels] the middle of the element, when tappable
    std::string problem;    ///< why not, when not tappable
};

UiTapTarget FindUiTapTarget(const World& world, std::string_view target);

}  // namespace engine
