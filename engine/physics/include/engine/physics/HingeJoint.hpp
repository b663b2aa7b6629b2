#pragma once
/// A hinge: the bodies turn about Axis() only, optionally within angle limits.

#include "engine/physics/Joint.hpp"

namespace engine {

class HingeJoint final : public Joint {
  public:
    bool UseLimits() const { return _useLimits; }
    /// Limits of the turn from the starting pose [degrees, min <= max, within -180..180].
    float MinAngle() const { return _minAngle; }
    float MaxAngle() const { return _maxAngle; }
    void SetLimits(bool useLimits, float minAngle, float maxAngle);

    static constexpr auto Fields() {
        return std::tuple_cat(Joint::Fields(), std::make_tuple(Field("_useLimits", &HingeJoint::_useLimits),
                                                               Field("_minAngle", &HingeJoint::_minAngle),
                                                               Field("_maxAngle", &HingeJoint::_maxAngle)));
    }

  private:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) const override;

    bool _useLimits = false;
    float _minAngle = -90.0f;
    float _maxAngle = 90.0f;
};

}  // namespace engine
