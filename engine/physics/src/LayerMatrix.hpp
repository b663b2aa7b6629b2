#pragma once
// Which of the 32 layers touch each other: a symmetric 32 x 32 matrix stored as one mask per layer.

#include <array>
#include <cstdint>

namespace engine::detail {

class LayerMatrix {
  public:
    LayerMatrix() { masks_.fill(0xFFFFFFFFu); }

    static bool IsValid(int layer) { return layer >= 0 && layer < 32; }

    bool Collide(int a, int b) const {
        return IsValid(a) && IsValid(b) && (masks_[static_cast<std::size_t>(a)] >> b & 1u) != 0;
    }
    std::uint32_t Mask(int layer) const {
        return IsValid(layer) ? masks_[static_cast<std::size_t>(layer)] : 0u;
    }

    void Set(int a, int b, bool collide) {
        auto set = [collide](std::uint32_t& mask, int bit) {
            mask = collide ? (mask | (1u << bit)) : (mask & ~(1u << bit));
        };
        set(masks_[static_cast<std::size_t>(a)], b);
        set(masks_[static_cast<std::size_t>(b)], a);
    }

  private:
    std::array<std::uint32_t, 32> masks_{};
};

}  // namespace engine::detail
