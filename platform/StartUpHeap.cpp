#include "platform/StartUpHeap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TARSELINK_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARSELINK_OWN_ALLOCATOR 1
#endif
#endif

namespace platform {

bool StartUpHeap::reserve()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE) && !defined(TARSELINK_OWN_ALLOCATOR)
    static bool reserved = false;
    if (reserved)
        return false;
    reserved = true;
    // Enough for the widgets and the picture of a large first window.
    constexpr std::uintptr_t Stretch = 6 << 20;
    // The huge page of x86-64 (and of ARM with 4 KB pages); where it is larger, the stretch
    // gets none and stays as it was.
    constexpr std::uintptr_t HugePage = 2 << 20;
    // The largest block that comes from the heap, not from a mapping of its own.
    constexpr int LargestHeapBlock = 8 << 20;
    ::mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    ::mallopt(M_TRIM_THRESHOLD, 2 * LargestHeapBlock);
    auto *block = static_cast<char *>(std::malloc(Stretch));
    if (!block)
        return false;
    // The huge page the block starts in has small pages in use already (the heap below the
    // block, the block's header): the stretch that asks for huge pages starts at the next one.
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (std::uintptr_t(block) + page + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (std::uintptr_t(block) + Stretch) & ~(HugePage - 1);
    if (end <= first || ::madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE) != 0) {
        std::free(block);
        return false;
    }
    // The block shrinks in place to what lies below the stretch, held and never touched, so it
    // takes no memory; the rest joins the heap's free top, which the heap keeps (it is below
    // the trim threshold), and every later block comes from the stretch.
    static void *const below = std::realloc(block, first - std::uintptr_t(block));
    (void)below;
    return true;
#else
    return false;
#endif
}

} // namespace platform
