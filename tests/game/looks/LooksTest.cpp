// The game's procedural looks: well-formed meshes that stand on the floor, and figures dressed
// onto skeletons.
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/procedural/UnitShapes.hpp"
#include "game/looks/Furniture.hpp"
#include "game/looks/HouseParts.hpp"
#include "game/looks/Humanoid.hpp"
#include "game/looks/Props.hpp"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Pilfero::Game::Looks {
namespace {

using namespace engine;
using namespace engine::render;

// Checks the meshes built in code for the house and its props, and the figures made by hanging
// such meshes on a skeleton. Each piece is a row of name, builder and expected lowest point, and
// one parameterised test runs over the rows, looking at triangles, normals and height. The figure
// tests create a skeleton first and then dress it, comparing the returned count with the renderers
// found below the hips. They also cover what is left out when a bone or the material is missing.
struct PieceCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> build;
    float expectedBaseY;  // where the piece's lowest point should be
};

// The builders are stored, not called, so a mesh is made inside its own test and a failure there
// is reported under that piece's name. The bases that are not 0 belong to pieces that reach below
// the origin, such as the floor tile and the coin, or hover above it, such as the gem.
std::vector<PieceCase> Pieces() {
    return {
        {"Wall", [] { return BuildWallSegment(); }, 0.0f},
        {"FloorTile", [] { return BuildFloorTile(); }, -0.052f},
        {"Door", [] { return BuildDoor(); }, 0.0f},
        {"Table", [] { return BuildTable(); }, 0.0f},
        {"Chair", [] { return BuildChair(); }, 0.0f},
        {"Sofa", [] { return BuildSofa(); }, 0.0f},
        {"Bed", [] { return BuildBed(); }, 0.0f},
        {"Toilet", [] { return BuildToilet(); }, 0.0f},
        {"Gem", [] { return BuildValuable(ValuableShape::Gem); }, 0.06f},
        {"Box", [] { return BuildValuable(ValuableShape::Box); }, 0.0f},
        {"Bag", [] { return BuildValuable(ValuableShape::Bag); }, 0.0f},
        {"Banana", [] { return BuildTrap(TrapShape::Banana); }, 0.0f},
        {"Catapult", [] { return BuildTrap(TrapShape::Catapult); }, 0.0f},
        {"ToiletTrap", [] { return BuildTrap(TrapShape::Toilet); }, 0.0f},
        {"Coin", [] { return BuildCoin(); }, -0.15f},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PieceCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const PieceCase& c, std::ostream* os) {
    *os << c.name;
}

class ProceduralPieceTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ProceduralPieceTest, IsAWellFormedFlatShadedMeshOnTheFloor) {
    const auto mesh = GetParam().build();
    // These checks are fatal because the loop below indexes positions and normals without looking
    // again.
    ASSERT_TRUE(mesh);
    ASSERT_GT(mesh->IndexCount(), 0u);
    ASSERT_TRUE(mesh->HasNormals());
    ASSERT_TRUE(mesh->HasColors());
    const auto p = mesh->Positions();
    const auto n = mesh->Normals();
    const auto idx = mesh->Indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        // The cross product is as long as twice the triangle's area. Zero means that corners
        // coincide or lie on one line, and normalising it below would give NaN, so that check
        // stops the test.
        const glm::vec3 face = glm::cross(p[idx[t + 1]] - p[idx[t]], p[idx[t + 2]] - p[idx[t]]);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
        // Flat shading: each corner's normal is its triangle's, so winding and normal agree.
        EXPECT_GT(glm::dot(glm::normalize(face), n[idx[t]]), 0.999f) << "triangle " << t / 3;
        // The dot product above would also pass for a normal that is too long, so the length is
        // checked by itself.
        EXPECT_NEAR(glm::length(n[idx[t]]), 1.0f, 1e-4f);
    }
    // The tolerance is tight enough to tell the bases apart: the floor tile may lie between -0.082
    // and -0.022, so a tile resting at 0 fails.
    EXPECT_NEAR(mesh->Bounds().min.y, GetParam().expectedBaseY, 0.03f);
    EXPECT_GT(mesh->Bounds().max.y - mesh->Bounds().min.y, 0.01f);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(HouseAndProps, ProceduralPieceTest, ::testing::ValuesIn(Pieces()),
                         [](const auto& info) { return info.param.name; });

class HumanoidTest : public ::testing::Test {
  protected:
    World world;
    std::shared_ptr<Material> material = std::make_shared<Material>("Characters");
};

TEST_F(HumanoidTest, DressesEveryBoneWithPiecesThatFollowTheBones) {
    Transform& hips = CreateHumanoidSkeleton(world, nullptr);
    const int made = DressHumanoid(hips, HumanoidBoneNames{}, HumanoidLook{.material = material});
    // Hips, spine, head with hair and nose, two arms of two pieces, two legs of two pieces and a shoe.
    EXPECT_EQ(made, 3 + 2 + 4 + 6);

    std::vector<MeshRenderer*> renderers;
    hips.GetGameObject().GetComponentsInChildren(renderers);
    ASSERT_EQ(renderers.size(), static_cast<std::size_t>(made));
    // A set of pointers counts different mesh objects, so equal copies made for each piece would
    // show up as many meshes.
    std::set<const Mesh*> meshes;
    for (const MeshRenderer* r : renderers) {
        EXPECT_EQ(r->SharedMaterial(), material);
        meshes.insert(r->GetMesh().get());
    }
    EXPECT_LE(meshes.size(), 3u) << "pieces share the unit meshes, so figures draw instanced";

    // The head's pieces sit above the feet, and a bent knee carries the shin with it.
    Transform* leftLowerLeg = hips.Find("LeftUpperLeg/LeftLowerLeg");
    ASSERT_NE(leftLowerLeg, nullptr);
    // A piece is a child of its bone and is named after it with " Look" added; renaming either
    // breaks this lookup.
    Transform* shin = leftLowerLeg->Find("LeftLowerLeg Look");
    ASSERT_NE(shin, nullptr);
    const glm::vec3 before = shin->Position();
    // The lower leg's own angles are zero and the turn goes on the upper leg, so the shin's piece
    // is carried through two levels of the hierarchy.
    leftLowerLeg->SetLocalEulerAngles({0, 0, 0});
    leftLowerLeg->Parent()->SetLocalEulerAngles({-60, 0, 0});
    EXPECT_GT(glm::distance(shin->Position(), before), 0.1f);
    EXPECT_GT(hips.Find("Spine/Head")->Position().y, 1.4f);
}

TEST_F(HumanoidTest, TakesBoneNamesAndSkipsMissingBones) {
    HumanoidBoneNames names;
    names.hips = "pelvis";
    names.head = "skull";
    names.leftHand = "";  // no hands in this rig
    Transform& root = CreateHumanoidSkeleton(world, nullptr, names);
    ASSERT_NE(root.Find("Spine/skull"), nullptr);

    // The skeleton was built with `names`; only the request differs, so exactly one bone that is
    // asked for does not exist.
    HumanoidBoneNames asked = names;
    asked.rightUpperArm = "ArmThatIsNotThere";
    log::ScopedLogCapture capture;
    const int made = DressHumanoid(root, asked, HumanoidLook{.material = material});
    // One piece is lost and 14 remain. The forearm is still dressed although the bone above it was
    // not found, so a missing bone does not cut off the rest of its limb.
    EXPECT_EQ(made, 3 + 2 + 4 + 6 - 1);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "bone 'ArmThatIsNotThere' not found"));
}

TEST_F(HumanoidTest, WithoutAMaterialNothingIsMade) {
    Transform& hips = CreateHumanoidSkeleton(world, nullptr);
    log::ScopedLogCapture capture;
    // A figure without a material is refused as a whole, with one error for the call and not one
    // for each bone.
    EXPECT_EQ(DressHumanoid(hips, {}, HumanoidLook{}), 0);
    EXPECT_EQ(capture.Count(log::Level::Error), 1u);
}

}  // namespace
}  // namespace Corvane::Pilfero::Game::Looks
