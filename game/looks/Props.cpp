/*
 * Builds the meshes of things lying around a house: valuables, traps and coins. The public
 * functions pick a shape and create the builder, the Add helpers put their parts into it, and the
 * caller bakes the result under a name. Most helpers derive a darker shade from the colour they
 * are given, so one colour is enough to restyle a prop. The toilet trap borrows its toilet from
 * the furniture code through AddToilet.
 */
#include "game/looks/Props.hpp"

#include "engine/render/procedural/MeshBuilder.hpp"
#include "game/looks/Furniture.hpp"
#include "game/looks/ProceduralParts.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Corvane::Pilfero::Game::Looks {

using namespace engine;
using namespace engine::render;

namespace {

constexpr Color kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color kDarkGold{0.8f, 0.6f, 0.1f, 1.0f};

glm::quat AboutX(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}
glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

/// The rotation that turns +Y onto `direction` (unit).
glm::quat YTo(const glm::vec3& direction) {
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 axis = glm::cross(up, direction);
    const float s = glm::length(axis);
    // s is the sine of the angle and also the length of the axis. Near zero the axis is undefined,
    // so straight up and straight down are handled apart.
    if (s < 1e-6f) return glm::dot(up, direction) > 0.0f ? glm::quat(1, 0, 0, 0) : AboutX(180.0f);
    return glm::angleAxis(std::atan2(s, glm::dot(up, direction)), axis / s);
}

// Two cones share their wide ends at y = 0.28. The lower one is flipped and reaches down to 0.06,
// so the gem hovers above the floor; the flat top is at 0.37.
void AddGem(MeshBuilder& b, const Color& stone) {
    const Color facet{stone.r * 0.75f, stone.g * 0.75f, stone.b * 0.75f, stone.a};
    b.AddFrustum({0.0f, 0.28f, 0.0f}, 0.2f, 0.0f, 0.22f, 8, facet, AboutX(180.0f));  // pavilion, tip down
    b.AddFrustum({0.0f, 0.28f, 0.0f}, 0.2f, 0.12f, 0.09f, 8, stone);                 // crown
}

// The body ends at y = 0.24, where the lid begins. The band is 0.01 deeper than the lid, so it
// stands out 0.005 at front and back, and the lock covers the seam.
void AddChest(MeshBuilder& b, const Color& wood) {
    const Color lid{wood.r * 0.8f, wood.g * 0.8f, wood.b * 0.8f, wood.a};
    b.AddBox({0.0f, 0.12f, 0.0f}, {0.45f, 0.24f, 0.3f}, wood);
    b.AddBox({0.0f, 0.28f, 0.0f}, {0.47f, 0.08f, 0.32f}, lid);
    b.AddBox({0.0f, 0.16f, 0.0f}, {0.08f, 0.33f, 0.33f}, kGold);       // band
    b.AddBox({0.0f, 0.22f, 0.17f}, {0.07f, 0.08f, 0.02f}, kDarkGold);  // lock
}

// The sphere takes radii: 0.18 around a centre at 0.18 rests on the floor. Neck, tie and flared
// top overlap a little, so no gap shows between them.
void AddBag(MeshBuilder& b, const Color& cloth) {
    const Color tie{cloth.r * 0.6f, cloth.g * 0.6f, cloth.b * 0.6f, cloth.a};
    b.AddSphere({0.0f, 0.18f, 0.0f}, {0.21f, 0.18f, 0.21f}, 4, 8, cloth);
    b.AddFrustum({0.0f, 0.33f, 0.0f}, 0.08f, 0.05f, 0.06f, 6, cloth);
    b.AddPrism({0.0f, 0.38f, 0.0f}, 0.065f, 0.03f, 6, tie);
    b.AddFrustum({0.0f, 0.39f, 0.0f}, 0.05f, 0.1f, 0.06f, 6, cloth);        // the gathered top
    b.AddPrism({0.0f, 0.2f, 0.2f}, 0.06f, 0.01f, 8, kGold, AboutX(90.0f));  // a coin badge at the front
}

void AddBanana(MeshBuilder& b) {
    const Color yellow{1.0f, 0.88f, 0.2f, 1.0f};
    const Color tip{0.45f, 0.32f, 0.12f, 1.0f};
    // A crescent of short prisms along an arc lying on the floor, thickest in the middle.
    constexpr int kSegments = 7;
    const float radius = 0.22f, start = glm::radians(-60.0f), end = glm::radians(60.0f);
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = start + (end - start) * static_cast<float>(i) / kSegments;
        const float a1 = start + (end - start) * static_cast<float>(i + 1) / kSegments;
        // The arc bulges towards +Z. Taking off 0.6 of the radius brings it back over the origin,
        // with z between -0.022 and 0.088 instead of 0.11 and 0.22.
        const glm::vec3 p0(std::sin(a0) * radius, 0.04f, std::cos(a0) * radius - radius * 0.6f);
        const glm::vec3 p1(std::sin(a1) * radius, 0.04f, std::cos(a1) * radius - radius * 0.6f);
        // 1 at the centre of the crescent, falling towards the ends: segment 3 gives 1 and a
        // thickness of 0.045, segment 0 gives about 0.14 and 0.028.
        const float middle =
            1.0f - std::abs(static_cast<float>(i) + 0.5f - kSegments * 0.5f) / (kSegments * 0.5f);
        const float thickness = 0.025f + 0.02f * middle;
        const bool end_ = i == 0 || i == kSegments - 1;
        // The extra 15 percent of length makes neighbours overlap, closing the wedges that open
        // where straight prisms meet at an angle.
        b.AddPrism((p0 + p1) * 0.5f, thickness, glm::length(p1 - p0) * 1.15f, 6, end_ ? tip : yellow,
                   YTo(glm::normalize(p1 - p0)));
    }
}

void AddCatapult(MeshBuilder& b) {
    const Color wood{0.6f, 0.4f, 0.22f, 1.0f};
    const Color dark{0.42f, 0.27f, 0.14f, 1.0f};
    const Color metal{0.6f, 0.62f, 0.66f, 1.0f};
    b.AddBox({0.0f, 0.03f, 0.0f}, {0.5f, 0.06f, 0.7f}, wood);  // base board
    for (float side : {-1.0f, 1.0f}) b.AddBox({side * 0.18f, 0.16f, -0.05f}, {0.05f, 0.22f, 0.05f}, dark);
    // A prism stands along Y, so it is laid along X here; at 0.42 long it just passes the outer
    // faces of the two posts.
    b.AddPrism({0.0f, 0.25f, -0.05f}, 0.03f, 0.42f, 6, metal, AboutZ(90.0f));  // axle
    // The arm leans back from the axle; the cup sits at its raised end.
    const glm::quat lean = AboutX(-35.0f);
    // The offset is turned by the same rotation as the box, so the arm pivots about the axle and
    // not about its own middle.
    b.AddBox(glm::vec3(0.0f, 0.25f, -0.05f) + lean * glm::vec3(0.0f, 0.0f, -0.2f), {0.06f, 0.05f, 0.5f}, wood,
             lean);
    // Measured from the axle with the same lean, so a new angle moves the cup along with the arm.
    // The cup itself is not turned and stays upright.
    const glm::vec3 cup = glm::vec3(0.0f, 0.25f, -0.05f) + lean * glm::vec3(0.0f, 0.03f, -0.43f);
    b.AddFrustum(cup, 0.05f, 0.09f, 0.06f, 8, metal);
    b.AddBox({0.0f, 0.09f, 0.25f}, {0.3f, 0.06f, 0.06f}, dark);  // stop bar
}

// Adds only the plate, whose top is at y = 0.02; BuildTrap lifts the toilet by that amount, so the
// two numbers must change together.
void AddToiletTrap(MeshBuilder& b) {
    const Color plate{0.95f, 0.75f, 0.15f, 1.0f};
    b.AddPrism({0.0f, 0.01f, 0.0f}, 0.42f, 0.02f, 12, plate);
}

}  // namespace

// `color` is the main colour; gold fittings and darker parts follow from the helpers.
std::shared_ptr<Mesh> BuildValuable(ValuableShape shape, const Color& color) {
    MeshBuilder b;
    switch (shape) {
        case ValuableShape::Gem:
            AddGem(b, color);
            return b.Build("Valuable Gem");
        case ValuableShape::Box:
            AddChest(b, color);
            return b.Build("Valuable Box");
        case ValuableShape::Bag:
            AddBag(b, color);
            return b.Build("Valuable Bag");
    }
    // Reached only by a value outside the enum, which gives a mesh without parts, not a null
    // pointer.
    return b.Build("Valuable");
}

// Supplies a default colour for the shape and leaves the building to the overload above.
std::shared_ptr<Mesh> BuildValuable(ValuableShape shape) {
    switch (shape) {
        case ValuableShape::Gem:
            return BuildValuable(shape, Color{0.2f, 0.85f, 0.95f, 1.0f});
        case ValuableShape::Box:
            return BuildValuable(shape, Color{0.55f, 0.35f, 0.2f, 1.0f});
        case ValuableShape::Bag:
            return BuildValuable(shape, Color{0.8f, 0.7f, 0.5f, 1.0f});
    }
    return BuildValuable(shape, Color{});
}

std::shared_ptr<Mesh> BuildTrap(TrapShape shape) {
    MeshBuilder b;
    switch (shape) {
        case TrapShape::Banana:
            AddBanana(b);
            return b.Build("Trap Banana");
        case TrapShape::Catapult:
            AddCatapult(b);
            return b.Build("Trap Catapult");
        case TrapShape::Toilet:
            // A hazard plate with a smaller toilet standing on it.
            AddToiletTrap(b);
            detail::AddToilet(b, ToiletShape{.scale = 0.8f},
                              glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.02f, 0.0f)));
            return b.Build("Trap Toilet");
    }
    return b.Build("Trap");
}

std::shared_ptr<Mesh> BuildCoin(float radius, float thickness, const Color& color) {
    // Written as a negated test so that NaN gets the default too.
    if (!(radius > 0.0f)) radius = 0.15f;
    if (!(thickness > 0.0f)) thickness = 0.03f;
    const Color rim{color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, color.a};
    MeshBuilder b;
    b.AddPrism({0.0f, 0.0f, 0.0f}, radius, thickness, 12, rim, AboutX(90.0f));
    // Narrower but thicker than the rim disc, so the face stands out on both sides: at a thickness
    // of 0.03 it is 0.039, or 0.0045 per side. The coin is centred on the origin, so half of it
    // lies below y = 0.
    b.AddPrism({0.0f, 0.0f, 0.0f}, radius * 0.78f, thickness * 1.3f, 12, color, AboutX(90.0f));
    return b.Build("Coin");
}

}  // namespace Corvane::Pilfero::Game::Looks
