#pragma once

#include <gtest/gtest.h>

// Death tests run the dying statement in a fresh run of the test program ("threadsafe"): the
// program has threads of its own (the demo ad network starts on one) and runs under
// AddressSanitizer, where a plain fork of a threaded process is not safe. Call first in each
// death test.
inline void UseThreadsafeDeathTests() {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}
