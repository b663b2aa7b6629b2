/*
 * Resolves a textual target to a screen point where a simulated tap would reach the matching UI
 * element. FindUiTapTarget walks the RectTransforms of the world, keeps those that match by name,
 * path or label, and tests the centre of each against the UI raycast. The first element that
 * passes every check wins; otherwise the result explains why the first match failed, or that
 * nothing matched.
 */
#include "UiTapTarget.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <vector>

namespace engine {

namespace {

// "Panel/Restart" names Restart whose parent is Panel, and so on up.
bool PathEndsWith(const GameObject& object, std::string_view path) {
    const Transform* t = &object.GetTransform();
    // Consumes the path from its end while climbing the parents. "Panel/Restart" first compares
    // "Restart" with the object, then "Panel" with its parent; running out of parents before names
    // is a mismatch.
    while (!path.empty()) {
        if (t == nullptr) return false;
        const std::size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t->GetGameObject().Name() != last) return false;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
        t = t->Parent();
    }
    return true;
}

bool Matches(const GameObject& object, std::string_view target) {
    // A slash makes the target a path and nothing else; names and labels are compared only for
    // targets without one.
    if (target.find('/') != std::string_view::npos) return PathEndsWith(object, target);
    if (object.Name() == target) return true;
    const auto* label = object.GetComponent<ui::Text>();
    return label != nullptr && label->IsActiveAndEnabled() && label->GetText() == target;
}

bool SameBranch(const GameObject& a, const GameObject& b) {
    // The raycast may hit a child or an ancestor of the named element, such as the button behind a
    // named label. A hit on a sibling does not count.
    return &a == &b || a.GetTransform().IsChildOf(b.GetTransform()) ||
           b.GetTransform().IsChildOf(a.GetTransform());
}

}  // namespace

UiTapTarget FindUiTapTarget(const World& world, std::string_view target) {
    UiTapTarget out;
    const auto* ui = world.GetSystem<ui::UiSystem>();
    if (ui == nullptr) {
        out.problem = "the run has no UI";
        return out;
    }
    std::vector<ui::RectTransform*> rects;
    world.FindAll(rects);
    const glm::vec2 screen(ui->ScreenSize());
    std::string firstProblem;
    for (const ui::RectTransform* rect : rects) {
        const GameObject& object = rect->GetGameObject();
        // Elements not laid out are passed over without leaving a problem behind.
        if (!rect->IsLaidOut() || !Matches(object, target)) continue;
        const glm::vec2 point = rect->ScreenRect().Center();
        std::string problem;
        // The far edges are exclusive: on a screen 1280 wide, x = 1279.5 is inside and x = 1280 is
        // off.
        if (point.x < 0.0f || point.y < 0.0f || point.x >= screen.x || point.y >= screen.y) {
            problem = "it is off the screen";
        } else if (const ui::Graphic* hit = ui->Raycast(point); hit == nullptr) {
            problem = "nothing takes pointers where it is";
        } else if (!SameBranch(hit->GetGameObject(), object)) {
            problem = "it is covered by '" + hit->GetGameObject().Name() + "'";
        } else if (!ui::IsInteractableInHierarchy(hit->GetGameObject())) {
            problem = "it does not take taps now";
        } else if (const auto* button = hit->GetGameObject().GetComponentInParent<ui::Button>();
                   button != nullptr && !button->IsInteractable()) {
            problem = "its button is not interactable now";
        } else {
            // Returning at the first tappable match means that an earlier blocked element with the
            // same name does not hide a usable one.
            out.tappable = true;
            out.point = point;
            return out;
        }
        // Later failures do not replace the first one, so the message describes the earliest
        // match.
        if (firstProblem.empty()) firstProblem = "'" + object.Name() + "' was found, but " + problem;
    }
    out.problem = firstProblem.empty()
                      ? "no UI element on the screen is named or labelled '" + std::string(target) + "'"
                      : firstProblem;
    return out;
}

}  // namespace engine
