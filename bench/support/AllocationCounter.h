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

inline void* CountedAllocate(std::size_t size, std::align_val_t alignment) {
    ++g_allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t wanted = size == 0 ? 1 : size;
    const std::size_t rounded = (wanted + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded)) return p;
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
// The standard library's temporary buffers use the nothrow forms; they must
// come from the same heap as the deletes above.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++BenchSupport::g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++BenchSupport::g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
// Over-aligned types go through these; counted the same way.
void* operator new(std::size_t size, std::align_val_t a) { return BenchSupport::CountedAllocate(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return BenchSupport::CountedAllocate(size, a); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
