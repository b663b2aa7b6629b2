// The callback relays (animation events, particle stop) and the particle attractor's timing.

#include "ExtensionsFixture.hpp"
#include "extensions/AnimatorCallbacksInvoker.hpp"
#include "extensions/ParticleAttractor.hpp"
#include "extensions/ParticleSystemInvoker.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace Corvane::Extensions::test {
namespace {

using engine::render::ParticleSystem;

// The callbacks write into one shared journal, so a test can check which of them ran, with what
// value and in what order.
class RelaysTest : public ExtensionsFixture {
  protected:
    std::vector<std::string> journal;
};

TEST_F(RelaysTest, AnimationEventsReachTheEventOfTheirFunction) {
    auto& invoker = world.CreateGameObject("Valuable").AddComponent<AnimatorCallbacksInvoker>();
    invoker.onStringCallback.Add(this, [this](const std::string& s) { journal.push_back("string " + s); });
    invoker.onIntCallback.Add(this, [this](int i) { journal.push_back("int " + std::to_string(i)); });
    invoker.onFloatCallback.Add(this, [this](float f) { journal.push_back("float " + std::to_string(f)); });

    struct Case {
        const char* function;
        const char* expected;  // nullptr: not relayed
    };
    const Case cases[] = {
        {"InvokeStringCallback", "string take"},
        {"InvokeIntCallback", "int 3"},
        {"InvokeFloatCallback", "float 0.500000"},
        {"Footstep", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        journal.clear();
        engine::AnimationEvent event;
        event.function = c.function;
        // The three parameters are filled in for each case, so only the function name decides
        // which event fires and a wrong choice shows up in the journal.
        event.stringParameter = "take";
        event.intParameter = 3;
        event.floatParameter = 0.5f;
        // The call goes through the receiver interface, the type by which an event reaches the
        // invoker.
        static_cast<engine::IAnimationEventReceiver&>(invoker).OnAnimationEvent(event);
        // The whole journal is compared, so a second callback firing as well would fail too. The
        // float is printed by std::to_string with six decimals, hence "0.500000".
        EXPECT_EQ(journal, c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
    }
}

class ParticleRelaysTest : public RelaysTest {
  protected:
    /// A short burst effect: emits for 0.25 s, each particle lives 0.25 s, never loops.
    ParticleSystem& MakeEffect(engine::GameObject& go) {
        auto& system = go.AddComponent<ParticleSystem>();
        system.SetPlayOnAwake(false);
        system.SetLooping(false);
        system.SetDuration(0.25f);
        system.SetStartLifetime(0.25f);
        system.SetStartSpeed(2.0f);
        // Set to Disable on purpose, so that a test can see the invoker replace it with None.
        system.SetStopAction(engine::render::ParticleStopAction::Disable);
        return system;
    }
};

TEST_F(ParticleRelaysTest, TheInvokerReportsTheStopInsteadOfDisabling) {
    engine::GameObject& go = world.CreateGameObject("Coins");
    ParticleSystem& system = MakeEffect(go);
    // Added after the particle system, which it then finds on its own object without being given
    // it.
    auto& invoker = go.AddComponent<ParticleSystemInvoker>();
    EXPECT_EQ(invoker._particleSystem.Get(), &system);  // found on the same object
    EXPECT_EQ(system.StopAction(), engine::render::ParticleStopAction::None);
    int stops = 0;
    invoker.onStopped.Add(this, [&] { ++stops; });

    system.Play();
    // Eight frames, well past the 0.25 s of emission plus the 0.25 s that the last particle lives.
    Run(1.0f);
    EXPECT_EQ(stops, 1);
    // With the original Disable action the object would have been switched off by the stop.
    EXPECT_TRUE(go.ActiveSelf());
}

TEST_F(ParticleRelaysTest, TheAttractorCallsBackInOrderAndEndsInactive) {
    engine::GameObject& target = world.CreateGameObject("MoneyCounter");
    target.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});

    engine::GameObject& attractorObject = world.CreateGameObject("CoinFlight");
    engine::GameObject& effectObject = world.CreateGameObject("Coins", &attractorObject.GetTransform());
    ParticleSystem* system = nullptr;
    Tools::ParticleAttractor* attractor = nullptr;
    {
        // The components and the attractor's three fields are set up within one scope. Right after
        // it closes, before any frame, the attractor's object is already inactive.
        engine::World::ConstructionScope scope(world);
        system = &MakeEffect(effectObject);
        auto& invoker = effectObject.AddComponent<ParticleSystemInvoker>();
        attractor = &attractorObject.AddComponent<Tools::ParticleAttractor>();
        attractor->_gameObject = attractorObject;
        attractor->_particleSystem = *system;
        attractor->_particleSystemInvoker = invoker;
    }
    EXPECT_FALSE(attractorObject.ActiveSelf());  // hidden until it plays

    bool sawParticlesPulled = false;
    // Zero means "not called yet" for both frame numbers; the loop's condition and the check for
    // pulled particles rely on it.
    std::uint64_t invokeFrame = 0;
    std::uint64_t finishFrame = 0;
    attractor->Play(
        40, &target.GetTransform(), 0.25f,
        [&] {
            journal.push_back("invoke at " + std::to_string(world.GetTime().time));
            invokeFrame = world.GetTime().frameSerial;
        },
        [&] {
            // Records the state at the very moment of the callback, so the journal shows that the
            // object was switched off and the system stopped before finish was called.
            journal.push_back(std::string("finish, attractor ") +
                              (attractorObject.ActiveSelf() ? "active" : "inactive") + ", system " +
                              (system->IsPlaying() ? "playing" : "stopped"));
            finishFrame = world.GetTime().frameSerial;
        });
    EXPECT_TRUE(attractorObject.ActiveSelf());
    EXPECT_EQ(system->EmissionRate(), 40.0f);

    // At most 16 frames, or 2 s. If finish never comes the loop still ends, and the check of the
    // journal's size reports it.
    for (int frame = 0; frame < 16 && finishFrame == 0; ++frame) {
        world.Step(kFrame);
        if (invokeFrame != 0 && system->ParticleCount() > 0) {
            // After a pull every particle sits between its origin side and the target, closer to the
            // target the older it is.
            for (const auto& p : system->Particles()) {
                // Particle positions are in the system's simulation space; the 1 as fourth
                // component makes the matrix apply its translation too. The target is 5 units from
                // the world origin, so a smaller distance counts as pulled. The local name hides
                // the fixture's world inside this loop.
                const glm::vec3 world = glm::vec3(system->SimulationToWorld() * glm::vec4(p.position, 1.0f));
                if (glm::length(world - glm::vec3(5.0f, 0.0f, 0.0f)) < 5.0f) sawParticlesPulled = true;
            }
        }
    }
    // Has to stop the test on a mismatch, because the lines below index both entries.
    ASSERT_EQ(journal.size(), 2u);
    // The delay of 0.25 s is two frames of 0.125 s; both are exact in binary, so the printed time
    // can be compared as text.
    EXPECT_EQ(journal[0], "invoke at 0.250000");
    EXPECT_EQ(journal[1], "finish, attractor inactive, system stopped");
    // Strictly greater: finish must come in a later frame than invoke, not merely after it in the
    // same one.
    EXPECT_GT(finishFrame, invokeFrame);
    EXPECT_TRUE(sawParticlesPulled);

    Run(1.0f);
    EXPECT_EQ(journal.size(), 2u);  // each callback once
}

}  // namespace
}  // namespace Corvane::Extensions::test
