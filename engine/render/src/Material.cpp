/*
 * Keeps a material's shading settings and a small list of colours looked up by integer property
 * id. Names become ids through one registry shared by the whole process, so two materials asking
 * for the same name use the same id. The setters raise version_, which lets a holder of an older
 * number notice a change.
 */
#include "engine/render/Material.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace engine::render {

namespace {

struct PropertyRegistry {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    int next = 1;
};

// Built on first use, so it is ready even when a static initialiser elsewhere asks for an id.
PropertyRegistry& Registry() {
    static PropertyRegistry registry;
    return registry;
}

}  // namespace

int Material::PropertyId(std::string_view name) {
    PropertyRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    // A known name keeps its id and r.next stays put. With ids 1 and 2 taken, a new name gets 3
    // and the counter moves to 4. Ids follow the order of first requests, so they should not be
    // stored between runs.
    auto [it, inserted] = r.ids.try_emplace(std::string(name), r.next);
    if (inserted) ++r.next;
    return it->second;
}

int Material::BaseColorId() {
    static const int id = PropertyId("_BaseColor");
    return id;
}

int Material::ShadowColorId() {
    static const int id = PropertyId("_SColor");
    return id;
}

Material::Material(std::string name, ShadingModel shading, BlendMode blend)
    : name_(std::move(name)), shading_(shading), blend_(blend) {
    colors_.emplace_back(BaseColorId(), Color{1.0f, 1.0f, 1.0f, 1.0f});
    colors_.emplace_back(ShadowColorId(), Color{0.6f, 0.6f, 0.7f, 1.0f});
}

bool Material::HasColor(int propertyId) const {
    return std::any_of(colors_.begin(), colors_.end(), [&](const auto& p) { return p.first == propertyId; });
}

Color Material::GetColor(int propertyId) const {
    for (const auto& [id, color] : colors_)
        if (id == propertyId) return color;
    log::Warning("Material", "GetColor", "material '{}' has no colour property {}; white", name_, propertyId);
    return Color{};
}

void Material::SetColor(int propertyId, const Color& color) {
    ++version_;
    // A linear search is enough for a few colours; an unknown id is appended below.
    for (auto& [id, value] : colors_)
        if (id == propertyId) {
            value = color;
            return;
        }
    colors_.emplace_back(propertyId, color);
}

void Material::SetShading(ShadingModel shading) {
    shading_ = shading;
    ++version_;
}

void Material::SetBlend(BlendMode blend) {
    blend_ = blend;
    ++version_;
}

void Material::SetDoubleSided(bool doubleSided) {
    doubleSided_ = doubleSided;
    ++version_;
}

void Material::SetShade(float threshold, float softness) {
    shadeThreshold_ = std::clamp(threshold, -1.0f, 1.0f);
    shadeSoftness_ = std::max(0.0f, softness);
    ++version_;
}

}  // namespace engine::render
