// Writes an increasing counter and keys that follow it into a file preference store, until
// it is killed (or its parent goes away). Usage: prefs_writer <file>
#include <unistd.h>

#include <cstdio>

#include "platform/backend/headless/file_preference_store.hpp"
#include "tests/helpers/prefs_writer_state.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_writer <file>\n");
        return 2;
    }
    const pid_t parent = getppid();
    platform::FilePreferenceStore store(argv[1]);
    int n = store.GetInt("Counter");
    // A killed run may have stopped inside iteration n; finish it first, in the same order.
    if (n > 0) {
        for (int key = 0; key < prefs_writer::kKeyCount; ++key) prefs_writer::Write(store, key, n);
    }
    while (getppid() == parent) {
        ++n;
        for (int key = 0; key < prefs_writer::kKeyCount; ++key) prefs_writer::Write(store, key, n);
    }
    return 0;
}
