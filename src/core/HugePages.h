// Memory for large buffers that are filled once: asked for in 2 MiB pages,
// so that filling takes one page fault per 2 MiB instead of per 4 KiB (on a
// virtual machine the faults cost more than writing the bytes).
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace nilara {

// `bytes` of memory, to be given back with std::free; huge pages are only
// asked for (the kernel may still give small ones). Throws std::bad_alloc.
void* AllocateLarge(size_t bytes);
void FreeLarge(void* memory);

// A standard allocator over AllocateLarge, for vectors and strings that grow
// to millions of entries.
template <class T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <class U>
    LargeAllocator(const LargeAllocator<U>&) {}
    T* allocate(size_t n) {
        if (n > size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLarge(n * sizeof(T)));
    }
    void deallocate(T* memory, size_t) { FreeLarge(memory); }
    template <class U>
    bool operator==(const LargeAllocator<U>&) const {
        return true;
    }
};

template <class T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace nilara
