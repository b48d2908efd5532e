/*
 * Hands out templates by path from one TemplateStore, shared by the cache and the scene sources it
 * makes. Both go through LoadFrom, which reduces the store's result to a template or nullptr.
 */
#include "platform/data/template_cache.hpp"

#include <string>

#include "platform/engine/log.hpp"

namespace platform {
namespace {

TemplateRef LoadFrom(TemplateStore& store, const std::string& path) {
    TemplateStore::Result result = store.Get(path, false);
    if (result.status == TemplateStore::Status::Loaded) return result.loaded;
    if (result.status == TemplateStore::Status::Missing) LogError(path + ": file not found");
    return nullptr;
}

}  // namespace

TemplateCache::TemplateCache(TextReader reader)
    : store_(std::make_shared<TemplateStore>(std::move(reader))) {}

TemplateRef TemplateCache::Load(std::string_view path) {
    return LoadFrom(*store_, std::string(path));
}

SceneSource TemplateCache::MakeSceneSource() const {
    // Captures the shared pointer by value, not `this`, so the source does not depend on the
    // cache's lifetime.
    return [store = store_](const std::string& sceneName) {
        return LoadFrom(*store, "Scenes/" + sceneName + ".json");
    };
}

}  // namespace platform
