#pragma once

// The calls C++ makes into the page. They are implemented in web_bridge.js (linked with
// --js-library), which forwards each to the page's shell object (shell/main.js). Pointers are
// into wasm memory and are read before the call returns; strings are UTF-8.
//
// The other direction, the page calling C++, is the web_* functions exported by web_main.cpp.

extern "C" {

// The frame's draw list: `count` records of DrawListEncoder::FloatsPerCommand floats and the
// string table they point into; the clear colour as 0..1 channels.
void web_present(const float* records, int count, const char* strings, int stringBytes,
                 float clearR, float clearG, float clearB, float clearA);

// Where the reference area sits on the canvas: device pixels per reference unit, and the
// position of the reference origin in device pixels (x from the left, y from the bottom).
// Sent whenever the camera's fit changes; the page redraws the last draw list with it.
void web_viewport(float scale, float originX, float originY, float width, float height);

void web_log(int level, const char* text, int length);

// Opens `url` in a new tab that cannot reach back into the game page (noopener).
void web_open_url(const char* url, int length);

// Writes one entry of the preference store into localStorage (`value` null: removes it;
// `key` null: removes all the game's entries). Lengths are in bytes. When localStorage
// fails, the page logs one warning and ignores later writes; the C++ store keeps the values
// for the session.
void web_storage_write(const char* key, int keyLength, const char* value, int valueLength);

// Lifts the fingers the page keeps down for the player (the desktop's pinned fingers), each
// with an up event; called after a frame in which the game asked for it.
void web_lift_pins();

// Asks the browser to keep the game's storage when it clears space (once a page; the page
// logs the answer once).
void web_storage_keep();

}  // extern "C"
