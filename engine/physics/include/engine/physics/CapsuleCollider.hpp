#pragma once
/// A capsule along the local Y axis: a cylinder with half-sphere caps. The height is end to end,
/// caps included; a height below twice the radius makes a sphere. The radius scales with the
/// larger of the X and Z scale, the height with Y.

#include "engine/physics/Collider.hpp"

namespace engine {

class CapsuleCollider final : public Collider {
  public:
    /// [world units, > 0]
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// End to end, caps included [world units, > 0].
    float Height() const { return _height; }
    void SetHeight(float height);

    static constexpr auto Fields() {
        return std::tuple_cat(Collider::Fields(),
                              std::make_tuple(Field("_radius", &CapsuleCollider::_radius),
                                              Field("_height", &CapsuleCollider::_height)));
    }

  private:
    detail::BuiltShape BuildShape(const glm::vec3& scale) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
};

}  // namespace engine
