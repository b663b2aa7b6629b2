// Layer numbers from masks, and moving an object (and its hierarchy) to a layer.

#include "ExtensionsFixture.hpp"
#include "extensions/LayerMaskExtensions.hpp"
#include "extensions/LayerNames.hpp"
#include "extensions/ObjectExtensions.hpp"

#include "engine/log/LogCapture.hpp"

#include <cstdint>

namespace Corvane::Extensions::test {
namespace {

// An empty mask gives 0, the same as a mask with only layer 0, so a caller who must tell them
// apart has to test the mask itself. Bits 3 and 5 make the mask 40, and the lower one, 3, is the
// result.
TEST(FirstSetLayerTest, YieldsTheLowestSetBitIncludingBitZero) {
    struct Case {
        std::uint32_t mask;
        int layer;
    };
    const Case cases[] = {
        {0u, 0},                     // empty
        {1u << 0, 0},                // only layer 0
        {(1u << 0) | (1u << 7), 0},  // layer 0 wins over higher ones
        {(1u << 3) | (1u << 5), 3},
        {1u << 1, 1},
        {1u << 31, 31},
        {0xFFFFFFFFu, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(FirstSetLayer(c.mask), c.layer);
    }
    // Fails to compile if the function can no longer be evaluated at compile time.
    static_assert(FirstSetLayer(1u << 9) == 9);
}

// A chain of root, child and hidden, with the last one inactive, so a walk that skips inactive
// objects would be noticed.
class SetLayerTest : public ExtensionsFixture {
  protected:
    engine::GameObject& root = world.CreateGameObject("Resident");
    engine::GameObject& child = world.CreateGameObject("Body", &root.GetTransform());
    engine::GameObject& hidden = world.CreateGameObject("Hidden", &child.GetTransform());

    void SetUp() override { hidden.SetActive(false); }
    // Layer names are static and outlive the fixture, so a name set in one test would otherwise
    // still be there in the next.
    void TearDown() override { LayerNames::Reset(); }
};

TEST_F(SetLayerTest, MovesTheWholeHierarchyInactiveObjectsIncluded) {
    SetLayer(root, 9, true);
    EXPECT_EQ(root.Layer(), 9);
    EXPECT_EQ(child.Layer(), 9);
    EXPECT_EQ(hidden.Layer(), 9);

    // Without the flag only the root changes; the child keeps the 9 from the call before.
    SetLayer(root, 4, false);
    EXPECT_EQ(root.Layer(), 4);
    EXPECT_EQ(child.Layer(), 9);
}

TEST_F(SetLayerTest, ByNameLooksTheLayerUp) {
    LayerNames::SetName(11, "DeadBody");
    SetLayer(root, "DeadBody", true);
    EXPECT_EQ(hidden.Layer(), 11);
    SetLayer(root, "Default", false);
    EXPECT_EQ(root.Layer(), 0);
}

TEST_F(SetLayerTest, BadInputChangesNothing) {
    engine::log::ScopedLogCapture capture;
    // The one valid call, which gives the later ones a known layer to leave alone.
    SetLayer(root, 3, true);
    SetLayer(root, "NoSuchLayer", true);
    // Layers run from 0 to 31, one per bit of a 32-bit mask, so 32 is the first number past the
    // end.
    SetLayer(root, 32, true);
    SetLayer(engine::Handle<engine::GameObject>{}, 5, true);
    EXPECT_EQ(root.Layer(), 3);
    EXPECT_EQ(hidden.Layer(), 3);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "NoSuchLayer"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "layer 32"));

    // The handle is taken while the child still exists. After the destruction the fixture's
    // reference to it is dangling, so only the handle and the root are used.
    engine::Handle<engine::GameObject> gone(child);
    world.DestroyImmediate(child);
    SetLayer(gone, 5, true);  // a destroyed object is skipped
    EXPECT_EQ(root.Layer(), 3);
}

}  // namespace
}  // namespace Corvane::Extensions::test
