#pragma once
// The swipe area over the game view: turns a drag into the burglar's walking direction.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

#include <glm/vec2.hpp>

namespace Corvane::Pilfero::Game {

class UIGameSwipeControls : public engine::Component {
  public:
    /// A drag began at this position [viewport units].
    engine::Event<glm::vec2> onBeginDrag;
};

}  // namespace Corvane::Pilfero::Game
