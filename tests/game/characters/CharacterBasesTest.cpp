// The character bases on their own: the busy lock, emotions, restarts, the facing and the
// locomotion parameters.
#include "../StageFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "game/characters/BaseCharacterController.hpp"
#include "game/items/WorthMoneyInteractiveItem.hpp"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <string>

namespace Corvane::Pilfero::Game {
namespace {

using Testing::StageFixture;

// Exercises the bases of a game character by wiring one up by hand in a small physics world and
// reading back what its body, model and animator do. Thin subclasses open inherited members, so a
// test can set the movement vector, the emotion or the animator's velocity directly. The fixture
// links the parts through their fields and takes one step before a test body runs. Control then
// goes from a call on the character or its move controller, through Step where physics is needed,
// to the velocity, the facing and the animator flags.
class TestCharacter : public BaseCharacterController {
  public:
    ECharacterType CharacterType() const override { return ECharacterType::NONE; }
    using BaseCharacterController::SetEmotions;
};

class SteeredMove : public CharacterMoveController {
  public:
    // The vector stays in force over the following steps until it is steered again or a full
    // restart zeroes it, so one call is enough for a long walk.
    void Steer(const glm::vec3& vector) { _currentMoveVector = vector; }
};

class ExposedAnimator : public CharacterAnimatorController {
  public:
    using CharacterAnimatorController::SetMoveVelocity;
};

class CharacterBasesTest : public StageFixture {
  protected:
    CharacterBasesTest() {
        engine::GameObject& object = world.CreateGameObject("Character");
        // The model is a child because only it is turned to face the movement; the root with the
        // body and the capsule keeps its own rotation.
        engine::GameObject& model = world.CreateGameObject("Model", &object.GetTransform());
        body = &object.AddComponent<engine::Rigidbody>();
        // There is no floor under the character here, so with gravity on it would fall and the
        // checks for a velocity of exactly zero would fail.
        body->SetUseGravity(false);
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetCenter({0.0f, 1.0f, 0.0f});
        move = &object.AddComponent<SteeredMove>();
        move->_transform = &object.GetTransform();
        move->_rigidbody = body;
        move->_rotationTransform = &model.GetTransform();
        animatorComponent = &model.AddComponent<engine::Animator>();
        animatorComponent->SetController(animation.FindController("Character"));
        animator = &object.AddComponent<ExposedAnimator>();
        animator->_animator = animatorComponent;
        animator->_rigidbody = body;
        character = &object.AddComponent<TestCharacter>();
        character->_moveController = move;
        character->_animatorController = animator;
        // `first` is still null at this point, but it is read through `this` when an event
        // arrives, by which time both items exist. An item other than `first` is logged as
        // "second".
        character->onInteractiveItem.Add(
            &events, [this](BaseCharacterController*, BaseInteractiveItem* item, bool state) {
                events.push_back(std::string(item == first ? "first" : "second") + (state ? " on" : " off"));
            });
        first = &world.CreateGameObject("First").AddComponent<WorthMoneyInteractiveItem>();
        second = &world.CreateGameObject("Second").AddComponent<WorthMoneyInteractiveItem>();
        Step(1);
    }
    glm::vec3 Facing() const { return move->GetRotationTransform()->Forward(); }

    engine::Rigidbody* body = nullptr;
    SteeredMove* move = nullptr;
    engine::Animator* animatorComponent = nullptr;
    ExposedAnimator* animator = nullptr;
    TestCharacter* character = nullptr;
    WorthMoneyInteractiveItem* first = nullptr;
    WorthMoneyInteractiveItem* second = nullptr;
    std::vector<std::string> events;
};

TEST_F(CharacterBasesTest, TheBusyLockServesOneItemAtATime) {
    struct Request {
        bool firstItem;
        bool state;
        bool granted;
        const char* why;
    };
    // The rows share one character, so each depends on the lock left by the rows above it and they
    // cannot be reordered.
    const Request requests[] = {
        {true, false, true, "letting go while free is granted"},
        {true, true, true, "taking up while free"},
        {true, true, false, "taking up the same item again while busy"},
        {false, true, false, "taking up another item while busy"},
        {false, false, false, "letting go of another item while busy"},
        {true, false, true, "letting go of the current item"},
        {false, true, true, "free again: the other item"},
    };
    for (const Request& r : requests) {
        SCOPED_TRACE(r.why);
        const std::size_t before = events.size();
        EXPECT_EQ(character->SetInteractiveItemDoing(r.firstItem ? first : second, r.state), r.granted);
        EXPECT_EQ(events.size(), before + (r.granted ? 1u : 0u)) << "only granted requests are raised";
    }
    EXPECT_EQ(events, (std::vector<std::string>{"first off", "first on", "first off", "second on"}));
    EXPECT_EQ(character->GetCurrentInteractiveItem(), second);
}

TEST_F(CharacterBasesTest, RestartsClearWhatTheyOwn) {
    std::vector<ECharacterEmotion> emotions;
    character->onEmotionChange.Add(
        &emotions, [&](BaseCharacterController*, ECharacterEmotion e) { emotions.push_back(e); });
    character->SetEmotions(ECharacterEmotion::DANGER);
    character->SetEmotions(ECharacterEmotion::DANGER);
    EXPECT_EQ(emotions.size(), 2u) << "the same emotion again is raised again";

    // From here the character gets an item in hand, a velocity and animator flags, so that each
    // restart below has something to clear or to leave alone.
    character->SetActive(true);
    character->SetInteractiveItemDoing(first, true);
    move->Steer({0.0f, 0.0f, 2.0f});
    Step(3);
    animator->SetDangerState(true);
    // Without real movement here, the later check that a full restart stops the body would pass
    // without proving anything.
    ASSERT_GT(glm::length(body->Velocity()), 1.0f);
    ASSERT_TRUE(animatorComponent->GetBool("move"));
    // Taking up the item has already logged an event; clearing it means that an entry found later
    // can only come from the restart.
    events.clear();

    character->Restart(false);
    EXPECT_FALSE(character->IsActive());
    EXPECT_FALSE(character->IsInteractiveItemDoing());
    EXPECT_TRUE(events.empty()) << "the busy item is dropped without an event";
    EXPECT_EQ(character->Emotion(), ECharacterEmotion::NONE);
    EXPECT_EQ(emotions.back(), ECharacterEmotion::NONE);
    EXPECT_GT(glm::length(body->Velocity()), 1.0f) << "a light restart leaves the movement";
    EXPECT_TRUE(animatorComponent->GetBool("danger"));

    character->Restart(true);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(move->CurrentMoveVector(), glm::vec3(0.0f));
    for (const char* p :
         {"move", "walk", "run", "danger", "alarm", "sitting", "sleeping", "victory", "defeat"})
        EXPECT_FALSE(animatorComponent->GetBool(p)) << p;
}

TEST_F(CharacterBasesTest, TheFacingTurnsByAngleEvenStraightBack) {
    character->SetActive(true);
    ASSERT_GT(glm::dot(Facing(), glm::vec3(0, 0, 1)), 0.999f);
    // Opposite directions have a zero cross product, so they give no axis to turn about. The turn
    // has to be made by angle about the vertical, or the model would stick or tip over.
    move->Steer({0.0f, 0.0f, -2.0f});  // exactly opposite, at walking speed
    Step(1);
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN,
    // hence the clamp.
    const float turned = std::acos(std::clamp(glm::dot(Facing(), glm::vec3(0, 0, 1)), -1.0f, 1.0f));
    EXPECT_NEAR(turned, CharacterMoveController::kDefaultRotationSpeed * kFrame, 1e-3f)
        << "one frame's worth of the turn rate";
    EXPECT_NEAR(Facing().y, 0.0f, 1e-5f) << "upright";
    // Five steps in all must cover 180 degrees, so the default turn rate has to give about 36
    // degrees a frame or more.
    Step(4);
    EXPECT_GT(glm::dot(Facing(), glm::vec3(0, 0, -1)), 0.9999f) << "a half turn takes a few frames";

    // From -Z to +X is 90 degrees. Thirty frames of 1/60 s at 90 degrees per second cover 45 of
    // them, which is the diagonal (1, 0, -1).
    move->_rotationSpeed = glm::half_pi<float>();  // a quarter turn per second
    move->Steer({3.0f, 0.0f, 0.0f});
    Step(30);
    EXPECT_NEAR(glm::dot(Facing(), glm::normalize(glm::vec3(1, 0, -1))), 1.0f, 1e-3f)
        << "half-way after 0.5 s";

    const glm::vec3 facing = Facing();
    // A zero vector has no direction to face, so the last facing has to be kept rather than
    // computed from it.
    move->Steer(glm::vec3(0.0f));
    Step(10);
    EXPECT_LT(glm::length(Facing() - facing), 1e-6f) << "no movement keeps the facing";
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f)) << "and the body is stilled at the next fixed step";
}

TEST_F(CharacterBasesTest, LocomotionFlagsFollowTheSpeedStrictly) {
    animator->_walkSpeed = 1.0f;
    animator->_runSpeed = 3.0f;
    struct Case {
        glm::vec3 velocity;
        bool move, walk, run;
    };
    // Each limit itself still counts as below: 0.1 does not move, 1.0 does not walk and 3.0 does
    // not run. The flags add up, so a runner also has move and walk set. In the last row the full
    // length is 0.06 * sqrt(3), about 0.104 and over 0.1, while the horizontal part alone is about
    // 0.085 and would not move.
    const Case cases[] = {
        {{0.1f, 0.0f, 0.0f}, false, false, false},   {{0.0f, 0.0f, 0.11f}, true, false, false},
        {{1.0f, 0.0f, 0.0f}, true, false, false},    {{0.0f, 0.0f, -1.5f}, true, true, false},
        {{3.0f, 0.0f, 0.0f}, true, true, false},     {{0.0f, 3.5f, 0.0f}, true, true, true},
        {{0.06f, 0.06f, 0.06f}, true, false, false},  // the vertical part counts too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(glm::length(c.velocity));
        animator->SetMoveVelocity(c.velocity);
        EXPECT_EQ(animatorComponent->GetBool("move"), c.move);
        EXPECT_EQ(animatorComponent->GetBool("walk"), c.walk);
        EXPECT_EQ(animatorComponent->GetBool("run"), c.run);
    }
}

}  // namespace
}  // namespace Corvane::Pilfero::Game
