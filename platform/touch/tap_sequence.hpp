#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/event.hpp"
#include "platform/touch/touch_target.hpp"

namespace platform {

// Counts runs of taps on the object: single, double, triple taps and so on. A tap is a press
// on the object that is released quickly without moving far (FingerTracker settings:
// tapMaxDuration, moveThreshold). A tap continues the run when it is pressed within
// tapWindow after the previous tap's release; the run ends once tapWindow has passed since its
// last tap with no press on the object still deciding whether it is a tap. Then onCount
// reports the number of taps in the run. Real time throughout.
class TapSequence : public TouchTarget {
    PLATFORM_COMPONENT(TapSequence, TouchTarget)
  public:
    // Seconds between a tap's release and the next press for both to be in one run.
    // Default 0.35.
    float tapWindow = 0.35f;

    // Each tap, with the number of taps in the run so far.
    Event<int> onTap;
    // A run ended, with its number of taps (at least 1).
    Event<int> onCount;

    // Taps in the run under way (0 when none).
    int RunCount() const { return count_; }

    // A negative window is taken as 0, with a warning.
    void Awake() override;
    void Update() override;
    // A run under way when the detector is switched off is dropped without onCount.
    void OnDisable() override;

  protected:
    void HandleFingerDown(const Finger& finger) override;
    void HandleFingerUpdate(const Finger& finger) override;
    void HandleFingerUp(const Finger& finger) override;

  private:
    bool Deciding(std::uint64_t serial) const;
    void Forget(std::uint64_t serial);
    void EndRun();
    double Now() const;

    std::vector<std::uint64_t> deciding_;  // presses on the object that may still be taps
    int count_ = 0;
    double lastTapTime_ = 0;
};

}  // namespace platform
