#pragma once

#include <cstddef>

// Bytes the program has allocated and not freed yet: the sanitizer's count under
// AddressSanitizer (which replaces malloc), the C library's otherwise.
std::size_t HeapBytesInUse();
