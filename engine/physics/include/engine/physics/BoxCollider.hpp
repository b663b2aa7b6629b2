#pragma once
/// An axis-aligned box in the object's local space.

#include "engine/physics/Collider.hpp"

namespace engine {

class BoxCollider final : public Collider {
  public:
    /// Edge lengths in local space [world units, > 0; signs are dropped].
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);

    static constexpr auto Fields() {
        return std::tuple_cat(Collider::Fields(), std::make_tuple(Field("_size", &BoxCollider::_size)));
    }

  private:
    detail::BuiltShape BuildShape(const glm::vec3& scale) const override;

    glm::vec3 _size{1.0f};
};

}  // namespace engine
