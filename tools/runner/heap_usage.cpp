/*
 * Asks whichever allocator is in use for its live byte count, the source being fixed at compile
 * time.
 */
#include "tools/runner/heap_usage.hpp"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define GAME_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef GAME_HEAP_FROM_SANITIZER
// From the sanitizer's runtime (its header comes with clang only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::size_t HeapBytesInUse() {
#ifdef GAME_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    // mallinfo2 counts in size_t, where mallinfo's int fields can wrap.
    return mallinfo2().uordblks;
#endif
}
