/*
 * Gives each object its own lifeline, which outlasts it while any Ref shares it.
 */
#include "platform/engine/object.hpp"

namespace platform {

Object::Object() : lifeline_(std::make_shared<detail::Lifeline>()) {
    lifeline_->object = this;
}

Object::~Object() {
    lifeline_->object = nullptr;
}

}  // namespace platform
