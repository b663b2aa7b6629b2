#pragma once
// One canvas pass: lays the tree of a root canvas out, writes its graphics into the draw list and
// records the raycast targets in draw order. A graphic's mesh is rebuilt only when what it was
// built from changed (GraphicMesh); otherwise the kept mesh is mapped onto the screen again.

#include "engine/ui/DrawList.hpp"
#include "engine/ui/Geometry.hpp"
#include "engine/ui/MeshWriter.hpp"
#include "engine/ui/UiSystem.hpp"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::ui {

class Canvas;
class RectTransform;

class CanvasBuilder {
  public:
    CanvasBuilder(DrawList& list, std::vector<std::shared_ptr<const TextureSource>>& keepAlive,
                  std::vector<UiSystem::Hit>& hits, std::size_t& hitCount, UiResources& resources,
                  UiSystem::PassStats& stats)
        : list_(list),
          keepAlive_(keepAlive),
          resources_(resources),
          writer_(resources),
          hits_(hits),
          hitCount_(hitCount),
          stats_(stats) {}

    void Build(Canvas& canvas, glm::vec2 screenSize);

  private:
    struct Context {
        Rect parentRect;  // the parent's local rectangle (empty without one)
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        Rect clip;
    };

    void Visit(Transform& node, const Context& parent, bool isRoot);
    void Place(RectTransform& rect, Transform& node, Affine2& screenFromLocal);
    /// Rebuilds the graphic's mesh when it is stale.
    void Refresh(Graphic& graphic, const RectTransform& rect);
    /// Appends the graphic's mesh to the draw list, mapped onto the screen.
    void Emit(const GraphicMesh& mesh, const Affine2& screenFromLocal, const glm::vec4& multiplier,
              const glm::vec4& clip);
    void AddHit(Graphic& graphic, const Affine2& screenFromLocal, const Rect& localRect, const Rect& clip);

    DrawList& list_;
    std::vector<std::shared_ptr<const TextureSource>>& keepAlive_;
    UiResources& resources_;
    MeshWriter writer_;
    std::vector<UiSystem::Hit>& hits_;
    std::size_t& hitCount_;
    UiSystem::PassStats& stats_;

    Canvas* canvas_ = nullptr;
    RectTransform* root_ = nullptr;
    glm::mat4 rootFromWorld_{1.0f};
    glm::vec2 rootMin_{0.0f};
    float scale_ = 1.0f;
    float screenHeight_ = 0.0f;
};

}  // namespace engine::ui
