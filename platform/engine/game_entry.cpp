/*
 * Keeps the one GameEntry of the process in a function-local static, built on first use by either
 * accessor.
 */
#include "platform/engine/game_entry.hpp"

namespace platform {

namespace {

GameEntry& StoredEntry() {
    static GameEntry entry;
    return entry;
}

}  // namespace

void SetGameEntry(GameEntry entry) {
    StoredEntry() = entry;
}

const GameEntry& CurrentGameEntry() {
    return StoredEntry();
}

}  // namespace platform
