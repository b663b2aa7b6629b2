#pragma once
/// Options and results of physics queries (ray casts and overlaps).

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class Collider;

/// Bit i stands for layer i (0..31).
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// The mask bit of one layer; 0 for a layer outside 0..31.
constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u;
}

/// Whether a query reports trigger colliders.
enum class TriggerInteraction { Ignore, Collide };

/// What a query that fills the caller's buffer found. Reads as the number of slots filled.
struct QueryCount {
    int count = 0;                ///< slots filled
    bool bufferTooSmall = false;  ///< there were more results than slots; the ones left out are lost
    operator int() const { return count; }  // NOLINT(google-explicit-constructor): reads as the count
};

/// One ray hit. `collider` is nullptr in an empty slot.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};   ///< where the ray meets the collider's surface, world space
    glm::vec3 normal{0.0f};  ///< unit surface normal at `point`, facing the ray's origin
    float distance = 0.0f;   ///< from the ray's origin to `point` [world units]
};

}  // namespace engine
