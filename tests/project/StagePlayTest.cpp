// Steering the burglar through the real game scene headless: pointer drags, keys and the gamepad
// stick arrive as the window would deliver them, through the UI's input to the swipe control.
#include "BurglarStandIn.hpp"
#include "GameAppFixture.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "project/configs/PlayerConfig.hpp"

#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameCameraItem.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "game/player/PlayerCharacterMoveController.hpp"
#include "game/ui/UIGameSwipeControls.hpp"
#include "game/ui/UIResultScreens.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Corvane::Project {
namespace {

using engine::InputEvent;
using engine::InputEventType;
using Pilfero::Game::PlayerCharacterController;
using Pilfero::Game::PlayerCharacterMoveController;

// Key codes follow SDL: a letter is its own character code, and the arrow is its scancode 0x52
// with the 0x40000000 bit set.
constexpr int kKeyD = 'd';
constexpr int kKeyW = 'w';
constexpr int kKeyS = 's';
constexpr int kKeyUp = 0x40000052;
// Turns frame counts into seconds for the speed checks: 30 frames are 0.5 s, so a burglar moving
// at 2 units per second covers 1 unit.
constexpr float kFrame = 1.0f / 60.0f;

// Starts every test with an active stage and the swipe area reachable. The helpers queue input
// events and then step the world, since an event has no effect until a frame handles it.
class StagePlayTest : public GameAppFixture {
  protected:
    /// The player config as the game loaded it: the speeds the burglar must reach.
    const Configs::PlayerConfig& Speeds() {
        if (!playerConfig)
            playerConfig = world->GetSystem<engine::AssetDatabase>()->Load<Configs::PlayerConfig>(
                "configs/PlayerConfig");
        EXPECT_NE(playerConfig, nullptr);
        return *playerConfig;
    }
    float WalkingSpeed() { return Speeds().GetMoveWalkingSpeed(); }
    float RunningSpeed() { return Speeds().GetMoveRunSpeed(); }
    std::shared_ptr<Configs::PlayerConfig> playerConfig;

    void SetUp() override {
        startLevel = kFirstPlayLevel;  // the first authored level, after the tutorials
        Start();
        ASSERT_GT(StepUntilScene(kGameSceneIndex), 0);
        stage = StepUntilStageActive();
        ASSERT_NE(stage, nullptr) << "no stage started";
        player = world->FindFirstActive<PlayerCharacterController>();
        ASSERT_NE(player, nullptr);
        // The player hands out a general move controller; the cast gives null if the template
        // carries another kind, and the tests need this one's direction.
        move = dynamic_cast<PlayerCharacterMoveController*>(player->GetMoveController());
        ASSERT_NE(move, nullptr) << "the burglar template walks with the burglar's move controller";
        // The level's info screen fades out over the game view first.
        auto* ui = world->GetSystem<engine::ui::UiSystem>();
        // Waits until the swipe control is the thing hit at the centre of the screen. A press made
        // earlier would land on whatever still covers it, and no drag would begin.
        const bool up = StepUntil([&] {
            engine::ui::Graphic* hit = ui->Raycast(Centre());
            return hit != nullptr &&
                   hit->GetGameObject().GetComponent<Pilfero::Game::UI::UIGameSwipeControls>();
        });
        ASSERT_TRUE(up) << "the swipe area never came up";
    }

    void Push(InputEventType type, glm::vec2 position = {}, int key = 0, float value = 0.0f) {
        InputEvent e;
        e.type = type;
        e.position = position;
        e.key = key;
        e.value = value;
        input->Push(e);
    }
    /// Presses at `from` and moves to `to` in ten steps, one per frame; the finger stays down.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Push(InputEventType::PointerDown, from);
        Step(1);
        // The offset is split evenly: a drag of 300 pixels moves the finger 30 pixels a frame. The
        // press has a frame to itself, so the control sees where the finger went down before it
        // moves.
        for (int i = 1; i <= 10; ++i) {
            Push(InputEventType::PointerMove, from + (to - from) * (static_cast<float>(i) / 10.0f));
            Step(1);
        }
    }
    void Release(glm::vec2 at) {
        Push(InputEventType::PointerUp, at);
        Step(2);
    }
    /// Where the burglar ends up after `frames` more frames, from where he is now.
    glm::vec3 Walk(int frames) {
        const glm::vec3 before = player->GetTransform().Position();
        Step(frames);
        return player->GetTransform().Position() - before;
    }
    /// Back at the start point, standing.
    void Reset() {
        player->GetTransform().SetPosition(stage->GetEnterExitController()->GetStartPoint()->Position());
        Step(2);
    }
    glm::vec2 Centre() const { return glm::vec2(world->GetScreen().Size()) * 0.5f; }

    /// Holds the arrow-like keys that point him at `target` (on the floor) until he is within
    /// `near` of it, as a player would; false when he does not get there within `limit` frames.
    bool SteerTo(glm::vec2 target, float near = 0.15f, int limit = 60 * 20) {
        bool held[4] = {false, false, false, false};  // d, a, w, s
        const int keys[4] = {kKeyD, 'a', kKeyW, kKeyS};
        // Sends an event only when a key changes state, so a key held over many frames gives one
        // KeyDown and, later, one KeyUp.
        auto set = [&](int i, bool down) {
            if (held[i] == down) return;
            held[i] = down;
            input->Push(Key(down ? InputEventType::KeyDown : InputEventType::KeyUp, keys[i]));
        };
        bool arrived = false;
        for (int frame = 0; frame < limit && !arrived; ++frame) {
            // The target's second coordinate is world z, so it is compared with his x and z and
            // his height is left out.
            const glm::vec3 at = player->GetTransform().Position();
            const glm::vec2 to = target - glm::vec2(at.x, at.z);
            arrived = glm::length(to) <= near;
            const float dead = near * 0.5f;
            set(0, !arrived && to.x > dead);
            set(1, !arrived && to.x < -dead);
            set(2, !arrived && to.y > dead);
            set(3, !arrived && to.y < -dead);
            Step(1);
        }
        // After an arrival the keys are already up and this does nothing; after running into the
        // limit it lets go of those still held. The step that follows delivers the releases.
        for (int i = 0; i < 4; ++i) set(i, false);
        Step(1);
        return arrived;
    }
    static InputEvent Key(InputEventType type, int key, float value = 0.0f) {
        InputEvent e;
        e.type = type;
        e.key = key;
        e.value = value;
        return e;
    }

    Game::LevelStageItem* stage = nullptr;
    PlayerCharacterController* player = nullptr;
    PlayerCharacterMoveController* move = nullptr;
};

struct SteerCase {
    const char* name;
    glm::vec2 pixels;   // drag offset on the 1080 x 1920 screen (y down)
    glm::vec3 heading;  // expected unit walking direction
};

// Covers the turn from screen to floor: pixels count down the screen, so a drag of (300, -300)
// must give a heading of about (0.707, 0, 0.707).
TEST_F(StagePlayTest, ADragWalksHimAlongItsOffsetAtWalkingSpeedAndReleasingStopsHim) {
    // The offsets in the table are pixels of this screen, so another size would change what they
    // mean.
    ASSERT_EQ(world->GetScreen().Size(), glm::ivec2(1080, 1920));
    const float diagonal = std::sqrt(0.5f);
    const SteerCase cases[] = {
        {"right", {300, 0}, {1, 0, 0}},
        {"up is away from the camera", {0, -300}, {0, 0, 1}},
        {"down is into the house", {0, 300}, {0, 0, -1}},
        {"equal pixels right and up walk at 45 degrees", {300, -300}, {diagonal, 0, diagonal}},
        {"equal pixels left and down", {-240, 240}, {-diagonal, 0, -diagonal}},
    };
    for (const SteerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Drag(Centre(), Centre() + c.pixels);
        // The heading has unit length whatever the length of the drag; the 240 pixel case must
        // come out as long as the 300 pixel ones.
        EXPECT_LT(glm::length(move->GetDirection() - c.heading), 1e-3f)
            << move->GetDirection().x << ", " << move->GetDirection().z;
        const glm::vec3 moved = Walk(30);
        EXPECT_NEAR(glm::length(moved) / (30 * kFrame), WalkingSpeed(), 0.15f)
            << "walking speed of the player config";
        // A dot product above 0.999 allows about 2.5 degrees between the way he went and the
        // expected heading.
        EXPECT_GT(glm::dot(glm::normalize(moved), c.heading), 0.999f);
        Release(Centre() + c.pixels);
        // The comparison is exact on purpose: a tiny leftover direction would still be steering.
        EXPECT_EQ(move->GetDirection(), glm::vec3(0.0f));
        EXPECT_LT(glm::length(Walk(10)), 1e-3f) << "he stands once the finger is up";
    }
}

TEST_F(StagePlayTest, ADragBackToWhereTheFingerWentDownStandsHimStillWhileItIsDown) {
    Drag(Centre(), Centre() + glm::vec2(200, 0));
    ASSERT_GT(glm::length(Walk(10)), 0.1f);
    // Moves the finger back from 180 pixels to 0 in steps of 20, so the last move lies exactly on
    // the point of the press.
    for (int i = 9; i >= 0; --i) {
        Push(InputEventType::PointerMove, Centre() + glm::vec2(20.0f * static_cast<float>(i), 0));
        Step(1);
    }
    auto* swipe = world->FindFirstActive<Pilfero::Game::UI::UIGameSwipeControls>();
    ASSERT_NE(swipe, nullptr);
    EXPECT_TRUE(swipe->IsDrag()) << "the finger is still down";
    EXPECT_EQ(move->GetDirection(), glm::vec3(0.0f));
    EXPECT_LT(glm::length(Walk(20)), 1e-3f);
}

// The events in a list are pushed together before the next step, so the two keys of a diagonal
// arrive in the same frame. Each release must undo its press, or the next case starts with
// leftover steering.
struct KeyCase {
    const char* name;
    std::vector<InputEvent> press;
    std::vector<InputEvent> release;
    glm::vec3 heading;
};

TEST_F(StagePlayTest, KeysAndTheStickSteerTheWayTheSameDragWould) {
    const float diagonal = std::sqrt(0.5f);
    using T = InputEventType;
    // The stick at -0.8 expects the same unit heading and walking speed as a key: how far it is
    // pushed sets the direction only. Its vertical axis is negative when pushed up, like screen
    // pixels.
    const KeyCase cases[] = {
        {"d", {Key(T::KeyDown, kKeyD)}, {Key(T::KeyUp, kKeyD)}, {1, 0, 0}},
        {"arrow up", {Key(T::KeyDown, kKeyUp)}, {Key(T::KeyUp, kKeyUp)}, {0, 0, 1}},
        {"s", {Key(T::KeyDown, kKeyS)}, {Key(T::KeyUp, kKeyS)}, {0, 0, -1}},
        {"d and w",
         {Key(T::KeyDown, kKeyD), Key(T::KeyDown, kKeyW)},
         {Key(T::KeyUp, kKeyD), Key(T::KeyUp, kKeyW)},
         {diagonal, 0, diagonal}},
        {"stick right", {Key(T::GamepadAxis, 0, 1.0f)}, {Key(T::GamepadAxis, 0, 0.0f)}, {1, 0, 0}},
        {"stick pushed up", {Key(T::GamepadAxis, 1, -0.8f)}, {Key(T::GamepadAxis, 1, 0.0f)}, {0, 0, 1}},
        {"d-pad left", {Key(T::GamepadButtonDown, 13)}, {Key(T::GamepadButtonUp, 13)}, {-1, 0, 0}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        for (const InputEvent& e : c.press) input->Push(e);
        Step(2);
        EXPECT_LT(glm::length(move->GetDirection() - c.heading), 1e-3f);
        const glm::vec3 moved = Walk(30);
        EXPECT_NEAR(glm::length(moved) / (30 * kFrame), WalkingSpeed(), 0.15f);
        for (const InputEvent& e : c.release) input->Push(e);
        Step(2);
        EXPECT_EQ(move->GetDirection(), glm::vec3(0.0f));
    }
    // A stick barely off centre does not walk.
    input->Push(Key(T::GamepadAxis, 0, 0.1f));
    Step(2);
    EXPECT_EQ(move->GetDirection(), glm::vec3(0.0f));
}

TEST_F(StagePlayTest, TheAlarmMakesTheSameSteerRunAndHeShowsIt) {
    input->Push(Key(InputEventType::KeyDown, kKeyD));
    Step(2);
    EXPECT_NEAR(glm::length(Walk(30)) / (30 * kFrame), WalkingSpeed(), 0.15f);
    // The key stays down from before, so the change of speed has to come from the alarm alone and
    // not from new input. The checks right after this run without a step, so the listeners must
    // act within Raise.
    stage->onAlarm.Raise(stage, true);
    EXPECT_TRUE(player->IsAlarm());
    EXPECT_EQ(player->Emotion(), Pilfero::Game::ECharacterEmotion::ALARM);
    EXPECT_NEAR(glm::length(Walk(30)) / (30 * kFrame), RunningSpeed(), 0.15f)
        << "running speed of the player config";
    auto* animator = player->GetAnimatorController()->GetAnimator();
    EXPECT_TRUE(animator->GetBool("run"));
    EXPECT_TRUE(animator->GetBool("alarm"));
    EXPECT_EQ(animator->CurrentStateName(), "Run");
}

TEST_F(StagePlayTest, AStageThatStopsEndsTheDragAndHeStops) {
    Drag(Centre(), Centre() + glm::vec2(0, -300));
    ASSERT_GT(glm::length(Walk(10)), 0.1f);
    // No frame passes before the checks below, so stopping the stage must end the drag and clear
    // the direction at once.
    stage->SetActive(false);
    auto* swipe = world->FindFirstActive<Pilfero::Game::UI::UIGameSwipeControls>();
    EXPECT_FALSE(swipe->IsDrag());
    EXPECT_EQ(move->GetDirection(), glm::vec3(0.0f));
    // The finger was never lifted, so these moves, from -320 to -360 pixels, look like the old
    // drag going on; none of them may start him again.
    for (int i = 0; i < 5; ++i) {
        Push(InputEventType::PointerMove, Centre() + glm::vec2(0, -320 - 10 * i));
        Step(1);
    }
    EXPECT_LT(glm::length(Walk(10)), 1e-3f) << "a stopped stage's control ignores the finger";
}

TEST_F(StagePlayTest, SettingTheSameStageAgainSubscribesNothingTwice) {
    auto* level = world->FindFirstActive<Game::LevelsController>()->GetCurrentLevelItem();
    const std::size_t counts[] = {stage->onStart.Count(),    stage->onRestart.Count(),
                                  stage->onComplete.Count(), stage->onFailed.Count(),
                                  stage->onAlarm.Count(),    stage->onActive.Count()};
    // Raised twice with the stage that is already set. Listeners added without removing the
    // earlier ones would make the counts below grow.
    level->onLevelStageSet.Raise(stage);
    level->onLevelStageSet.Raise(stage);
    const std::size_t again[] = {stage->onStart.Count(),  stage->onRestart.Count(), stage->onComplete.Count(),
                                 stage->onFailed.Count(), stage->onAlarm.Count(),   stage->onActive.Count()};
    // The index in the failure message stands for a position in the two arrays, so both must list
    // the events in the same order.
    for (std::size_t i = 0; i < std::size(counts); ++i) EXPECT_EQ(again[i], counts[i]) << "event " << i;
    // Equal counts alone would not show that the remaining listeners still work, so the stage is
    // restarted and must put him back at the start, able to move.
    stage->Restart(true);
    stage->SetActive(true);
    EXPECT_LT(glm::length(player->GetTransform().Position() -
                          stage->GetEnterExitController()->GetStartPoint()->Position()),
              1e-4f)
        << "a restart puts him back at the start";
    EXPECT_TRUE(move->Enabled());
}

TEST_F(StagePlayTest, TheGameCameraRidesOnHisCameraPoint) {
    auto* camera = world->FindFirstActive<Pilfero::Game::GameCameraItem>();
    ASSERT_NE(camera, nullptr);
    Drag(Centre(), Centre() + glm::vec2(300, 0));
    Walk(30);
    const engine::Transform* point = player->GetCameraPoint();
    ASSERT_NE(point, nullptr);
    // Checked after he has walked, so a camera that was placed once and then left behind would
    // fail.
    EXPECT_LT(glm::length(camera->GetTransform().Position() - point->Position()), 1e-3f);
    EXPECT_LT(glm::length(glm::vec3(point->Position() - player->GetTransform().Position()) -
                          glm::vec3(0.0f, 10.0f, -6.0f)),
              1e-3f);
}

TEST_F(StagePlayTest, TheFirstLevelPlayedWithKeysAloneIsComplete) {
    auto* level = world->FindFirstActive<Game::LevelsController>()->GetCurrentLevelItem();
    // In through the door, past two valuables on the left, out through the exit.
    const glm::vec2 path[] = {{0.0f, 2.6f}, {-3.0f, 2.6f}, {-3.0f, 2.0f}};
    // The points are floor positions as x and z. The assertion ends the test at the first point he
    // misses, because the later ones assume he stands at the one before.
    for (const glm::vec2& point : path) ASSERT_TRUE(SteerTo(point)) << point.x << ", " << point.y;
    Step(45);  // he stands at the first valuable until it goes off
    EXPECT_EQ(stage->GetMoneyController().LevelMoney(), 25);
    ASSERT_TRUE(SteerTo({-4.0f, 0.0f}));
    Step(45);
    EXPECT_EQ(stage->GetMoneyController().LevelMoney(), 50);
    EXPECT_FALSE(stage->IsComplete());
    // The result is ignored on purpose: he stops as soon as the exit area ends the stage, which
    // may be short of the target, and SteerTo then returns false after 180 frames.
    SteerTo({-4.0f, -2.5f}, 0.15f, 60 * 3);  // into the exit area, where the stage ends and he stops
    EXPECT_TRUE(stage->IsComplete());
    EXPECT_TRUE(level->IsComplete());
    EXPECT_TRUE(player->GetAnimatorController()->GetAnimator()->GetBool("victory"));
    EXPECT_LT(glm::length(Walk(20)), 1e-3f) << "he stands still for his victory";
}

TEST_F(StagePlayTest, TheCameraFollowsHimIntoEveryStageOfALevel) {
    auto* camera = world->FindFirstActive<Pilfero::Game::GameCameraItem>();
    auto& levels = *world->FindFirstActive<Game::LevelsController>();
    BurglarStandIn stand(*world);
    // The offset is the one the camera point has from the burglar, so this holds only while he
    // stands on the stage's start point and the camera has caught up with him.
    auto expectCameraOver = [&](const Game::LevelStageItem& s) {
        const glm::vec3 start = s.GetEnterExitController()->GetStartPoint()->Position();
        EXPECT_LT(glm::length(camera->GetTransform().Position() - (start + glm::vec3(0.0f, 10.0f, -6.0f))),
                  1e-3f);
    };
    // Checks the level and stage numbers as well as the active flag, since the finished stage may
    // still be the current one for some frames. Gives null when the wait runs out, so the caller
    // can end the test.
    auto waitForStage = [&](int levelIndex, int stageIndex) -> Game::LevelStageItem* {
        const bool started = StepUntil([&] {
            auto* level = levels.GetCurrentLevelItem();
            auto* current = level != nullptr ? level->GetCurrentStageItem() : nullptr;
            return levels.GetCurrentLevelIndex() == levelIndex && current != nullptr && current->IsActive() &&
                   current->GetIndex() == stageIndex;
        });
        EXPECT_TRUE(started) << "level " << levelIndex << " stage " << stageIndex;
        Step(2);
        return started ? levels.GetCurrentLevelItem()->GetCurrentStageItem() : nullptr;
    };
    auto play = [&](Game::LevelStageItem& s) {
        stand.Enter(s);
        stand.Take(s, 1000);
        stand.Leave(s);
    };

    expectCameraOver(*stage);
    play(*stage);
    auto* complete = world->FindFirstActive<Pilfero::Game::UI::UILevelCompleteScreen>();
    ASSERT_TRUE(StepUntil([&] { return complete->IsVisible(); }));
    Step(90);
    complete->OnContinueButtonClick();
    // Continue is pressed only once, after the first level. Finishing stage 0 of the next level
    // must lead to its stage 1 without another press.
    for (int index : {0, 1}) {
        Game::LevelStageItem* next = waitForStage(kFirstPlayLevel + 1, index);
        ASSERT_NE(next, nullptr);
        expectCameraOver(*next);
        play(*next);
    }
}

}  // namespace
}  // namespace Corvane::Project
