#include "CountedHeap.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocations{0};
}

// The replacements below pair malloc with free on purpose; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = std::malloc(size == 0 ? 1 : size);  // NOLINT(cppcoreguidelines-owning-memory)
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}
void operator delete(void* memory) noexcept {
    std::free(memory);  // NOLINT(cppcoreguidelines-owning-memory)
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);  // NOLINT(cppcoreguidelines-owning-memory)
}

namespace engine::test {

std::size_t CountedAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

void CountAllocation() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::test
