#include "HeapCounter.hpp"

#include <atomic>
#include <cerrno>
#include <cstddef>

#ifdef PILFERO_COUNT_HEAP

extern "C" {
// The C library's allocator under its own names (glibc), which the replacements below forward to.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
// Constant-initialised, so it counts from the first allocation the loader's code makes.
constinit std::atomic<std::uint64_t> gAllocations{0};

void Count() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    // Shrinking or growing a block may move it; each call that can hand out memory counts.
    if (size != 0) Count();
    return __libc_realloc(block, size);
}

void free(void* block) noexcept {
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    Count();
    void* block = __libc_memalign(alignment, size);
    if (block == nullptr) return ENOMEM;
    *out = block;
    return 0;
}

}  // extern "C"

namespace Corvane::App {
bool HeapCounting() {
    return true;
}
std::uint64_t HeapAllocations() {
    return gAllocations.load(std::memory_order_relaxed);
}
}  // namespace Corvane::App

#else

namespace Corvane::App {
bool HeapCounting() {
    return false;
}
std::uint64_t HeapAllocations() {
    return 0;
}
}  // namespace Corvane::App

#endif
