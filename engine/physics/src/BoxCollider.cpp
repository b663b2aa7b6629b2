/*
 * Turns a size and the object's scale into a Bullet box with its margin and volume; a new size
 * goes through ShapeChanged, so a registered collider is rebuilt from it.
 */
#include "engine/physics/BoxCollider.hpp"

#include "BuiltShape.hpp"
#include "BulletMath.hpp"
#include "ShapeChecks.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    ShapeChanged();
}

detail::BuiltShape BoxCollider::BuildShape(const glm::vec3& scale) const {
    const glm::vec3 size(detail::CheckedLength(_size.x, *this, "BoxCollider", "_size.x"),
                         detail::CheckedLength(_size.y, *this, "BoxCollider", "_size.y"),
                         detail::CheckedLength(_size.z, *this, "BoxCollider", "_size.z"));
    // Bullet takes half extents, so a size of 2 at scale 3 gives 3. The lower bound keeps an axis
    // scaled to zero from making a box without thickness.
    const glm::vec3 half = glm::max(size * scale * 0.5f, glm::vec3(detail::kMinShapeLength * 0.5f));
    auto box = std::make_unique<btBoxShape>(detail::ToBt(half));
    // The margin lies inside the box; keep it well inside thin boxes (floors, walls).
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    detail::BuiltShape built;
    built.shape = std::move(box);
    built.volume = 8.0f * half.x * half.y * half.z;
    return built;
}

}  // namespace engine
