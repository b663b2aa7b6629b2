/*
 * Makes a Bullet hinge from joint frames whose X axis is the hinge axis. Limits are checked and
 * stored in degrees, and converted to radians when the constraint is created; SettingsChanged has
 * a registered joint rebuilt with them.
 */
#include "engine/physics/HingeJoint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

void HingeJoint::SetLimits(bool useLimits, float minAngle, float maxAngle) {
    // NaN compares false with everything, so the range tests alone would let it through. Equal
    // limits pass and hold the hinge at one angle.
    if (!std::isfinite(minAngle) || !std::isfinite(maxAngle) || minAngle > maxAngle || minAngle < -180.0f ||
        maxAngle > 180.0f) {
        log::Error("HingeJoint", "SetLimits",
                   "{}: limits {}..{} must be ordered within -180..180; kept {}..{}", GetGameObject().Name(),
                   minAngle, maxAngle, _minAngle, _maxAngle);
        return;
    }
    _useLimits = useLimits;
    _minAngle = minAngle;
    _maxAngle = maxAngle;
    SettingsChanged();
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) const {
    // The hinge turns about its frame's Z axis: rotate the joint frame (X = axis) so Z takes the axis.
    const btMatrix3x3 zAlongX(0, 0, 1,  //
                              1, 0, 0,  //
                              0, 1, 0);
    // The matrix sends Z to X, X to Y and Y to Z, a pure rotation; the zero offset leaves the
    // anchor where it was.
    const btTransform toHinge(zAlongX, btVector3(0, 0, 0));
    auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA * toHinge, frameB * toHinge);
    if (_useLimits)
        hinge->setLimit(glm::radians(_minAngle), glm::radians(_maxAngle));
    else
        hinge->setLimit(1.0f, -1.0f);  // low above high: free
    return hinge;
}

}  // namespace engine
