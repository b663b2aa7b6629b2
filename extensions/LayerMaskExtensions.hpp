#pragma once
/// Reading a layer number out of an authored layer mask (bit n set = layer n).

#include <bit>
#include <cstdint>

namespace Corvane::Extensions {

/// The lowest layer whose bit is set, bit 0 included: a mask holding only layer 0 yields 0. An
/// empty mask also yields 0, so the result is always a valid layer (0..31).
constexpr int FirstSetLayer(std::uint32_t mask) {
    return mask == 0 ? 0 : std::countr_zero(mask);
}

}  // namespace Corvane::Extensions
