/*
 * These tests compile a controller description into an AnimatorGraph and inspect the result
 * without playing it. One small clip library and one sound controller serve as the base, and each
 * fault case alters a fresh copy of that controller. A fault must be logged with the field it
 * concerns, yet Build still returns a graph with a usable default state. The fault messages carry
 * indices, so they depend on the order in which the base controller lists its entries.
 */
#include "engine/animation/AnimatorGraph.hpp"
#include "engine/animation/AnimatorParameterId.hpp"
#include "engine/animation/ClipBuilder.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace engine::test {
namespace {

// Both clips drive "RightLeg", which makes the shared bone a test of merging. The order of clips
// and tracks matters too, since the expected bone list is LeftLeg, RightLeg, Arm.
AnimationClipLibrary Clips() {
    AnimationClipLibrary clips;
    clips.Add(ClipBuilder("Walk", 1.0f, true)
                  .Swing("LeftLeg", {20, 0, 0}, 0.0f)
                  .Swing("RightLeg", {20, 0, 0}, 0.5f)
                  .Build());
    clips.Add(ClipBuilder("Wave", 1.0f, false)
                  .Swing("RightLeg", {0, 0, 30}, 0.0f)
                  .Swing("Arm", {0, 0, 30}, 0.0f)
                  .Build());
    return clips;
}

// Fault cases address these entries by index, so inserting or reordering any of them shifts both
// the lambdas and the expected messages. "Idle" deliberately has no clip, which is valid and must
// not be logged as a missing one.
AnimatorController GoodController() {
    AnimatorController c;
    c.name = "hero";
    c.parameters = {{"move", AnimatorParameterType::Bool, false},
                    {"wave", AnimatorParameterType::Trigger, false}};
    c.states = {{"Idle", "", 1.0f}, {"Walk", "Walk", 1.0f}, {"Wave", "Wave", 1.0f}};
    c.transitions = {{"Idle", "Walk", {{"move", true}}, false, 1.0f, 0.2f, false},
                     {"Walk", "Idle", {{"move", false}}, false, 1.0f, 0.2f, false},
                     {"AnyState", "Wave", {{"wave", true}}, false, 1.0f, 0.1f, false},
                     {"Wave", "Idle", {}, true, 1.0f, 0.2f, false}};
    c.defaultState = "Idle";
    return c;
}

TEST(AnimatorGraphTest, ResolvesNamesToIndicesAndGathersTheBones) {
    // The library passed here is a temporary that is gone after this statement, so the clip read
    // below must be kept alive by the graph.
    const auto graph = AnimatorGraph::Build(GoodController(), Clips());
    ASSERT_EQ(graph->States().size(), 3u);
    EXPECT_EQ(graph->DefaultState(), 0);
    EXPECT_EQ(graph->States()[1].clip->name, "Walk");
    EXPECT_EQ(graph->States()[0].clip, nullptr);
    EXPECT_EQ(graph->BoneNames(), (std::vector<std::string>{"LeftLeg", "RightLeg", "Arm"}))
        << "each bone once";
    // The Wave clip drives RightLeg and Arm, which are entries 1 and 2 of the bone list above.
    EXPECT_EQ(graph->States()[2].trackBones, (std::vector<int>{1, 2}));
    // The any-state transition is kept in a list of its own, by its index 2 in the controller.
    // Walk's own list therefore holds just transition 1.
    EXPECT_EQ(graph->AnyStateTransitions(), std::vector<int>{2});
    EXPECT_EQ(graph->States()[1].transitions, std::vector<int>{1});
    EXPECT_EQ(graph->FindParameter(AnimatorParameterId("wave")), 1);
}

// Of the four base transitions, transitionsLeft is 3 when the fault makes one unusable and 4 when
// it can be repaired or lies elsewhere. A negative duration, for example, becomes 0 and its
// transition stays.
struct FaultCase {
    const char* name;
    std::function<void(AnimatorController&)> spoil;
    const char* error;
    int transitionsLeft;
};

class AnimatorGraphFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(AnimatorGraphFaultTest, IsLoggedWithTheFieldAndTheRestStillBuilds) {
    AnimatorController controller = GoodController();
    GetParam().spoil(controller);
    log::ScopedLogCapture capture;
    const auto graph = AnimatorGraph::Build(controller, Clips(), "hero.json");
    EXPECT_TRUE(capture.Contains(log::Level::Error, GetParam().error)) << GetParam().error;
    EXPECT_EQ(static_cast<int>(graph->Transitions().size()), GetParam().transitionsLeft);
    // Whatever the fault, the graph must still have a state to start in.
    EXPECT_NE(graph->DefaultState(), AnimatorGraph::kNone);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorGraphFaultTest,
    ::testing::Values(
        FaultCase{"UnknownTarget", [](auto& c) { c.transitions[0].to = "Wlak"; },
                  "hero.json: transitions[0].to = 'Wlak' names no state", 3},
        FaultCase{"UnknownSource", [](auto& c) { c.transitions[1].from = "Running"; },
                  "transitions[1].from = 'Running' names no state", 3},
        FaultCase{"UnknownParameter", [](auto& c) { c.transitions[1].conditions[0].parameter = "moving"; },
                  "transitions[1].conditions[0].parameter = 'moving' names no parameter", 3},
        FaultCase{"TriggerTestedFalse", [](auto& c) { c.transitions[2].conditions[0].value = false; },
                  "trigger 'wave' can only be tested for being set", 3},
        FaultCase{"FiresEveryFrame", [](auto& c) { c.transitions[3].hasExitTime = false; },
                  "transitions[3] ('Wave' -> 'Idle') has neither conditions nor an exit time", 3},
        FaultCase{"NegativeDuration", [](auto& c) { c.transitions[0].duration = -1.0f; },
                  "transitions[0].duration = -1 is not >= 0; using 0", 4},
        FaultCase{"MissingClip", [](auto& c) { c.states[1].clip = "Walking"; },
                  "states[1].clip = 'Walking' names no clip", 4},
        FaultCase{"DuplicateState",
                  [](auto& c) {
                      // The copy is appended at index 3, so the "Walk" at index 1 remains the one
                      // that transitions refer to.
                      c.states.push_back({"Walk", "", 1.0f});
                  },
                  "states[3].name = 'Walk' repeats an earlier state", 4},
        FaultCase{"DuplicateParameter",
                  [](auto& c) {
                      // The repeat has another type than the original, so the two entries share
                      // nothing but the name.
                      c.parameters.push_back({"move", AnimatorParameterType::Trigger, false});
                  },
                  "parameters[2].name = 'move' repeats", 4},
        FaultCase{"UnknownDefaultState", [](auto& c) { c.defaultState = "Sleep"; },
                  "defaultState = 'Sleep' names no state; starting in 'Idle'", 4}),
    [](const auto& info) { return info.param.name; });

// A controller with no states is not a failure: Build returns a graph, and kNone stands in for the
// default state.
TEST(AnimatorGraphTest, EmptyControllerBuildsAGraphWithoutStates) {
    const auto graph = AnimatorGraph::Build({}, Clips());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->DefaultState(), AnimatorGraph::kNone);
}

}  // namespace
}  // namespace engine::test
