#include "core/HugePages.h"

#include <sys/mman.h>

#include <cstdlib>

namespace nilara {

void* AllocateLarge(size_t bytes) {
    constexpr size_t kHugePage = size_t(2) << 20;
    void* memory = nullptr;
    if (bytes >= 2 * kHugePage) {
        if (posix_memalign(&memory, kHugePage, bytes) != 0) memory = nullptr;
        if (memory) madvise(memory, bytes - bytes % kHugePage, MADV_HUGEPAGE);
    } else {
        memory = std::malloc(bytes ? bytes : 1);
    }
    if (!memory) throw std::bad_alloc();
    return memory;
}

void FreeLarge(void* memory) {
    std::free(memory);
}

}  // namespace nilara
