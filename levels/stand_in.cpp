/*
 * Polls a list of objects and deactivates its own as soon as one is active.
 */
#include "levels/stand_in.hpp"

void StandIn::Update() {
    for (const platform::Ref<platform::GameObject>& real : realOnes) {
        if (real && real->activeSelf()) {
            gameObject().SetActive(false);
            return;
        }
    }
}
