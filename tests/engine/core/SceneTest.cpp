#include "Recorder.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The position in this list is the build index: First is 0 and Second is 1.
        world.SetBuildOrder({
            {"First",
             [this](Scene&) { world.CreateGameObject("InFirst").AddComponent<Recorder>(journal, "F"); }},
            {"Second",
             [this](Scene&) { world.CreateGameObject("InSecond").AddComponent<Recorder>(journal, "S"); }},
        });
        world.onSceneLoaded.Add(this,
                                [this](Scene& s, LoadSceneMode) { journal.push_back("loaded " + s.Name()); });
        world.onSceneUnloaded.Add(this, [this](Scene& s) { journal.push_back("unloaded " + s.Name()); });
    }
    Journal journal;  // outlives the world, which reports into it while it shuts down
    World world;
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsSurvivors) {
    world.LoadSceneNow(0);
    GameObject& keeper = world.CreateGameObject("Keeper");
    world.DontDestroyOnLoad(keeper);
    // Forgets the first scene's creation, so the comparison starts with the frame that performs
    // the switch.
    journal.clear();
    world.LoadScene(1);
    EXPECT_EQ(world.ActiveScene().BuildIndex(), 0) << "a plain load waits for the frame's end";
    world.Step(0.016f);
    EXPECT_EQ(world.ActiveScene().BuildIndex(), 1);
    // The old scene plays its frame to the end and is torn down before its unloaded event; only
    // then is the new one built, with its loaded event after its objects are enabled.
    EXPECT_EQ(journal, (Journal{"F:start", "F:update", "F:late", "F:disable", "F:destroy", "unloaded First",
                                "S:create", "S:enable", "loaded Second"}));
    EXPECT_TRUE(world.IsDontDestroyOnLoad(keeper));
    // Keeper and InSecond remain; InFirst went with its scene.
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
    world.LoadSceneNow(0);
    world.LoadSceneNow(1, LoadSceneMode::Additive);
    EXPECT_EQ(world.LoadedScenes().size(), 2u);
    EXPECT_EQ(world.ActiveScene().BuildIndex(), 0);
    EXPECT_EQ(world.LoadedScenes()[1]->RootObjects().front()->Name(), "InSecond");
}

TEST_F(SceneTest, AsyncProgressStopsAtNineTenthsWhileActivationIsHeld) {
    world.LoadSceneNow(0);
    auto op = world.LoadSceneAsync(1);
    // With activation held, progress climbs to 0.9 and waits there. By the third frame it has
    // arrived, and three more frames do not move it.
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        world.Step(0.016f);
        progress.push_back(op->Progress());
    }
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(world.ActiveScene().BuildIndex(), 0);
    op->SetAllowSceneActivation(true);
    world.Step(0.016f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(world.ActiveScene().BuildIndex(), 1);
}

TEST_F(SceneTest, LoadAdvancesWhileItCountsFramesAndForOneFrameOnceReady) {
    world.LoadSceneNow(0);
    EXPECT_FALSE(world.SceneLoadAdvancing());
    auto op = world.LoadSceneAsync(1);
    op->SetAllowSceneActivation(false);
    std::vector<bool> advancing;
    for (int i = 0; i < 5; ++i) {
        advancing.push_back(world.SceneLoadAdvancing());
        world.Step(0.016f);
    }
    // Before each step: three load frames, the frame in which it became ready, then held back.
    EXPECT_EQ(advancing, (std::vector<bool>{true, true, true, true, false}));
    op->SetAllowSceneActivation(true);
    EXPECT_TRUE(world.SceneLoadAdvancing());
    world.Step(0.016f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(world.SceneLoadAdvancing());
}

TEST_F(SceneTest, UnknownBuildIndexIsRefused) {
    // Only 0 and 1 exist. The refusal is known at once, so the operation comes back done but not
    // succeeded, without a Step.
    auto op = world.LoadSceneAsync(5);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_EQ(world.LoadSceneNow(-1), nullptr);
}

TEST_F(SceneTest, ReloadingTheSameIndexMakesAFreshScene) {
    const auto firstId = world.LoadSceneNow(0)->Id();
    const auto secondId = world.LoadSceneNow(0)->Id();
    EXPECT_NE(firstId, secondId);
    // The second load replaced the first scene along with its object, so just one InFirst is left.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

}  // namespace
}  // namespace engine::test
