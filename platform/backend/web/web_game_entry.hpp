#pragma once

namespace platform::web {

// What the program tells the web backend about the game before the page starts it.
struct GameEntry {
    void (*registerComponents)() = nullptr;  // every component type scenes may name
    const char* firstScene = "";             // opened when the page address names no scene
    // Given the page address's query ("?ads=fast&account=minor") after the preference store
    // is installed and before the first scene loads: settings of the demo services.
    void (*configureServices)(const char* query) = nullptr;
};

// Called once by the program's main(), which runs before the page calls web_start.
void SetGameEntry(GameEntry entry);

}  // namespace platform::web
