#pragma once
// StageFixture with what the overlays over the scene need: a 1080 x 1920 screen, a top-down
// orthographic game camera (world +x is screen right, world +z screen up, 96 pixels a unit, the
// origin in the middle of the screen), physics, and an asset database (pools clone through it)
// rooted in a temporary folder that tests may write templates into.

#include "StageFixture.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "project/ProjectTypes.hpp"

#include <filesystem>
#include <fstream>
#include <random>

namespace Corvane::Pilfero::Game::UI::test {

/// Outlives the world: the type registry and the assets folder.
struct OverlayAssets {
    OverlayAssets() {
        Project::RegisterProjectTypes(registry);
        std::random_device rd;
        root = std::filesystem::temp_directory_path() / ("pilfero-overlays-" + std::to_string(rd()));
        std::filesystem::create_directories(root);
    }
    ~OverlayAssets() { std::filesystem::remove_all(root); }
    OverlayAssets(const OverlayAssets&) = delete;
    OverlayAssets& operator=(const OverlayAssets&) = delete;

    engine::TypeRegistry registry;
    std::filesystem::path root;
};

class OverlayFixture : public OverlayAssets, public StageFixture {
  public:
  protected:
    static constexpr glm::ivec2 kScreen{1080, 1920};
    static constexpr float kPixelsPerUnit = 96.0f;

    OverlayFixture() {
        world.GetScreen().SetSize(kScreen);
        auto& cameraObject = world.CreateGameObject("GameCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
        cameraObject.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        camera = &cameraObject.AddComponent<engine::render::Camera>();
        camera->SetProjection(engine::render::CameraProjection::Orthographic);
        camera->SetOrthographicSize(10.0f);
    }
    /// The screen pixel (top-left origin) of a ground point under the camera.
    static glm::vec2 PixelOf(float x, float z) {
        return {540.0f + x * kPixelsPerUnit, 960.0f - z * kPixelsPerUnit};
    }
    /// The screen point of an element, from its world position on the canvas.
    glm::vec2 ScreenOf(const engine::Transform& element) const {
        return canvas.GetComponent<engine::ui::Canvas>()->WorldToScreenPoint(element.Position());
    }
    void Write(const std::string& path, const std::string& json) {
        const auto file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    /// Lays the canvas out once, as the first frame does.
    void Layout() { ui.Rebuild(world); }

    engine::AssetDatabase& assets = world.AddSystem<engine::AssetDatabase>(root, registry);
    engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();
    engine::render::Camera* camera = nullptr;
};

}  // namespace Corvane::Pilfero::Game::UI::test
