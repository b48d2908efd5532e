#pragma once

// Sound and vibration in the browser, behind WebAudioDevice and WebHapticsDevice. The page
// (shell/audio.js, shell/haptics.js) implements them. A clip is named by its path under assets/
// without the extension ("Sounds/click" is assets/Sounds/click.mp3); it loads on first use (or
// web_audio_preload), its length goes back to C++ (web_audio_clip_length in web_main.cpp) once
// decoded, and a voice asked to play before its clip has loaded starts when it arrives. Until
// the player's first touch the browser keeps audio locked; sounds asked for before that are
// dropped, music (a looping voice) starts on the unlock.

extern "C" {

void web_audio_preload(const char* clip);
// Starts `clip` on `player` (the engine's voice number), replacing what it played.
// With `loop` the section [loopStart, loopEnd) seconds repeats after the first pass through
// it; loopEnd <= loopStart loops the whole clip. `volume` is 0..1.
void web_audio_play(int player, const char* clip, int loop, float volume, float loopStart,
                    float loopEnd);
void web_audio_pause(int player);
void web_audio_resume(int player);
void web_audio_stop(int player);
void web_audio_set_volume(int player, float volume);
// A fire-and-forget sound; overlapping calls play at the same time.
void web_audio_one_shot(const char* clip, float volume);

// Plays a vibration preset by its HapticPresetName (Selection, Success, Warning, Failure,
// Light, Medium, Heavy, Rigid, Soft; case ignored). Returns 1 when the browser vibrated, 0 where it
// has no vibration or blocks it (before the first touch).
int web_haptic(const char* preset);

}  // extern "C"
