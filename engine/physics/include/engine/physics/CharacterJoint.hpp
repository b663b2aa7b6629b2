#pragma once
/// A ball joint with a twist and swing cone, for ragdoll limbs: the body twists about Axis() within
/// +-twist limit and swings about the swing axis and the third axis (Axis() x swing axis) within
/// their limits. All limits are measured from the starting pose.

#include "engine/physics/Joint.hpp"

namespace engine {

class CharacterJoint final : public Joint {
  public:
    /// Local axis of the first swing, at a right angle to Axis().
    const glm::vec3& SwingAxis() const { return _swingAxis; }
    void SetSwingAxis(const glm::vec3& axis);

    /// [degrees, 0..180]
    float TwistLimit() const { return _twistLimit; }
    float Swing1Limit() const { return _swing1Limit; }
    float Swing2Limit() const { return _swing2Limit; }
    void SetLimits(float twistLimit, float swing1Limit, float swing2Limit);

    static constexpr auto Fields() {
        return std::tuple_cat(Joint::Fields(),
                              std::make_tuple(Field("_swingAxis", &CharacterJoint::_swingAxis),
                                              Field("_twistLimit", &CharacterJoint::_twistLimit),
                                              Field("_swing1Limit", &CharacterJoint::_swing1Limit),
                                              Field("_swing2Limit", &CharacterJoint::_swing2Limit)));
    }

  private:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) const override;
    glm::vec3 SecondaryAxis() const override { return _swingAxis; }

    glm::vec3 _swingAxis{0.0f, 1.0f, 0.0f};
    float _twistLimit = 20.0f;
    float _swing1Limit = 40.0f;
    float _swing2Limit = 40.0f;
};

}  // namespace engine
