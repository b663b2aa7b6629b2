/*
 * Tweens a colour property of a shared material. The overloads without a tween system take the
 * current world's and forward to those that have one; the overload without a start colour reads it
 * from the material. All paths end in the overload that writes the start colour and builds the
 * tween.
 */
#include "extensions/MaterialTweenExtensions.hpp"

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Material.hpp"
#include "engine/tween/TweenSystem.hpp"

namespace Corvane::Extensions {

using engine::render::Material;
using engine::tween::TweenHandle;
using engine::tween::TweenSystem;

namespace {

bool CheckMaterial(const std::shared_ptr<Material>& material) {
    if (material) return true;
    engine::log::Warning("MaterialTweenExtensions", "TweenColor", "material is missing; no tween started");
    return false;
}

// Returns null after logging when the thread has no world; callers turn that into an empty handle.
TweenSystem* CurrentTweens() {
    engine::World* world = engine::World::Current();
    if (world == nullptr) {
        engine::log::Error("MaterialTweenExtensions", "TweenColor", "no live world; no tween started");
        return nullptr;
    }
    return &TweenSystem::Of(*world);
}

}  // namespace

TweenHandle TweenColor(TweenSystem& tweens, const std::shared_ptr<Material>& material, int propertyId,
                       const engine::Color& endValue, float duration) {
    // Must come before the GetColor call below, which dereferences the material.
    if (!CheckMaterial(material)) return {};
    return TweenColor(tweens, material, propertyId, material->GetColor(propertyId), endValue, duration);
}

TweenHandle TweenColor(TweenSystem& tweens, const std::shared_ptr<Material>& material, int propertyId,
                       const engine::Color& currentValue, const engine::Color& endValue, float duration) {
    if (!CheckMaterial(material)) return {};
    // Shows the start colour at once instead of waiting for the tween's first update.
    material->SetColor(propertyId, currentValue);
    // The running colour is shared by getter and setter, so the tween can read its value back
    // without asking the material, even after that is gone.
    auto color = std::make_shared<engine::Color>(currentValue);
    // Capturing the shared pointer itself would keep the material alive for as long as the tween
    // holds its setter.
    std::weak_ptr<Material> weak = material;
    return tweens
        .To([color] { return *color; },
            [color, weak, propertyId](engine::Color c) {
                *color = c;
                if (auto m = weak.lock()) m->SetColor(propertyId, c);
            },
            endValue, duration)
        .SetTarget(material.get());
}

TweenHandle TweenColor(const std::shared_ptr<Material>& material, int propertyId,
                       const engine::Color& endValue, float duration) {
    // The world is looked up before the material is checked, so if both are missing only the world
    // error is logged.
    TweenSystem* tweens = CurrentTweens();
    return tweens != nullptr ? TweenColor(*tweens, material, propertyId, endValue, duration) : TweenHandle{};
}

TweenHandle TweenColor(const std::shared_ptr<Material>& material, int propertyId,
                       const engine::Color& currentValue, const engine::Color& endValue, float duration) {
    TweenSystem* tweens = CurrentTweens();
    return tweens != nullptr ? TweenColor(*tweens, material, propertyId, currentValue, endValue, duration)
                             : TweenHandle{};
}

}  // namespace Corvane::Extensions
