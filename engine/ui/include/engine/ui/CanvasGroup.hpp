#pragma once
/// Opacity and input switches for an element and everything below it. Alphas multiply down the
/// tree; a group that ignores its parent groups starts the product (and the switches) afresh.
/// blocksRaycasts false lets pointers pass through the subtree's graphics; interactable false keeps
/// them hit (the UI still takes the pointer) but delivers no pointer events to handlers inside.

#include "engine/core/Fields.hpp"
#include "engine/ui/UiBehaviour.hpp"

#include <tuple>

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup final : public UiBehaviour {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_alpha", &CanvasGroup::alpha_),
                               engine::Field("_interactable", &CanvasGroup::interactable_),
                               engine::Field("_blocksRaycasts", &CanvasGroup::blocksRaycasts_),
                               engine::Field("_ignoreParentGroups", &CanvasGroup::ignoreParentGroups_));
    }

    /// [0..1]; values outside are clamped when drawn.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

/// False when an enabled group on the object or an ancestor (up to one that ignores its parents)
/// is not interactable.
bool IsInteractableInHierarchy(const GameObject& object);

}  // namespace engine::ui
