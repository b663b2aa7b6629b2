/*
 * Intersects a segment with a box, ball or capsule in closed form. RayHitsShape moves the segment
 * into the shape's frame, picks the test by shape type, and turns the local normal back to world
 * space at unit length. The helpers return the entry fraction along d, which need not be a unit
 * vector, and may leave the normal unscaled. A segment of zero length misses all three shapes.
 */
#include "RayShapes.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

// Infinity loses every t < best comparison and fails the t <= 1 check, so a miss needs no separate
// flag.
constexpr btScalar kNoHit = std::numeric_limits<btScalar>::infinity();

// Slab test. Returns the entry fraction (kNoHit when missed or starting inside) and its face normal.
btScalar RayBox(const btVector3& o, const btVector3& d, const btVector3& half, btVector3& normal) {
    // The ray is in the box from its last slab entry to its first slab exit. From (-5, 0, 0) along
    // (10, 0, 0) with half extents of 1, x gives 0.4 and 0.6 while y and z are parallel and
    // inside, so the result is 0.4 with normal (-1, 0, 0).
    btScalar enter = -kNoHit;
    btScalar exit = kNoHit;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-12f) {
            if (std::abs(o[axis]) > half[axis]) return kNoHit;  // parallel and outside the slab
            continue;
        }
        btScalar t0 = (-half[axis] - o[axis]) / d[axis];
        btScalar t1 = (half[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return kNoHit;
    }
    if (enterAxis < 0 || enter < 0) return kNoHit;  // inside (or behind)
    normal.setValue(0, 0, 0);
    normal[enterAxis] = d[enterAxis] > 0 ? -1 : 1;
    return enter;
}

// Entry fraction of the ray into a ball at `c`, or kNoHit.
btScalar RayBall(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r) {
    const btVector3 m = o - c;
    const btScalar cc = m.length2() - r * r;
    if (cc < 0) return kNoHit;  // starts inside
    const btScalar a = d.length2();
    // This is half the usual linear coefficient, so the 4 and the 2 of the quadratic formula drop
    // out. With m (-5, 0, 0), d (10, 0, 0) and r 1: cc is 24, a 100, b -50, disc 100, and t is
    // 0.4.
    const btScalar b = m.dot(d);
    const btScalar disc = b * b - a * cc;
    if (disc < 0 || a <= 0) return kNoHit;
    const btScalar t = (-b - std::sqrt(disc)) / a;
    return t >= 0 ? t : kNoHit;
}

btScalar RayCapsule(const btVector3& o, const btVector3& d, btScalar r, btScalar halfHeight, int axis,
                    btVector3& normal) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    // Starting inside: within r of the core segment.
    btVector3 core(0, 0, 0);
    core[axis] = std::clamp(o[axis], -halfHeight, halfHeight);
    if ((o - core).length2() < r * r) return kNoHit;

    btScalar best = kNoHit;
    // The side: an infinite cylinder, kept where it lies between the caps.
    const btScalar a = d[u] * d[u] + d[v] * d[v];
    // A ray along the axis never crosses the side and would divide by nearly zero here; the caps
    // alone decide it.
    if (a > 1e-12f) {
        const btScalar b = o[u] * d[u] + o[v] * d[v];
        const btScalar c = o[u] * o[u] + o[v] * o[v] - r * r;
        const btScalar disc = b * b - a * c;
        if (disc >= 0) {
            const btScalar t = (-b - std::sqrt(disc)) / a;
            const btScalar along = o[axis] + t * d[axis];
            if (t >= 0 && std::abs(along) <= halfHeight) {
                best = t;
                normal = o + d * t;
                normal[axis] = 0;
            }
        }
    }
    // The caps: the first boundary crossing is the smallest fraction among side and caps.
    for (const btScalar side : {halfHeight, -halfHeight}) {
        btVector3 centre(0, 0, 0);
        centre[axis] = side;
        const btScalar t = RayBall(o, d, centre, r);
        if (t < best) {
            best = t;
            normal = o + d * t - centre;
        }
    }
    return best;
}

}  // namespace

RayShapeResult RayHitsShape(const btCollisionShape& shape, const btTransform& transform,
                            const btVector3& from, const btVector3& to, btScalar& fraction,
                            btVector3& normal) {
    const btVector3 o = transform.invXform(from);
    // Vector times matrix applies the transpose, which undoes the rotation only while the basis
    // holds no scale. Lengths are then kept, so a local fraction is valid in world space too.
    const btVector3 d = (to - from) * transform.getBasis();  // rotated into the shape's frame
    btVector3 localNormal(0, 0, 0);
    btScalar t = kNoHit;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            t = RayBox(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), localNormal);
            break;
        case SPHERE_SHAPE_PROXYTYPE: {
            t = RayBall(o, d, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius());
            if (t != kNoHit) localNormal = o + d * t;
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            t = RayCapsule(o, d, capsule.getRadius(), capsule.getHalfHeight(), capsule.getUpAxis(),
                           localNormal);
            break;
        }
        default:
            return RayShapeResult::Unsupported;
    }
    // Written as a negation so that NaN counts as a miss along with infinity. On a miss, fraction
    // and normal keep the caller's values.
    if (!(t <= 1)) return RayShapeResult::Miss;
    fraction = t;
    const btScalar length = localNormal.length();
    normal = transform.getBasis() * (length > 0 ? localNormal / length : localNormal);
    return RayShapeResult::Hit;
}

}  // namespace engine::detail
