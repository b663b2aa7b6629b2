/*
 * Keeps an object's own state and tells the world when its activation, layer or components change;
 * setting a value it already has does nothing.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

namespace engine {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : world_(&world), scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->UpdateActivation(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::Error("GameObject", "SetLayer", "{}: layer {} is outside 0..31; kept {}", name_, layer, layer_);
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    ++world_->layerChanges_;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // ref outlives the move below, since moving a unique_ptr leaves the component in place.
    // Register comes last, once the component is owned and knows its object.
    Component& ref = *component;
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    if (ref.TakesTriggerCalls()) ++triggerListeners_;
    world_->Register(ref);
    return ref;
}

}  // namespace engine
