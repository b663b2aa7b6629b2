/*
 * Drives a panel's visibility through one stored sequence that each operation replaces. The
 * instant operations write the end values directly, while the tweened ones call Restart, prepare
 * the parts, append one delay-and-tween step and leave the final changes to a completion callback.
 * The small helpers accept null parts, which lets the same flow serve panels that have only some
 * of them. Callers may extend the returned sequence, and the completion then waits for what they
 * added.
 */
#include "ui/screens/PanelShowHide.hpp"

#include "engine/core/Object.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "extensions/TweenExtensions.hpp"
#include "extensions/UITweenExtensions.hpp"

#include <glm/vec3.hpp>

#include <utility>

namespace Corvane::UI::Screens {

using engine::tween::SequenceHandle;

namespace {

// The sequence's completion runs after the panel may have changed (or its parts gone), so it works
// on handles.
struct PartHandles {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::Transform> scaled;
    // Copied by value, so the completion uses the setting the call was started with.
    bool switchInteractable = false;

    explicit PartHandles(const PanelParts& parts)
        : root(parts.root),
          canvasGroup(parts.canvasGroup),
          scaled(parts.scaled),
          switchInteractable(parts.switchInteractable) {}
};

void SetActive(engine::GameObject* root, bool active) {
    if (root != nullptr) root->SetActive(active);
}

void SetAlpha(engine::ui::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->SetAlpha(alpha);
}

void SetScale(engine::Transform* scaled, float scale) {
    if (scaled != nullptr) scaled->SetLocalScale(glm::vec3(scale));
}

// Interactable and raycast blocking change together. Without the flag both are left as the panel
// set them.
void SetInteractable(engine::ui::CanvasGroup* group, bool switchInteractable, bool on) {
    if (group == nullptr || !switchInteractable) return;
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
}

// Waits out the delay, then runs `tween`; without one (its part missing) only the time passes.
void AppendStep(SequenceHandle& sequence, const engine::tween::TweenHandle& tween,
                const PanelTiming& timing) {
    // With delay 0.2 and duration 0.5 the step lasts 0.7 s, whether or not the part exists, so the
    // callback's timing does not depend on it.
    if (timing.delay > 0.0f) sequence.AppendInterval(timing.delay);
    if (tween.IsActive())
        sequence.Append(tween);
    else
        sequence.AppendInterval(timing.duration);
}

engine::tween::TweenCallback OnShown(const PanelParts& parts, PanelShowHide::Callback callback) {
    return [handles = PartHandles(parts), callback = std::move(callback)] {
        // Input is enabled before the callback, which therefore finds the panel ready for use.
        SetInteractable(handles.canvasGroup.Get(), handles.switchInteractable, true);
        if (callback) callback();
    };
}

engine::tween::TweenCallback OnHidden(const PanelParts& parts, PanelShowHide::Callback callback) {
    return [handles = PartHandles(parts), callback = std::move(callback)] {
        SetActive(handles.root.Get(), false);
        // Needed after a scaling hide too, as that one leaves the opacity untouched while it
        // shrinks the panel.
        SetAlpha(handles.canvasGroup.Get(), 0.0f);
        if (callback) callback();
    };
}

// Returns an empty handle without a canvas group, which AppendStep turns into a plain wait.
engine::tween::TweenHandle FadeTo(const PanelParts& parts, float alpha, float duration) {
    return parts.canvasGroup != nullptr ? Extensions::DoFade(*parts.canvasGroup, alpha, duration)
                                        : engine::tween::TweenHandle{};
}

engine::tween::TweenHandle ScaleTo(const PanelParts& parts, float scale, float duration) {
    // The empty handle makes AppendStep wait out the duration instead.
    if (parts.scaled == nullptr) return {};
    auto& tweens = engine::tween::TweenSystem::Of(parts.owner.GetWorld());
    return engine::tween::TweenLocalScale(tweens, *parts.scaled, glm::vec3(scale), duration);
}

}  // namespace

void PanelShowHide::Show(const PanelParts& parts) {
    // Killed first, so that a running hide cannot complete later and deactivate the root again.
    Kill();
    // Undoes the zero scale that Hide or DoScaleHide leaves behind.
    SetScale(parts.scaled, 1.0f);
    SetActive(parts.root, true);
    SetAlpha(parts.canvasGroup, 1.0f);
    SetInteractable(parts.canvasGroup, parts.switchInteractable, true);
}

void PanelShowHide::Hide(const PanelParts& parts) {
    Kill();
    SetActive(parts.root, false);
    SetAlpha(parts.canvasGroup, 0.0f);
    SetScale(parts.scaled, 0.0f);
    // The canvas group stays off until Show or a completed tweened show turns it on again.
    SetInteractable(parts.canvasGroup, parts.switchInteractable, false);
}

SequenceHandle PanelShowHide::DoShow(const PanelParts& parts, Callback callback, PanelTiming timing) {
    SequenceHandle sequence = Restart(parts.owner);
    // Activated before the fade so that the fade can be seen. Input is not switched here: after a
    // hide it is still off, and OnShown turns it on.
    SetActive(parts.root, true);
    AppendStep(sequence, FadeTo(parts, 1.0f, timing.duration), timing);
    sequence.OnComplete(OnShown(parts, std::move(callback)));
    return sequence;
}

SequenceHandle PanelShowHide::DoHide(const PanelParts& parts, Callback callback, PanelTiming timing) {
    SequenceHandle sequence = Restart(parts.owner);
    // Switched off at the start so that the panel takes no input while fading. If a new show
    // interrupts this hide, input stays off until that show completes.
    SetInteractable(parts.canvasGroup, parts.switchInteractable, false);
    AppendStep(sequence, FadeTo(parts, 0.0f, timing.duration), timing);
    // The root is deactivated only on completion, so a hide that is stopped halfway leaves it
    // active.
    sequence.OnComplete(OnHidden(parts, std::move(callback)));
    return sequence;
}

SequenceHandle PanelShowHide::DoScaleShow(const PanelParts& parts, Callback callback, PanelTiming timing) {
    SequenceHandle sequence = Restart(parts.owner);
    // An earlier hide leaves the opacity at 0, which would keep the panel invisible while it
    // grows.
    SetAlpha(parts.canvasGroup, 1.0f);
    SetActive(parts.root, true);
    AppendStep(sequence, ScaleTo(parts, 1.0f, timing.duration), timing);
    sequence.OnComplete(OnShown(parts, std::move(callback)));
    return sequence;
}

SequenceHandle PanelShowHide::DoScaleHide(const PanelParts& parts, Callback callback, PanelTiming timing) {
    SequenceHandle sequence = Restart(parts.owner);
    SetInteractable(parts.canvasGroup, parts.switchInteractable, false);
    // Only the scale is animated; the opacity drops to 0 in OnHidden, once the panel has shrunk.
    AppendStep(sequence, ScaleTo(parts, 0.0f, timing.duration), timing);
    sequence.OnComplete(OnHidden(parts, std::move(callback)));
    return sequence;
}

SequenceHandle PanelShowHide::Restart(engine::Component& owner) {
    Kill();
    // The link ties the sequence to the owner's object, so it does not run on after that object.
    // The stored and the returned handle refer to the same sequence, which is why Kill also stops
    // steps added by the caller.
    sequence_ = engine::tween::TweenSystem::Of(owner.GetWorld()).Sequence().SetLink(owner.GetGameObject());
    return sequence_;
}

bool PanelShowHide::Kill() {
    // SafeKill is also called when no sequence has been started yet, as in the first Show.
    return Extensions::SafeKill(sequence_);
}

bool PanelShowHide::IsActive() const {
    return Extensions::IsSafeActive(sequence_);
}

}  // namespace Corvane::UI::Screens
