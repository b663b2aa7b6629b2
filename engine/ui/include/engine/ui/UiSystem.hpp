#pragma once
/// The UI of a world: lays out every root canvas and builds the frame's draw list after the
/// components' late update, and delivers queued pointer input at the start of each frame.
///
///     world.AddSystem<ui::UiSystem>(world);                   // before the canvases are made
///     world.GetScreen().SetSize({w, h});                      // the window backend, on resize
///     renderer.Draw(system.GetDrawList());                    // after the frame
///
/// It lays out on its world's screen, read anew for every pass.
///
/// A steady screen rebuilds its draw list without allocating: buffers keep their capacity, text
/// layouts are cached, and each graphic's mesh is kept and written again only when it changed
/// (GraphicMesh; LastPass counts the rebuilds).

#include "engine/core/Object.hpp"
#include "engine/core/WorldSystem.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/UiInput.hpp"
#include "engine/ui/UiResources.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace engine {
class World;
}

namespace engine::ui {

class Canvas;
class Graphic;

class UiSystem final : public WorldSystem {
  public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    /// [pixels, each >= 1] the world's screen (World::GetScreen sets it).
    glm::ivec2 ScreenSize() const;
    /// [pixels, each >= 0] the screen's edges kept clear of UI that must stay readable and
    /// reachable (a notch, rounded corners, a system bar): left, top, right, bottom. Default none.
    void SetSafeAreaInsets(const glm::vec4& insets);
    const glm::vec4& SafeAreaInsets() const { return safeInsets_; }
    /// The screen without the insets [pixels, origin top-left, y down]; never smaller than 1 x 1.
    Rect SafeArea() const;

    /// The draw list of the last pass; valid until the next one. Its textures are kept alive
    /// until then.
    const DrawList& GetDrawList() const { return drawList_; }
    UiInput& Input() { return input_; }
    UiResources& Resources() { return resources_; }

    /// Lays out and builds the draw list now (the late update does it every frame).
    void Rebuild(World& world);

    /// The topmost graphic under a screen point by the last pass (raycast targets only, canvas
    /// groups and raycast filters respected), or nullptr.
    Graphic* Raycast(glm::vec2 screenPoint) const;
    /// Every graphic under the point, topmost first.
    void RaycastAll(glm::vec2 screenPoint, std::vector<Graphic*>& out) const;

    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);

    void OnFrameBegin(World& world) override;
    void OnLateUpdate(World& world, float deltaTime) override;

    /// What the last pass did.
    struct PassStats {
        std::size_t graphics = 0;      ///< graphics of active elements under the canvases
        std::size_t meshRebuilds = 0;  ///< of those, the ones whose mesh was written anew
    };
    const PassStats& LastPass() const { return lastPass_; }

    struct Hit {
        Handle<Graphic> graphic;
        Affine2 localFromScreen;
        Rect localRect;
        Rect clip;
    };

  private:
    bool HitTest(const Hit& hit, glm::vec2 screenPoint) const;

    World& world_;
    glm::vec4 safeInsets_{0.0f};
    DrawList drawList_;
    std::vector<std::shared_ptr<const TextureSource>> keepAlive_;
    std::vector<Hit> hits_;
    std::size_t hitCount_ = 0;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> order_;
    bool scanned_ = false;
    PassStats lastPass_;
    UiResources resources_;
    UiInput input_;
};

}  // namespace engine::ui
