/*
 * Rebuilds the draw list of the enabled canvases in each late update and answers which graphic
 * lies under a screen point. Rebuild sorts the canvases, lets a CanvasBuilder fill the draw list
 * and the hit records, and the raycasts read those records until the next rebuild. Queued input is
 * processed at the start of the frame, so raycasts made then see the hits of the previous rebuild.
 */
#include "engine/ui/UiSystem.hpp"

#include "CanvasBuilder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RaycastFilter.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace engine::ui {

namespace {

// A canvas below another enabled canvas is drawn by the outer one.
bool IsRootCanvas(const Canvas& canvas) {
    // Goes up through all ancestors, since the outer canvas need not be the direct parent; a
    // disabled one does not count.
    for (const Transform* t = canvas.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        const Canvas* outer = t->GetGameObject().GetComponent<Canvas>();
        if (outer != nullptr && outer->IsActiveAndEnabled()) return false;
    }
    return true;
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world), input_(*this) {
    drawList_.vertices.reserve(4096);
    drawList_.indices.reserve(6144);
    drawList_.commands.reserve(256);
    keepAlive_.reserve(256);
    hits_.reserve(256);
}

UiSystem::~UiSystem() = default;

glm::ivec2 UiSystem::ScreenSize() const {
    return world_.GetScreen().Size();
}

void UiSystem::SetSafeAreaInsets(const glm::vec4& insets) {
    // Negative insets count as zero, so the safe area does not reach beyond the screen.
    safeInsets_ = glm::max(insets, glm::vec4(0.0f));
}

Rect UiSystem::SafeArea() const {
    const glm::vec2 screen(ScreenSize());
    // Keeps the area at least one unit wide and high. On a screen 100 wide, insets of 80 left and
    // 50 right give lo = 80 and hi = max(50, 81) = 81.
    const glm::vec2 lo = glm::min(glm::vec2(safeInsets_.x, safeInsets_.y), screen - 1.0f);
    const glm::vec2 hi = glm::max(screen - glm::vec2(safeInsets_.z, safeInsets_.w), lo + 1.0f);
    return Rect::FromCorners(lo, hi);
}

void UiSystem::RegisterCanvas(Canvas& canvas) {
    // A canvas is listed once however often it registers, so it is not built twice in a pass.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

void UiSystem::OnFrameBegin(World& world) {
    (void)world;
    input_.ProcessQueued();
}

void UiSystem::OnLateUpdate(World& world, float deltaTime) {
    (void)deltaTime;
    Rebuild(world);
}

void UiSystem::Rebuild(World& world) {
    if (!scanned_) {
        // Canvases enabled before the system was added.
        scanned_ = true;
        std::vector<Canvas*> existing;
        world.FindAll(existing);
        for (Canvas* canvas : existing)
            if (canvas->IsActiveAndEnabled()) RegisterCanvas(*canvas);
    }

    // Stable insertion sort by sort order (few canvases; std::stable_sort may allocate).
    order_.assign(canvases_.begin(), canvases_.end());
    for (std::size_t i = 1; i < order_.size(); ++i) {
        Canvas* c = order_[i];
        std::size_t j = i;
        // The strict comparison leaves canvases of equal order as they were registered.
        for (; j > 0 && order_[j - 1]->SortOrder() > c->SortOrder(); --j) order_[j] = order_[j - 1];
        order_[j] = c;
    }

    drawList_.Clear();
    keepAlive_.clear();
    const std::size_t previousHits = hitCount_;
    hitCount_ = 0;
    lastPass_ = PassStats{};
    CanvasBuilder builder(drawList_, keepAlive_, hits_, hitCount_, resources_, lastPass_);
    const glm::vec2 screen(ScreenSize());
    for (Canvas* canvas : order_)
        if (canvas->IsActiveAndEnabled() && IsRootCanvas(*canvas)) builder.Build(*canvas, screen);
    // hits_ keeps its size between passes, so records past the new count still hold handles of the
    // last pass; these are released here.
    for (std::size_t i = hitCount_; i < previousHits; ++i) hits_[i].graphic.Reset();
}

// Checks the graphic's present state as well as the recorded geometry, because it may have been
// destroyed, disabled or closed to raycasts since the rebuild. Each enabled filter on the object
// can still reject the point.
bool UiSystem::HitTest(const Hit& hit, glm::vec2 screenPoint) const {
    const Graphic* graphic = hit.graphic.Get();
    if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) return false;
    if (!hit.clip.Contains(screenPoint)) return false;
    if (!hit.localRect.Contains(hit.localFromScreen.Apply(screenPoint))) return false;
    const RectTransform* rect = graphic->GetRectTransform();
    if (rect == nullptr) return false;
    for (const auto& component : graphic->GetGameObject().Components()) {
        const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
        if (filter != nullptr && component->IsActiveAndEnabled() &&
            !filter->IsRaycastLocationValid(screenPoint, *rect))
            return false;
    }
    return true;
}

Graphic* UiSystem::Raycast(glm::vec2 screenPoint) const {
    // Runs from the last record to the first, so canvases built later, with a higher sort order,
    // are asked first. The decrement inside the condition lets the unsigned index stop after 0.
    for (std::size_t i = hitCount_; i-- > 0;)
        if (HitTest(hits_[i], screenPoint)) return hits_[i].graphic.Get();
    return nullptr;
}

void UiSystem::RaycastAll(glm::vec2 screenPoint, std::vector<Graphic*>& out) const {
    out.clear();
    for (std::size_t i = hitCount_; i-- > 0;)
        if (HitTest(hits_[i], screenPoint)) out.push_back(hits_[i].graphic.Get());
}

}  // namespace engine::ui
