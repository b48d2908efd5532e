/*
 * Swaps both sprites immediately and leaves the verdict to a delayed call tied to the level.
 */
#include "levels/reveal_then_pass.hpp"

#include "levels/level_base.hpp"
#include "platform/tween/invoke.hpp"
#include "platform/ui/image.hpp"

void RevealThenPass(LevelBase& level, const platform::Ref<platform::Image>& girl,
                    const platform::Ref<platform::Image>& boy, const std::string& girlSprite,
                    const std::string& boySprite, platform::Ref<platform::GameObject> target) {
    if (girl) girl->SetSprite(girlSprite);
    if (boy) boy->SetSprite(boySprite);
    // `target` is captured by value because the callback runs after this function has returned.
    platform::Invoke(&level, RevealSeconds,
                     [target](LevelBase& passed) { passed.OnCorrectAnswer(target.get()); });
}
