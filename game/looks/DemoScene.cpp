/*
 * Fills a world with a demo house, walking figures, their view cones, an optional coin fountain
 * and a camera. The constructor does all the building and ends with Update(0), which gives the
 * figures their first positions and the cones their first geometry; after that the caller drives
 * Update with the game time. The world holds the created objects, while the scene keeps plain
 * pointers to the camera and the walkers, so it must not be used after those objects are gone.
 */
#include "game/looks/DemoScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/looks/Furniture.hpp"
#include "game/looks/HouseParts.hpp"
#include "game/looks/Humanoid.hpp"
#include "game/looks/Props.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Corvane::Pilfero::Game::Looks {

using namespace engine;
using namespace engine::render;

namespace {

// The house covers 5 x 4 tiles of 2 units, so x runs from 0 to 10 and z from 0 to 8. The
// furniture, the camera and the walking circles use fixed positions chosen for that size and do
// not follow a change here.
constexpr int kTilesX = 5, kTilesZ = 4;
constexpr float kTile = 2.0f;
constexpr int kConeSteps = 135;  // 3 rays per degree over 45 degrees
constexpr float kConeAngle = 45.0f, kConeRadius = 3.0f;

std::shared_ptr<Material> Toon(const char* name, const Color& base, const Color& shadow) {
    auto m = std::make_shared<Material>(name);
    m->SetColor(Material::BaseColorId(), base);
    m->SetColor(Material::ShadowColorId(), shadow);
    return m;
}

// Yaw is in degrees about the vertical axis. Pass `isStatic` false for a piece that is not to be
// marked static, as the door is.
GameObject& Place(World& world, const char* name, const std::shared_ptr<Mesh>& mesh,
                  const std::shared_ptr<Material>& material, const glm::vec3& position, float yawDegrees,
                  bool isStatic = true) {
    GameObject& object = world.CreateGameObject(name);
    object.GetTransform().SetPositionAndRotation(position, EulerDegrees({0.0f, yawDegrees, 0.0f}));
    auto& renderer = object.AddComponent<MeshRenderer>(mesh, material);
    renderer.SetStatic(isStatic);
    return object;
}

}  // namespace

DemoScene::DemoScene(World& world, const DemoSceneOptions& options)
    : walls_(Toon("Walls", {0.95f, 0.9f, 0.82f, 1.0f}, {0.6f, 0.56f, 0.62f, 1.0f})),
      floor_(Toon("Floor", {0.82f, 0.68f, 0.5f, 1.0f}, {0.62f, 0.5f, 0.42f, 1.0f})),
      furniture_(Toon("Furniture", {1.0f, 1.0f, 1.0f, 1.0f}, {0.68f, 0.66f, 0.76f, 1.0f})),
      figures_(Toon("Figures", {1.0f, 1.0f, 1.0f, 1.0f}, {0.62f, 0.6f, 0.72f, 1.0f})),
      cones_(std::make_shared<Material>("Vision Cones", ShadingModel::Unlit, BlendMode::Transparent)),
      coins_(Toon("Coins", {1.0f, 1.0f, 1.0f, 1.0f}, {0.8f, 0.7f, 0.5f, 1.0f})) {
    cones_->SetColor(Material::BaseColorId(), Color{1.0f, 1.0f, 1.0f, 0.55f});
    BuildHouse(world);
    // Out-of-range counts are clamped, not rejected: -3 builds no figures and 100 builds 64.
    BuildFigures(world, std::clamp(options.characters, 0, 64));

    if (options.particles) {
        GameObject& fountain = world.CreateGameObject("Coin Fountain");
        // The -90 degree turn about X points the object's Z axis straight up.
        fountain.GetTransform().SetPositionAndRotation({8.0f, 0.3f, 6.2f},
                                                       EulerDegrees({-90.0f, 0.0f, 0.0f}));
        ParticleSystem& coins = fountain.AddComponent<ParticleSystem>();
        coins.SetStartColor({1.0f, 0.82f, 0.2f, 1.0f});
        coins.SetStartSize(0.16f);
        coins.SetStartSpeed(3.2f);
        coins.SetGravityModifier(0.6f);
        coins.SetStartLifetime(1.1f);
        // At 30 coins a second, each living 1.1 s, about 33 are alive at once.
        coins.SetEmissionRate(30.0f);
        coins.SetShape(18.0f, 0.1f);
        coins.SetOverLifetime(0.7f, 0.2f);
        coins.SetRenderShape(ParticleShape::Square);
        coins.SetSimulationSpace(ParticleSpace::World);
        // A fixed seed keeps the spray the same from run to run.
        coins.SetRandomSeed(7);
    }

    GameObject& cameraObject = world.CreateGameObject("Main Camera");
    // Centred on the house's width and just outside its z = 0 wall, looking down at about 68
    // degrees (14.5 down over 5.9 forward).
    cameraObject.GetTransform().SetPosition({5.0f, 14.5f, -1.5f});
    cameraObject.GetTransform().LookAt({5.0f, 0.0f, 4.4f});
    camera_ = &cameraObject.AddComponent<Camera>();
    camera_->SetFieldOfView(50.0f);
    camera_->SetBackgroundColor({0.16f, 0.2f, 0.3f, 1.0f});
    Update(0.0f);
}

// The objects stay in the world; only this scene's shares of the materials and cone meshes are
// released.
DemoScene::~DemoScene() = default;

glm::vec3 DemoScene::HouseCentre() const {
    return {kTilesX * kTile * 0.5f, 0.0f, kTilesZ * kTile * 0.5f};
}

void DemoScene::BuildHouse(World& world) {
    // One tile mesh and one wall mesh are shared by all their copies; only the transforms differ.
    const auto tile = BuildFloorTile();
    const auto wall = BuildWallSegment();
    for (int x = 0; x < kTilesX; ++x)
        for (int z = 0; z < kTilesZ; ++z)
            Place(world, "Floor", tile, floor_,
                  {kTile * (static_cast<float>(x) + 0.5f), 0.0f, kTile * (static_cast<float>(z) + 0.5f)},
                  0.0f);
    for (int x = 0; x < kTilesX; ++x) {
        // Pieces are placed by their middle, hence the half tile: x = 0 gives 1.0 and x = 4 gives
        // 9.0.
        const float cx = kTile * (static_cast<float>(x) + 0.5f);
        Place(world, "Wall", wall, walls_, {cx, 0.0f, 0.0f}, 0.0f);
        Place(world, "Wall", wall, walls_, {cx, 0.0f, kTilesZ * kTile}, 0.0f);
    }
    for (int z = 0; z < kTilesZ; ++z) {
        const float cz = kTile * (static_cast<float>(z) + 0.5f);
        Place(world, "Wall", wall, walls_, {0.0f, 0.0f, cz}, 90.0f);
        Place(world, "Wall", wall, walls_, {kTilesX * kTile, 0.0f, cz}, 90.0f);
    }
    // A partition with a door leaf standing ajar in its opening.
    Place(world, "Wall", wall, walls_, {6.0f, 0.0f, 1.0f}, 90.0f);
    Place(world, "Wall", wall, walls_, {6.0f, 0.0f, 3.0f}, 90.0f);
    Place(world, "Door", BuildDoor(), furniture_, {6.0f, 0.0f, 4.1f}, -60.0f, false);

    Place(world, "Table", BuildTable(), furniture_, {3.0f, 0.0f, 5.2f}, 0.0f);
    Place(world, "Chair", BuildChair(), furniture_, {3.0f, 0.0f, 4.4f}, 0.0f);
    // Turned 180 degrees so that its back, at local -Z, points away from the table; the other
    // chair already faces it unturned.
    Place(world, "Chair", BuildChair(), furniture_, {3.0f, 0.0f, 6.0f}, 180.0f);
    Place(world, "Sofa", BuildSofa(), furniture_, {2.2f, 0.0f, 1.0f}, 0.0f);
    Place(world, "Bed", BuildBed(), furniture_, {8.4f, 0.0f, 1.3f}, 0.0f);
    // -90 degrees turns the cistern, at local -Z, towards the outer wall at x = 10.
    Place(world, "Toilet", BuildToilet(), furniture_, {9.55f, 0.0f, 6.8f}, -90.0f);
    // Shares the table's x and z and is raised by 0.75 to lie on its top.
    Place(world, "Gem", BuildValuable(ValuableShape::Gem), furniture_, {3.0f, 0.75f, 5.2f}, 20.0f);
    Place(world, "Chest", BuildValuable(ValuableShape::Box), furniture_, {7.0f, 0.0f, 7.4f}, 0.0f);
    Place(world, "Bag", BuildValuable(ValuableShape::Bag), furniture_, {0.8f, 0.0f, 7.2f}, 0.0f);
    // Kept by hand, so update it with each piece added or removed: 20 floor tiles + 18 outer walls
    // + 2 partition walls + 1 door + 9 furnishings and valuables = 50.
    housePieces_ = kTilesX * kTilesZ + 2 * (kTilesX + kTilesZ) + 2 + 1 + 9;
}

void DemoScene::BuildFigures(World& world, int count) {
    const Color shirts[] = {{0.2f, 0.2f, 0.25f, 1},
                            {0.85f, 0.3f, 0.25f, 1},
                            {0.3f, 0.6f, 0.35f, 1},
                            {0.35f, 0.45f, 0.8f, 1},
                            {0.8f, 0.65f, 0.25f, 1}};
    for (int i = 0; i < count; ++i) {
        GameObject& walker = world.CreateGameObject("Figure " + std::to_string(i));
        Transform& hips = CreateHumanoidSkeleton(world, &walker.GetTransform());
        HumanoidLook look;
        look.material = figures_;
        look.shirt = shirts[i % 5];
        look.hair = i % 2 == 0 ? Color{0.25f, 0.16f, 0.1f, 1} : Color{0.9f, 0.75f, 0.4f, 1};
        DressHumanoid(hips, HumanoidBoneNames{}, look);
        walkers_.push_back(&walker.GetTransform());

        // The cone is a child of the walker, so it moves and turns with the figure and its mesh
        // can stay in local space. It sits 0.03 above the floor to keep the two surfaces from
        // coinciding.
        GameObject& cone = world.CreateGameObject("View Cone", &walker.GetTransform());
        cone.GetTransform().SetLocalPosition({0.0f, 0.03f, 0.1f});
        // Each figure needs its own mesh because every cone is reshaped with its own phase; the
        // material is shared. A mesh is added for each walker, so both lists use the same index in
        // Update.
        auto mesh = std::make_shared<Mesh>("View Mesh");
        mesh->SetDynamic(true);
        cone.AddComponent<MeshRenderer>(mesh, cones_);
        coneMeshes_.push_back(std::move(mesh));
    }
}

void DemoScene::Update(float seconds) {
    // Positions are worked out from `seconds` alone, with nothing carried over between calls, so
    // time may jump or run backwards.
    for (std::size_t i = 0; i < walkers_.size(); ++i) {
        // Each figure walks its own circle; the circles spread over the rooms.
        const float fi = static_cast<float>(i);
        // Centres stay within x 1.8 to 8.2 and z 2 to 6, and the radius is at most 0.9, so every
        // circle fits inside the outer walls. Figure 2, for example: x = 1.8 + fmod(7.4, 6.4) =
        // 2.8, z = 2 + fmod(4.6, 4) = 2.6, radius 0.8.
        const glm::vec3 centre(1.8f + std::fmod(fi * 3.7f, 6.4f), 0.0f, 2.0f + std::fmod(fi * 2.3f, 4.0f));
        const float radius = 0.6f + 0.1f * static_cast<float>(i % 4);
        const float angle = fi * 1.3f + seconds * (0.5f + 0.05f * fi) * (i % 2 == 0 ? 1.0f : -1.0f);
        const glm::vec3 position = centre + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * radius;
        // The direction of travel: the derivative of the circle, flipped for odd figures because
        // they walk the other way round. Without the flip they would walk backwards.
        const glm::vec3 tangent =
            glm::vec3(-std::sin(angle), 0.0f, std::cos(angle)) * (i % 2 == 0 ? 1.0f : -1.0f);
        walkers_[i]->SetPositionAndRotation(position, LookRotation(tangent));
        RebuildCone(*coneMeshes_[i], seconds + fi);
    }
    // Has to follow the loop, since RebuildCone writes fresh colours on each call. It also
    // replaces the fade with one even colour. The list is empty when there are no figures.
    if (!coneMeshes_.empty())
        coneMeshes_[0]->SetAllColors(Color{1.0f, 0.2f, 0.15f, 0.9f});  // this one sees someone
}

void DemoScene::RebuildCone(Mesh& mesh, float phase) {
    // The same work a field of view does each frame: an outline of rays (here cut short by a
    // wobble standing in for walls), a fan of triangles and fading vertex colours.
    conePoints_.clear();
    coneColors_.clear();
    coneIndices_.clear();
    conePoints_.push_back(glm::vec3(0.0f));
    coneColors_.push_back(Color{1.0f, 1.0f, 1.0f, 1.25f});
    for (int i = 0; i <= kConeSteps; ++i) {
        // Sweeps from -22.5 degrees at i = 0 to +22.5 at i = 135, both ends included, which makes
        // 136 rim points.
        const float a = glm::radians(-kConeAngle * 0.5f + kConeAngle * static_cast<float>(i) / kConeSteps);
        // The sine moves the factor between 0.7 and 1.0, so rays reach from 2.1 to 3.0 units.
        const float reach =
            kConeRadius * (0.85f + 0.15f * std::sin(phase * 2.0f + static_cast<float>(i) * 0.05f));
        const glm::vec3 p = glm::vec3(std::sin(a), 0.0f, std::cos(a)) * reach + glm::vec3(0.0f, 0.0f, 0.1f);
        conePoints_.push_back(p);
        // The rim is at most 3.1 from the origin because of the 0.1 shift forward, so alpha stays
        // above zero: 1.25 - 3.1 / 3 is about 0.22.
        coneColors_.push_back(Color{1.0f, 1.0f, 1.0f, 1.25f - glm::length(p) / kConeRadius});
    }
    // Point 0 is the tip shared by the whole fan. With 137 points the last triangle is 0, 135,
    // 136, giving 135 triangles.
    for (std::uint32_t k = 0; k + 2 < conePoints_.size(); ++k)
        coneIndices_.insert(coneIndices_.end(), {0u, k + 1, k + 2});
    mesh.Clear();
    mesh.SetVertices(conePoints_);
    mesh.SetTriangles(coneIndices_);
    mesh.SetColors(coneColors_);
    // Comes last because normals are derived from the vertices and triangles set above.
    mesh.RecalculateNormals();
}

}  // namespace Corvane::Pilfero::Game::Looks
