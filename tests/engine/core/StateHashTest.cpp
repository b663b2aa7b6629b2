// The state hash: equal for equal worlds, and different for any change a run could make.
#include "engine/core/GameObject.hpp"
#include "engine/core/StateHash.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace engine::test {
namespace {

// Two children under a root, built the same way each time.
std::uint64_t HashOf(
    const std::function<void(World&, GameObject& root, GameObject& a, GameObject& b)>& change) {
    // Each call builds its own world in the same order, so a differing hash can only come from the
    // change passed in.
    World world;
    GameObject& root = world.CreateGameObject("Root");
    GameObject& a = world.CreateGameObject("A", &root.GetTransform());
    GameObject& b = world.CreateGameObject("B", &root.GetTransform());
    a.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    // The change runs after the setup and before the frame, so it may edit, add or destroy objects
    // and still be fully applied when the hash is taken.
    change(world, root, a, b);
    world.Step(0.0f);  // deferred destruction happens here
    StateHasher hasher;
    HashWorldObjects(world, hasher);
    return hasher.Value();
}

TEST(StateHashTest, EqualWorldsHashAlikeAndEveryChangeARunCouldMakeShows) {
    const auto same = [](World&, GameObject&, GameObject&, GameObject&) {};
    const std::uint64_t base = HashOf(same);
    // Two separately built worlds must agree, which would fail if something that varies between
    // runs, such as a memory address, entered the hash.
    EXPECT_EQ(HashOf(same), base);
    // Each row makes a single change, and its text is printed if the hash fails to notice it.
    const struct {
        const char* what;
        std::function<void(World&, GameObject&, GameObject&, GameObject&)> change;
    } changes[] = {
        {"a position by one float step",
         [](World&, GameObject&, GameObject& a, GameObject&) {
             // nextafter gives the smallest float above 3, so a hash that rounded positions or
             // compared them with a tolerance would miss it.
             a.GetTransform().SetLocalPosition({1.0f, 2.0f, std::nextafter(3.0f, 4.0f)});
         }},
        {"a rotation",
         [](World&, GameObject&, GameObject&, GameObject& b) {
             b.GetTransform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"a scale",
         [](World&, GameObject& root, GameObject&, GameObject&) {
             root.GetTransform().SetLocalScale({2, 2, 2});
         }},
        {"an active switch", [](World&, GameObject&, GameObject&, GameObject& b) { b.SetActive(false); }},
        {"a name", [](World&, GameObject&, GameObject& a, GameObject&) { a.SetName("C"); }},
        {"a layer", [](World&, GameObject&, GameObject& a, GameObject&) { a.SetLayer(3); }},
        {"a new object", [](World& w, GameObject&, GameObject&, GameObject&) { w.CreateGameObject("D"); }},
        {"a destroyed object", [](World& w, GameObject&, GameObject&, GameObject& b) { w.Destroy(b); }},
        {"the hierarchy", [](World&, GameObject&, GameObject& a,
                             GameObject& b) { b.GetTransform().SetParent(&a.GetTransform(), false); }},
    };
    // The hierarchy row passes false to SetParent, which keeps B's local pose; the parent link is
    // what has to show.
    for (const auto& c : changes) EXPECT_NE(HashOf(c.change), base) << c.what;
}

// The first two hashers receive the same characters, abc, cut as ab+c and a+bc, so the boundaries
// between values must count too. The third gets the pieces of the first in reverse order.
TEST(StateHashTest, ValuesAddedInADifferentCutOrOrderHashDifferently) {
    StateHasher ab, a_b, ba;
    ab.Add(std::string_view("ab"));
    ab.Add(std::string_view("c"));
    a_b.Add(std::string_view("a"));
    a_b.Add(std::string_view("bc"));
    ba.Add(std::string_view("c"));
    ba.Add(std::string_view("ab"));
    EXPECT_NE(ab.Value(), a_b.Value());
    EXPECT_NE(ab.Value(), ba.Value());
    // The text has a fixed width of 16 hex digits after 0x, leading zeros included.
    EXPECT_EQ(FormatStateHash(0x00ab00000000cdefull), "0x00ab00000000cdef");
}

}  // namespace
}  // namespace engine::test
