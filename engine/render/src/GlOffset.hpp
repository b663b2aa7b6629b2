#pragma once
// GL takes byte offsets into bound buffers as pointers.

#include <cstddef>
#include <cstdint>

namespace engine::render {

inline const void* GlOffset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the pointer is only ever an offset for GL
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace engine::render
