#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/data/template_store.hpp"
#include "platform/engine/template.hpp"
#include "platform/engine/world.hpp"

namespace platform {

// The data files under assets/ (scenes and templates) in their checked form, by path: each is
// read, parsed and checked once, on first use, and then shared. A file that fails is not
// remembered, so the next request reads it again (and logs again). See platform/data/README.md
// for the format and the errors. Copies share the same store. Main thread only.
class TemplateCache {
  public:
    explicit TemplateCache(TextReader reader);

    // The template at `path` ("Prefabs/Level1.json"), or nullptr after logging why: one error
    // line per problem, "<file>: <place>: <problem>". Problems that spoil only a field, a
    // component or a listener leave it out and the load goes on; problems with the file or the
    // shape of its tree stop the load.
    TemplateRef Load(std::string_view path);

    // For World::SetSceneSource: scene "1_Play" is the file "Scenes/1_Play.json". The source
    // shares this cache's store and stays valid after this object is gone.
    SceneSource MakeSceneSource() const;

    // Forgets every loaded template; objects built from them, and references held to them,
    // are unaffected.
    void Clear() { store_->Clear(); }
    std::size_t LoadedCount() const { return store_->LoadedCount(); }

  private:
    std::shared_ptr<TemplateStore> store_;
};

}  // namespace platform
