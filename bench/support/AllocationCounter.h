#pragma once

// Counts heap allocations by replacing the global allocator. Include it from
// exactly one file of a benchmark binary (each bench/*.cpp is its own binary).

#include <cstdint>
#include <cstdlib>
#include <new>

namespace BenchSupport {

inline std::int64_t g_allocations = 0;

inline std::int64_t Allocations() { return g_allocations; }

inline void* CountedAllocate(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace BenchSupport

// The replacements pair malloc with free on purpose; GCC cannot see that the
// replaced new is malloc-backed.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) { return BenchSupport::CountedAllocate(size); }
void* operator new[](std::size_t size) { return BenchSupport::CountedAllocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
