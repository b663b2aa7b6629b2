/*
 * Answers whether a sphere touches a shape by moving the sphere's center into the shape's own
 * space, finding the nearest point of the shape there and comparing squared distances. Boxes,
 * spheres and capsules have direct formulas, concave shapes are walked triangle by triangle
 * through a callback, and the remaining types fall back to their local bounding box. Exact contact
 * counts as touching in each branch.
 */
#include "SphereOverlap.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <algorithm>

namespace engine::detail {

namespace {

// Closest point on triangle abc to p (Ericson, Real-Time Collision Detection, 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    // The dot products tell which region of the triangle p projects into. Corners are tried before
    // the edges next to them, and the interior is what remains, so the order of the returns
    // matters.
    const btVector3 ab = b - a, ac = c - a, ap = p - a;
    const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const btVector3 bp = p - b;
    const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const btScalar vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals the squared length of ab, which makes the quotient a fraction along the edge.
    // With a at 0, b at x = 4 and p at x = 1, d1 = 4 and d3 = -12, giving 4 / 16 = 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = p - c;
    const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are unnormalized weights of a, b and c; dividing by their sum makes them add
    // up to 1.
    const btScalar denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Serves a single query: the result latches to true and is never reset. The center must be in the
// same space as the triangles.
class SphereTriangleTest final : public btTriangleCallback {
  public:
    SphereTriangleTest(const btVector3& center, float radius) : center_(center), radiusSq_(radius * radius) {}
    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        (void)partId;
        (void)triangleIndex;
        // The callback returns nothing, so it cannot stop the walk; after a hit the remaining
        // triangles are skipped cheaply.
        if (touching_) return;
        const btVector3 q = ClosestOnTriangle(center_, triangle[0], triangle[1], triangle[2]);
        touching_ = (q - center_).length2() <= radiusSq_;
    }
    bool Touching() const { return touching_; }

  private:
    btVector3 center_;
    btScalar radiusSq_;
    bool touching_ = false;
};

// A capsule is a segment thickened by capRadius, so the two radii add up. With halfLength 1,
// capRadius 0.5, radius 0.25 and p at 1.6 on the axis, the distance is 0.6 against a reach of
// 0.75: touching.
bool SphereTouchesSegment(const btVector3& p, float radius, btScalar halfLength, btScalar capRadius,
                          int axis) {
    btVector3 closest(0, 0, 0);
    closest[axis] = std::clamp(p[axis], -halfLength, halfLength);
    const btScalar reach = radius + capRadius;
    return (p - closest).length2() <= reach * reach;
}

}  // namespace

bool SphereTouchesShape(const btVector3& center, float radius, const btCollisionShape& shape,
                        const btTransform& shapeTransform) {
    // The inverse relies on a rotation and translation without scale; distances then stay the same
    // and the radius needs no conversion.
    const btVector3 local = shapeTransform.invXform(center);
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // Bullet's box keeps its extents reduced by the collision margin; this call returns
            // the full size.
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            const btVector3 clamped(std::clamp(local.x(), -half.x(), half.x()),
                                    std::clamp(local.y(), -half.y(), half.y()),
                                    std::clamp(local.z(), -half.z(), half.z()));
            // A center inside the box clamps to itself, so the distance is zero and it touches.
            return (local - clamped).length2() <= radius * radius;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
            return local.length2() <= reach * reach;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            return SphereTouchesSegment(local, radius, capsule.getHalfHeight(), capsule.getRadius(),
                                        capsule.getUpAxis());
        }
        default:
            break;
    }
    if (shape.isConcave()) {
        SphereTriangleTest test(local, radius);
        // The box around the sphere only limits which triangles are visited; the callback makes
        // the exact decision. Only surfaces count, so a sphere floating inside a closed mesh does
        // not touch it.
        const btVector3 extent(radius, radius, radius);
        static_cast<const btConcaveShape&>(shape).processAllTriangles(&test, local - extent, local + extent);
        return test.Touching();
    }
    // The box encloses the shape, so a sphere reaching only an empty corner of it still counts as
    // touching.
    btVector3 aabbMin, aabbMax;
    shape.getAabb(btTransform::getIdentity(), aabbMin, aabbMax);
    const btVector3 clamped(std::clamp(local.x(), aabbMin.x(), aabbMax.x()),
                            std::clamp(local.y(), aabbMin.y(), aabbMax.y()),
                            std::clamp(local.z(), aabbMin.z(), aabbMax.z()));
    return (local - clamped).length2() <= radius * radius;
}

}  // namespace engine::detail
