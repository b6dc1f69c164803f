#include "support/Allocations.h"

#include <cstddef>

namespace {
thread_local std::int64_t allocations = 0;
}

extern "C" {
#ifdef __SANITIZE_ADDRESS__
// The sanitizer owns the allocator, and calls this for each block.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}
#else
// glibc's own allocator, under the names that it exports for programs that count or wrap allocations.
// NOLINTBEGIN(bugprone-reserved-identifier)
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    ++allocations;
    return __libc_realloc(block, size);
}
#endif
}

std::int64_t Tovrenix::Melodrift::AllocationsSoFar() {
    return allocations;
}
