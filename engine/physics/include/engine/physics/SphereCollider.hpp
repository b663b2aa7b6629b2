#pragma once
/// A sphere; under non-uniform scale it takes the largest scale component.

#include "engine/physics/Collider.hpp"

namespace engine {

class SphereCollider final : public Collider {
  public:
    /// [world units, > 0]
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    static constexpr auto Fields() {
        return std::tuple_cat(Collider::Fields(),
                              std::make_tuple(Field("_radius", &SphereCollider::_radius)));
    }

  private:
    detail::BuiltShape BuildShape(const glm::vec3& scale) const override;

    float _radius = 0.5f;
};

}  // namespace engine
