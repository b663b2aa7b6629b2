// Ray casts and overlaps tell the caller when its buffer held fewer results than there were.
#include "PhysicsTestSupport.hpp"

#include "engine/physics/MeshCollider.hpp"

#include <array>
#include <string>
#include <vector>

namespace engine::test {
namespace {

struct BufferCase {
    int colliders;
    std::size_t slots;
    float reach;  // how far the ray goes, or the sphere's radius
    int filled;
    bool tooSmall;
};

class QueryBufferTest : public PhysicsTest, public ::testing::WithParamInterface<BufferCase> {};

// Walls one unit apart on the ray's line, and balls in a row inside the sphere.
TEST_P(QueryBufferTest, RayCastsAndOverlapsSayWhenTheBufferWasTooSmall) {
    const BufferCase c = GetParam();
    for (int i = 1; i <= c.colliders; ++i) {
        Box("wall" + std::to_string(i), {0, 0, float(i)}, {4, 4, 0.2f});
        Sphere("ball" + std::to_string(i), {100.0f + float(i) * 0.5f, 0, 0}, 0.1f);
    }
    std::vector<RaycastHit> hits(c.slots);
    const QueryCount ray = physics.RaycastAll({0, 0, 0}, {0, 0, 1}, c.reach, hits);
    EXPECT_EQ(ray.count, c.filled);
    EXPECT_EQ(ray.bufferTooSmall, c.tooSmall);

    std::vector<Collider*> found(c.slots);
    const float radius = c.reach * 0.5f;  // balls every half unit from x = 100.5
    const QueryCount overlap = physics.OverlapSphere({100.0f, 0, 0}, radius, found);
    EXPECT_EQ(overlap.count, c.filled);
    EXPECT_EQ(overlap.bufferTooSmall, c.tooSmall);
}

INSTANTIATE_TEST_SUITE_P(Buffers, QueryBufferTest,
                         ::testing::Values(BufferCase{5, 8, 5.5f, 5, false},    // room to spare
                                           BufferCase{5, 5, 5.5f, 5, false},    // exactly full
                                           BufferCase{5, 3, 5.5f, 3, true},     // two left out
                                           BufferCase{5, 3, 3.5f, 3, false},    // the rest out of reach
                                           BufferCase{5, 0, 5.5f, 0, true},     // no slot at all
                                           BufferCase{0, 0, 5.5f, 0, false}));  // nothing to find

TEST_F(PhysicsTest, AMeshCrossedTwiceFitsOneSlot) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1},
                      {-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}};
    mesh->indices = {0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6};  // two stacked squares
    Object("shelves", {0, 0, 0}).AddComponent<MeshCollider>().SetMesh(mesh);
    std::array<RaycastHit, 1> one{};
    const QueryCount ray = physics.RaycastAll({0.2f, 5, 0.3f}, {0, -1, 0}, 10.0f, one);
    EXPECT_EQ(ray.count, 1);
    EXPECT_FALSE(ray.bufferTooSmall) << "the lower square is the same collider, not a lost one";
}

}  // namespace
}  // namespace engine::test
