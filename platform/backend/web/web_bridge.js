// The C++ -> page calls declared in web_bridge.hpp and web_audio.hpp. Linked into the
// Emscripten output with --js-library; each forwards to the shell object that the page hands
// to the module factory (shell/main.js). Names are quoted so that the Closure Compiler keeps
// them.

mergeInto(LibraryManager.library, {
  web_present: function (records, count, strings, stringBytes, r, g, b, a) {
    Module['shell']['present'](
      HEAPF32.subarray(records >> 2, (records >> 2) + count * 24),
      HEAPU8.subarray(strings, strings + stringBytes), r, g, b, a);
  },
  web_viewport: function (scale, x, y, width, height) {
    Module['shell']['viewport'](scale, x, y, width, height);
  },
  web_log: function (level, text, length) {
    Module['shell']['log'](level, UTF8ToString(text, length));
  },
  web_open_url: function (url, length) {
    Module['shell']['openUrl'](UTF8ToString(url, length));
  },
  web_storage_write: function (key, keyLength, value, valueLength) {
    Module['shell']['storageWrite'](key ? UTF8ToString(key, keyLength) : null,
      value ? UTF8ToString(value, valueLength) : null);
  },
  web_storage_keep: function () {
    Module['shell']['storageKeep']();
  },
  web_lift_pins: function () {
    Module['shell']['liftPins']();
  },

  web_audio_preload: function (clip) {
    Module['shell']['audio']['preload'](UTF8ToString(clip));
  },
  web_audio_play: function (player, clip, loop, volume, loopStart, loopEnd) {
    Module['shell']['audio']['play'](player, UTF8ToString(clip), !!loop, volume, loopStart, loopEnd);
  },
  web_audio_pause: function (player) {
    Module['shell']['audio']['pause'](player);
  },
  web_audio_resume: function (player) {
    Module['shell']['audio']['resume'](player);
  },
  web_audio_stop: function (player) {
    Module['shell']['audio']['stop'](player);
  },
  web_audio_set_volume: function (player, volume) {
    Module['shell']['audio']['setVolume'](player, volume);
  },
  web_audio_one_shot: function (clip, volume) {
    Module['shell']['audio']['oneShot'](UTF8ToString(clip), volume);
  },
  web_haptic: function (preset) {
    return Module['shell']['haptic'](UTF8ToString(preset)) ? 1 : 0;
  },
});
