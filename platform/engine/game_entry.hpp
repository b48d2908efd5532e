#pragma once

namespace platform {

// What a program tells its backend about the game: set once by the program's main(), before
// the backend starts the game, and read by the backend when it does.
struct GameEntry {
    void (*registerComponents)() = nullptr;  // every component type scenes may name
    const char* firstScene = "";             // opened when the page address names no scene
    // Given the page address's query ("?ads=fast&account=minor") after the preference store
    // is installed and before the first scene loads: settings of the demo services.
    void (*configureServices)(const char* query) = nullptr;
    // Called once, right after the first scene has loaded, when the page address named a scene
    // other than firstScene: starts what the skipped scenes would have started, so that a
    // scene opened directly behaves as it does after the full start.
    void (*openedDirectly)() = nullptr;
};

void SetGameEntry(GameEntry entry);

// What SetGameEntry stored; an entry with no functions and no first scene before it is called.
const GameEntry& CurrentGameEntry();

}  // namespace platform
