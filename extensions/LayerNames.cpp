/*
 * Keeps one table of 32 strings, shared by the whole program, in which a layer's number is its
 * index.
 */
#include "extensions/LayerNames.hpp"

#include "engine/log/Log.hpp"

#include <array>
#include <utility>

namespace Corvane::Extensions {

namespace {

using NameTable = std::array<std::string, LayerNames::kLayerCount>;

NameTable MakeDefaults() {
    NameTable names;
    names[0] = "Default";
    return names;
}

NameTable& Names() {
    // Built on the first call, so layer 0 has its name before any lookup.
    static NameTable names = MakeDefaults();
    return names;
}

}  // namespace

std::optional<int> LayerNames::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return std::nullopt;
    const NameTable& names = Names();
    // When two layers share a name, the lower number wins.
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    return std::nullopt;
}

std::string_view LayerNames::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    // The view points into the table; renaming this layer or calling Reset can invalidate it.
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerNames::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        engine::log::Error("LayerNames", "SetName", "layer {} for '{}' is outside 0..31; ignored", layer,
                           name);
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerNames::Reset() {
    Names() = MakeDefaults();
}

}  // namespace Corvane::Extensions
