#pragma once

#include <memory>

namespace platform {

class Object;

namespace detail {
// Shared between an object and every Ref to it; the object clears `object` when it is
// destroyed, so that all Refs read none from then on.
struct Lifeline {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything a Ref can point at (scene objects and components). It carries the
// identity that Refs share and the destroyed flag.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once the object has been destroyed; its Refs compare equal to none from then on.
    bool IsDestroyed() const { return lifeline_->object == nullptr; }
    const std::shared_ptr<detail::Lifeline>& Lifeline() const { return lifeline_; }

  protected:
    friend class World;
    // Called by the engine when the object's destruction hooks have run.
    void MarkDestroyed() { lifeline_->object = nullptr; }

  private:
    std::shared_ptr<detail::Lifeline> lifeline_;
};

}  // namespace platform
