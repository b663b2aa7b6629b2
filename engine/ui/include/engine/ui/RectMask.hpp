#pragma once
/// Clips the element's children (and its own graphic) to the element's screen bounds; pointers
/// outside the bounds do not hit anything inside. Nested masks clip to their overlap.

#include "engine/ui/UiBehaviour.hpp"

namespace engine::ui {

class RectMask final : public UiBehaviour {};

}  // namespace engine::ui
