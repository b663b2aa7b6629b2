#pragma once
/// Moving an object, and optionally its whole hierarchy, to another layer.

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

#include <string_view>

namespace Corvane::Extensions {

/// Looks `layerName` up in LayerNames and sets that layer; an unknown name is logged and changes
/// nothing.
void SetLayer(const engine::Handle<engine::GameObject>& object, std::string_view layerName,
              bool includeChildren);

/// Sets the object's layer [0..31], and with `includeChildren` the layer of every object below it,
/// inactive ones included. Nothing for an empty or destroyed object; an out-of-range layer is
/// logged and changes nothing.
void SetLayer(const engine::Handle<engine::GameObject>& object, int layer, bool includeChildren);

}  // namespace Corvane::Extensions
