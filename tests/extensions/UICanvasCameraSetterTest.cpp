/*
 * Checks how a canvas picks its render mode from a camera role. A camera is first registered under
 * the UI role, then two canvases are built whose setters ask for different roles. The one asking
 * for UI must draw in screen space through a camera, and the one asking for GAME, which nothing
 * has registered, must fall back to an overlay.
 */
#include "extensions/UICanvasCameraSetter.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "tools/cameras/CameraItem.hpp"

#include <gtest/gtest.h>

namespace Corvane::Tools {
namespace {

engine::ui::Canvas& MakeCanvasWithSetter(engine::World& world, ECameraType type) {
    // Both setter fields are filled while this scope is open. The callers read the render mode
    // right after the return without stepping the world, so the setter's work must be done by
    // then.
    engine::World::ConstructionScope scope(world);
    engine::GameObject& go = world.CreateGameObject("Canvas");
    auto& canvas = go.AddComponent<engine::ui::Canvas>();
    auto& setter = go.AddComponent<UICanvasCameraSetter>();
    setter._canvas = &canvas;
    setter._cameraType = type;
    return canvas;
}

TEST(UICanvasCameraSetterTest, DrawsThroughTheRegisteredCameraOrAsAnOverlay) {
    engine::World world;
    {
        // The inner block closes this scope before a canvas is made, so the camera item is fully
        // set up when the first setter looks for it.
        engine::World::ConstructionScope scope(world);
        engine::GameObject& cameraObject = world.CreateGameObject("UiCamera");
        auto& camera = cameraObject.AddComponent<engine::render::Camera>();
        auto& item = cameraObject.AddComponent<CameraItem>();
        item._cameraType = ECameraType::UI;
        item._camera = &camera;
    }
    engine::ui::Canvas& bound = MakeCanvasWithSetter(world, ECameraType::UI);
    EXPECT_EQ(bound.GetRenderMode(), engine::ui::RenderMode::ScreenSpaceCamera);
    EXPECT_NE(bound.WorldCamera(), nullptr);
    engine::ui::Canvas& overlay = MakeCanvasWithSetter(world, ECameraType::GAME);
    EXPECT_EQ(overlay.GetRenderMode(), engine::ui::RenderMode::ScreenSpaceOverlay)
        << "no camera of that role";
}

}  // namespace
}  // namespace Corvane::Tools
