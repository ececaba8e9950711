#pragma once
// Counts every heap allocation of the benchmark program: include it in one source of the program only, as
// it replaces the global operator new.
#include <atomic>
#include <cstdlib>
#include <new>

namespace allocation_count {

inline std::atomic<std::size_t> allocations{0};

// Allocations made so far.
inline std::size_t Now() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace allocation_count

void* operator new(std::size_t size) {
    allocation_count::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
