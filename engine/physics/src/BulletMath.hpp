/*
 * Translates vectors, quaternions and poses between glm and Bullet, and composes rigid poses in
 * glm so that only the end result needs converting.
 */
#pragma once
// Conversions between the engine's glm values and the simulation's vector types.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine::detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
// glm's constructor takes w first and Bullet's takes it last, so the components change places
// here.
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform MakeTransform(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

/// A rigid pose (no scale), kept in glm for the sums the simulation's types make awkward.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    glm::vec3 Apply(const glm::vec3& local) const { return position + rotation * local; }
    // The right operand acts first: (A * B).Apply(p) equals A.Apply(B.Apply(p)).
    Pose operator*(const Pose& child) const { return {Apply(child.position), rotation * child.rotation}; }
    Pose Inverse() const {
        // Undoing p = position + rotation * local gives local = inv * (p - position), so the
        // translation becomes inv * -position.
        const glm::quat inv = glm::inverse(rotation);
        return {inv * -position, inv};
    }
    btTransform ToBt() const { return MakeTransform(position, rotation); }
    static Pose FromBt(const btTransform& t) {
        // Normalising removes the rounding drift a rotation picks up when read back from a matrix.
        return {ToGlm(t.getOrigin()), glm::normalize(ToGlm(t.getRotation()))};
    }
};

inline bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace engine::detail
