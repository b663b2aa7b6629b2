// Camera geometry without GL: conversions between world, viewport and screen points, rays, and
// the camera component looking along its transform's forward axis.
#include "engine/core/World.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraMath.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace engine::render {
namespace {

// Runs a table of six camera set-ups through the same properties, then checks single cases with
// numbers worked out by hand. Each row of Cases() becomes a CameraCase, ViewOf turns it into a
// CameraView, and the expected points are built from that view's own position and axes, so a
// property holds for every pose, lens and viewport rectangle in the table. Later tests drive the
// Camera component inside a World and feed the view empty or reversed ranges.
constexpr float kTolerance = 1e-3f;

// The tolerance bounds each axis on its own, not the distance between the points. EXPECT_NEAR is
// not fatal, so one call can report all three axes.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct CameraCase {
    std::string name;
    glm::vec3 position;
    glm::vec3 eulerDegrees;  // pitch (x), yaw (y), roll (z), as EulerDegrees takes them
    CameraLens lens;
    // Fractions of the screen: corner x and y, then width and height, with y counted from the
    // bottom.
    glm::vec4 viewportRect;
    glm::vec2 screen;
};

CameraLens Perspective(float fov, float nearClip = 0.3f, float farClip = 500.0f) {
    return CameraLens{CameraProjection::Perspective, fov, 5.0f, nearClip, farClip};
}
CameraLens Orthographic(float size) {
    return CameraLens{CameraProjection::Orthographic, 60.0f, size, 0.1f, 200.0f};
}

std::vector<CameraCase> Cases() {
    return {
        {"DefaultLookingAlongZ", {0, 0, 0}, {0, 0, 0}, Perspective(60), {0, 0, 1, 1}, {1280, 720}},
        {"TopDownGameCamera", {2, 14, -6}, {70, 0, 0}, Perspective(40), {0, 0, 1, 1}, {1080, 1920}},
        {"YawedAndRolled", {-3, 2, 5}, {20, 135, 10}, Perspective(75), {0, 0, 1, 1}, {800, 600}},
        {"RightHalfViewport", {0, 5, 0}, {45, 30, 0}, Perspective(60), {0.5f, 0, 0.5f, 1}, {1280, 720}},
        {"OrthographicTopDown", {0, 20, 0}, {90, 0, 0}, Orthographic(8), {0, 0, 1, 1}, {1920, 1080}},
        {"OrthographicInset",
         {4, 3, -2},
         {25, -40, 0},
         Orthographic(3),
         {0.1f, 0.2f, 0.3f, 0.4f},
         {640, 480}},
    };
}

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CameraCase; without it a failure prints the raw bytes of the struct.
void PrintTo(const CameraCase& c, std::ostream* os) {
    *os << c.name;
}

CameraView ViewOf(const CameraCase& c) {
    return CameraView(c.position, EulerDegrees(c.eulerDegrees), c.lens, c.viewportRect, c.screen);
}

class CameraMathTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraMathTest, WorldScreenWorldRoundTripKeepsThePoint) {
    const CameraView view = ViewOf(GetParam());
    const glm::vec3 forward = view.Forward();
    const glm::vec3 right = view.Right();
    const glm::vec3 up = view.Up();
    for (const glm::vec3 offset : {glm::vec3(0, 0, 5), glm::vec3(1.5f, -0.5f, 12), glm::vec3(-2, 1, 3)}) {
        const glm::vec3 world = view.Position() + right * offset.x + up * offset.y + forward * offset.z;
        const glm::vec3 screen = view.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, offset.z, kTolerance) << "z is the distance along forward";
        ExpectNear(view.ScreenToWorldPoint(screen), world, 2e-3f);
    }
}

TEST_P(CameraMathTest, ScreenViewportRoundTripAndViewportCorners) {
    const CameraCase& c = GetParam();
    const CameraView view = ViewOf(c);
    // With RightHalfViewport, x is 0.31 × 1280 = 396.8 while the rectangle starts at 640, so the
    // viewport x is (396.8 - 640) / 640 = -0.38. Clamping to 0..1 would break the round trip.
    const glm::vec3 screen(c.screen.x * 0.31f, c.screen.y * 0.77f, 4.0f);
    ExpectNear(view.ViewportToScreenPoint(view.ScreenToViewportPoint(screen)), screen);
    // The viewport's corners are the camera rectangle's corners on the screen.
    ExpectNear(view.ViewportToScreenPoint({0, 0, 0}),
               {c.viewportRect.x * c.screen.x, c.viewportRect.y * c.screen.y, 0});
    ExpectNear(view.ViewportToScreenPoint({1, 1, 0}),
               {(c.viewportRect.x + c.viewportRect.z) * c.screen.x,
                (c.viewportRect.y + c.viewportRect.w) * c.screen.y, 0});
}

TEST_P(CameraMathTest, RayThroughTheViewportCentreRunsAlongForward) {
    const CameraCase& c = GetParam();
    const CameraView view = ViewOf(c);
    // The middle of the camera's rectangle, not of the screen: x is 640 + 640 × 0.5 = 960 for
    // RightHalfViewport.
    const glm::vec2 centre(view.PixelRect().x + view.PixelRect().z * 0.5f,
                           view.PixelRect().y + view.PixelRect().w * 0.5f);
    const Ray ray = view.ScreenPointToRay(centre);
    ExpectNear(ray.direction, view.Forward());
    // Rays start on the near plane, not at the camera's position.
    ExpectNear(ray.origin, view.Position() + view.Forward() * c.lens.nearClip);
}

TEST_P(CameraMathTest, RaysPassThroughTheWorldPointsUnderThem) {
    const CameraView view = ViewOf(GetParam());
    const glm::vec3 world = view.Position() + view.Forward() * 9.0f + view.Right() * 1.2f - view.Up() * 0.8f;
    const glm::vec3 screen = view.WorldToScreenPoint(world);
    const Ray ray = view.ScreenPointToRay(glm::vec2(screen));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, kTolerance);
    // The point lies on the ray: its distance from the ray's line is zero.
    const glm::vec3 toPoint = world - ray.origin;
    // Projecting with a plain dot product works because the direction has length 1, which the
    // check above establishes.
    const glm::vec3 closest = ray.origin + ray.direction * glm::dot(toPoint, ray.direction);
    ExpectNear(closest, world, 2e-3f);
}

TEST_P(CameraMathTest, ScreenAxesFollowTheCameraAxes) {
    const CameraView view = ViewOf(GetParam());
    const glm::vec3 ahead = view.Position() + view.Forward() * 10.0f;
    const glm::vec3 centre = view.WorldToScreenPoint(ahead);
    // One unit at depth 10 moves the point well over a pixel: with 60 degrees and 720 rows it is
    // 360 / (10 × tan 30°) = 62 pixels.
    EXPECT_GT(view.WorldToScreenPoint(ahead + view.Right()).x, centre.x + 1.0f)
        << "+X of the camera is right";
    EXPECT_GT(view.WorldToScreenPoint(ahead + view.Up()).y, centre.y + 1.0f) << "+Y of the camera is up";
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraMathTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(CameraMath, OrthographicRaysAreParallelAndSpanTheSize) {
    const CameraView view({0, 10, 0}, EulerDegrees({90, 0, 0}), Orthographic(4.0f), {0, 0, 1, 1}, {800, 400});
    const Ray left = view.ViewportPointToRay({0.0f, 0.5f});
    const Ray right = view.ViewportPointToRay({1.0f, 0.5f});
    ExpectNear(left.direction, {0, -1, 0});
    ExpectNear(right.direction, {0, -1, 0});
    // Size is half the height; the aspect is 2, so the width spans 2 × 2 × 4 units.
    EXPECT_NEAR(glm::distance(left.origin, right.origin), 16.0f, kTolerance);
}

TEST(CameraMath, ScreenPointToFloorForDragPlacement) {
    // A pointer over the middle of the screen lands on the floor point the camera looks at.
    const CameraView view({0, 12, -8}, EulerDegrees({56.3099f, 0, 0}), Perspective(50), {0, 0, 1, 1},
                          {1000, 1000});
    // The pitch is atan(12 / 8) = 56.31 degrees, so a drop of 12 carries the ray 8 along Z, from
    // -8 to the origin.
    const Ray ray = view.ScreenPointToRay({500, 500});
    const auto t = IntersectPlane(ray, {0, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(t.has_value());
    ExpectNear(ray.GetPoint(*t), {0, 0, 0}, 0.01f);
    // The plane would be met at t = -1, which counts as no hit; in the next check the ray never
    // approaches the plane.
    EXPECT_FALSE(IntersectPlane(Ray{{0, 1, 0}, {0, 1, 0}}, {0, 0, 0}, {0, 1, 0}).has_value())
        << "floor is behind";
    EXPECT_FALSE(IntersectPlane(Ray{{0, 1, 0}, {1, 0, 0}}, {0, 0, 0}, {0, 1, 0}).has_value()) << "parallel";
}

TEST(CameraComponent, LooksAlongItsTransformForwardWithoutGl) {
    World world;
    GameObject& object = world.CreateGameObject("Camera");
    Camera& camera = object.AddComponent<Camera>();
    // No frame is drawn here, so the screen size that the conversions need is set by hand. Its
    // centre is (320, 240).
    world.GetScreen().SetSize({640, 480});
    object.GetTransform().SetPosition({1, 8, -4});
    object.GetTransform().LookAt({3, 0, 2});

    const glm::vec3 target(3, 0, 2);
    const glm::vec3 screen = camera.WorldToScreenPoint(target);
    EXPECT_NEAR(screen.x, 320.0f, 0.05f);
    EXPECT_NEAR(screen.y, 240.0f, 0.05f);
    // Depth equals the straight distance, sqrt(104) = 10.2, only because the target lies on the
    // forward axis.
    EXPECT_NEAR(screen.z, glm::distance(glm::vec3(1, 8, -4), target), kTolerance);
    ExpectNear(camera.ScreenPointToRay({320, 240}).direction, object.GetTransform().Forward());
}

TEST(CameraComponent, RefusesBadClipPlanes) {
    World world;
    Camera& camera = world.CreateGameObject("Camera").AddComponent<Camera>();
    // The capture must exist before the calls it counts. Reversed planes and a near plane of zero
    // are each refused with one error, and the earlier values stay.
    log::ScopedLogCapture capture;
    camera.SetClipPlanes(5.0f, 1.0f);
    camera.SetClipPlanes(0.0f, 10.0f);
    EXPECT_EQ(capture.Count(log::Level::Error), 2u);
    EXPECT_FLOAT_EQ(camera.NearClip(), 0.3f);
    EXPECT_FLOAT_EQ(camera.FarClip(), 1000.0f);
}

TEST(CameraMath, DegenerateInputStaysFinite) {
    // Field of view, size, viewport extent and screen are zero, and the clip planes are negative
    // and reversed. Only finiteness is checked, no particular result.
    const CameraView view({0, 0, 0}, glm::quat(1, 0, 0, 0),
                          CameraLens{CameraProjection::Perspective, 0.0f, 0.0f, -1.0f, -5.0f},
                          {0.5f, 0.5f, 0.0f, 0.0f}, {0, 0});
    const glm::vec3 p = view.WorldToScreenPoint({0, 0, 3});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    const Ray ray = view.ScreenPointToRay({0, 0});
    EXPECT_TRUE(std::isfinite(ray.direction.x) && std::isfinite(ray.origin.z));
}

}  // namespace
}  // namespace engine::render
