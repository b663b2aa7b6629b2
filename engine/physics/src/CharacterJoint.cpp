/*
 * Configures a joint whose swing and twist are limited, in degrees. The setters store values and
 * call SettingsChanged, which has a registered joint rebuilt; CreateConstraint then reads the
 * stored limits and makes a Bullet cone-twist constraint. New limits therefore reach the
 * simulation by replacing the constraint, not by editing it.
 */
#include "engine/physics/CharacterJoint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

void CharacterJoint::SetSwingAxis(const glm::vec3& axis) {
    _swingAxis = axis;
    SettingsChanged();
}

void CharacterJoint::SetLimits(float twistLimit, float swing1Limit, float swing2Limit) {
    auto valid = [](float v) { return std::isfinite(v) && v >= 0.0f && v <= 180.0f; };
    // The three limits are taken together or not at all, so one bad value leaves the old set
    // whole.
    if (!valid(twistLimit) || !valid(swing1Limit) || !valid(swing2Limit)) {
        log::Error("CharacterJoint", "SetLimits", "{}: limits ({}, {}, {}) must lie within 0..180; kept",
                   GetGameObject().Name(), twistLimit, swing1Limit, swing2Limit);
        return;
    }
    _twistLimit = twistLimit;
    _swing1Limit = swing1Limit;
    _swing2Limit = swing2Limit;
    SettingsChanged();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                    const btTransform& frameA,
                                                                    const btTransform& frameB) const {
    // The constraint refers to both bodies without owning them, so it has to be destroyed before
    // either one.
    auto joint = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
    // The cone twists about X; its first span is about Z and its second about Y (the swing axis).
    joint->setLimit(glm::radians(_swing2Limit), glm::radians(_swing1Limit), glm::radians(_twistLimit));
    return joint;
}

}  // namespace engine
