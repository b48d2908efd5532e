// The entry points the page calls (shell/main.js) and the game's one World. The page owns the
// frame loop (requestAnimationFrame, stopped while the tab is hidden) and calls web_frame once
// per frame with that frame's motion sample; input events arrive between frames and are queued
// by the engine's Input.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/web/automation.hpp"
#include "platform/backend/web/web_backend.hpp"
#include "platform/backend/web/web_bridge.hpp"
#include "platform/backend/web/web_test_scene.hpp"
#include "platform/data/registry.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/game_entry.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/device_language.hpp"

namespace {

using namespace platform;

struct WebGame {
    web::WebBackend backend;
    std::unique_ptr<TemplateCache> templates;
    std::unique_ptr<World> world;
    double lastFrameMs = -1;  // none: the next frame advances no time
    std::string answer;       // the last string handed to the page
};

WebGame& Game() {
    static WebGame game;
    return game;
}

const char* Answer(std::string text) {
    Game().answer = std::move(text);
    return Game().answer.c_str();
}

}  // namespace

extern "C" {

// One stored preference, read back from localStorage before web_start.
EMSCRIPTEN_KEEPALIVE void web_prefs_put(const char* key, const char* value) {
    Game().backend.preferences().Restore(key, value);
}

// Takes the text assets (a malloc'd buffer, freed here) and starts the game on `scene`, or on
// the first scene when it is empty; `language` is the browser's (navigator.language) and
// `query` the page address's query, for the game's service settings.
EMSCRIPTEN_KEEPALIVE void web_start(char* pack, int packBytes, const char* scene,
                                    const char* language, const char* query) {
    WebGame& game = Game();
    InstallDevices(game.backend.Devices());
    const bool packOk =
        game.backend.assets().Load(std::string(pack, static_cast<std::size_t>(packBytes)));
    std::free(pack);
    if (!packOk) LogError("assets.pack is damaged; files after the damage are missing");

    SetDeviceLanguage(language);
    const GameEntry& entry = CurrentGameEntry();
    if (entry.registerComponents) entry.registerComponents();
    if (entry.configureServices) entry.configureServices(query);
    game.templates = std::make_unique<TemplateCache>(
        [](std::string_view path) { return Game().backend.ReadText(path); });
    game.world = std::make_unique<World>(&game.backend);
    game.world->SetSceneSource(web::WithWebTestScene(game.templates->MakeSceneSource()));

    std::string first = *scene ? scene : entry.firstScene;
    // Until the game has scenes of its own, the web build opens on the test scene.
    if (!*scene && !game.backend.assets().Has("Scenes/" + first + ".json"))
        first = web::WebTestSceneName;
    game.world->LoadScene(first);
    if (first != entry.firstScene && first != web::WebTestSceneName && entry.openedDirectly)
        entry.openedDirectly();
}

// The canvas in device pixels, its pixel density, the safe area (x from the left, y from the
// bottom) and whether the player prefers reduced motion (0 or 1). The new fit goes to the
// page at once, so it can redraw before the next paint.
EMSCRIPTEN_KEEPALIVE void web_resize(int width, int height, float dpi, float safeX, float safeY,
                                     float safeWidth, float safeHeight, int reduceMotion) {
    WebGame& game = Game();
    game.backend.SetScreen(
        {width, height, dpi, {safeX, safeY, safeWidth, safeHeight}, reduceMotion != 0});
    // The world's camera keeps its bottom band; only the screen changes.
    Camera fit = game.world ? game.world->camera() : Camera();
    fit.SetScreen(game.backend.Screen());
    game.backend.SyncViewport(fit);
}

// One frame at `nowMs` (the page's clock) with the motion sample in g.
EMSCRIPTEN_KEEPALIVE void web_frame(double nowMs, float ax, float ay, float az) {
    WebGame& game = Game();
    if (!game.world) return;
    const double delta = game.lastFrameMs < 0 ? 0 : (nowMs - game.lastFrameMs) / 1000;
    game.lastFrameMs = nowMs;
    game.world->input().SetAcceleration({ax, ay, az});
    game.world->Step(delta);
    if (game.world->input().TakeStandInLift()) web_lift_pins();
    game.backend.SyncViewport(game.world->camera());
}

// A pointer event in device pixels, y from the bottom; phase as PointerPhase.
EMSCRIPTEN_KEEPALIVE void web_pointer(int id, int phase, float x, float y) {
    WebGame& game = Game();
    if (!game.world || phase < 0 || phase > 3) return;
    game.world->input().PushPointer({id, static_cast<PointerPhase>(phase), {x, y}});
}

// A hardware key by its KeyboardEvent.code.
EMSCRIPTEN_KEEPALIVE void web_key(const char* code, int down) {
    WebGame& game = Game();
    if (!game.world) return;
    if (down) {
        game.world->input().PushKeyDown(code);
    } else {
        game.world->input().PushKeyUp(code);
    }
}

// The tab was hidden or shown. Frames stop while it is hidden; the first frame after it
// advances no time, so nothing jumps by the time spent away. The game hears of both.
EMSCRIPTEN_KEEPALIVE void web_visibility(int visible) {
    WebGame& game = Game();
    if (visible) game.lastFrameMs = -1;
    if (game.world) game.world->input().PushSight(visible != 0);
}

// The length of a decoded clip ("Sounds/click"), from the page's audio.
EMSCRIPTEN_KEEPALIVE void web_audio_clip_length(const char* path, float seconds) {
    Game().backend.audio().SetClipLength(path, seconds);
}

EMSCRIPTEN_KEEPALIVE const char* web_scene() {
    WebGame& game = Game();
    return Answer(game.world ? game.world->ActiveSceneName() : "");
}

EMSCRIPTEN_KEEPALIVE const char* web_find(const char* query) {
    WebGame& game = Game();
    return Answer(game.world ? web::FindObjectsJson(*game.world, query) : "[]");
}

EMSCRIPTEN_KEEPALIVE const char* web_prefs() {
    return Answer(web::PreferencesJson(Game().backend.preferences()));
}

}  // extern "C"
