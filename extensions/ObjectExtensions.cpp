/*
 * Resolves a layer name to a number, checks the number and the object, then writes the layer to
 * one object or to its whole subtree.
 */
#include "extensions/ObjectExtensions.hpp"

#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "extensions/LayerNames.hpp"

namespace Corvane::Extensions {

namespace {

// Sets the node first, then descends; the layer is not checked again here, so callers must pass
// one in range. Recursion goes as deep as the hierarchy.
void SetLayerRecursive(engine::Transform& node, int layer) {
    node.GetGameObject().SetLayer(layer);
    for (engine::Transform* child : node.Children()) SetLayerRecursive(*child, layer);
}

}  // namespace

void SetLayer(const engine::Handle<engine::GameObject>& object, std::string_view layerName,
              bool includeChildren) {
    // The name is resolved before the object is looked at, so an unknown name is logged even for
    // an empty handle.
    const std::optional<int> layer = LayerNames::NameToLayer(layerName);
    if (!layer) {
        // The handle may be empty here, hence the placeholder name.
        engine::log::Error("ObjectExtensions", "SetLayer", "'{}': unknown layer name '{}'",
                           object ? object->Name() : std::string("(none)"), layerName);
        return;
    }
    SetLayer(object, *layer, includeChildren);
}

void SetLayer(const engine::Handle<engine::GameObject>& object, int layer, bool includeChildren) {
    engine::GameObject* target = object.Get();
    if (target == nullptr) return;
    // Layers -1 and 32 are both refused, leaving the children untouched as well.
    if (layer < 0 || layer >= LayerNames::kLayerCount) {
        engine::log::Error("ObjectExtensions", "SetLayer", "'{}': layer {} is outside 0..31; unchanged",
                           target->Name(), layer);
        return;
    }
    if (includeChildren)
        SetLayerRecursive(target->GetTransform(), layer);
    else
        target->SetLayer(layer);
}

}  // namespace Corvane::Extensions
