/*
 * Nulls a shared life record on destruction, so its holders can tell.
 */
#include "engine/core/Object.hpp"

namespace engine {

Object::Object() : life_(std::make_shared<ObjectLife>()) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

}  // namespace engine
