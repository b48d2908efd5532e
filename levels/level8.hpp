#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {
class DragFollow;
class Localization;
}  // namespace platform

// Level 8: shake the phone, then drag. The first shake plays the level's first UI animation
// and switches its drag service on; later shakes do nothing. The template gives the verdict
// (Correct from the drop, Wrong). While the level is on screen the riddle title shows whole
// instead of typing.
class Level8 : public LevelBase {
    PLATFORM_COMPONENT(Level8, LevelBase)
  public:
    // Shortest change between two frames' accelerometer samples that counts as a shake, in g.
    float shakeThreshold = 2.0f;
    // The previous frame's sample and the last change (g); zero when the level is created.
    platform::Vec3 lastAcceleration;
    platform::Vec3 accelerationDelta;
    // Set by the first shake.
    bool isShaked = false;
    // The service on the object tagged Data::localizationUI, found at creation.
    platform::Ref<platform::Localization> localization;
    // The first drag service on the level or its active descendants, found on the first
    // frame and switched off until the shake.
    platform::Ref<platform::DragFollow> dragMover;
    // The language's object of the scene, both inactive in the template.
    platform::Ref<platform::GameObject> Obj_CN;
    platform::Ref<platform::GameObject> Obj_EN;

    void Awake() override;
    // In this order: SwitchObj, finds and switches off dragMover, switches the title's
    // typewriter off.
    void Start() override;
    // Runs the shake test every frame; the first shake acts (see the class comment).
    void Update() override;
    // Switches the title's typewriter back on.
    void OnDestroy() override;

    // Shows Obj_CN for "Chinese" and Obj_EN for any other language; nothing without a
    // localization service.
    void SwitchObj();
    // Forward the template's verdicts: OnCorrectAnswer(target), OnWrongAnswer(target).
    void Correct(platform::GameObject* target);
    void Wrong(platform::GameObject* target);
    // Does nothing: the verdict comes from the template.
    void CheckWinCondition() override;

  private:
    // The shake test on this frame's sample.
    bool OnShakeDetect();
    void SetTitleTypewriter(bool on);
};
