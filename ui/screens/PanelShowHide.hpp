#pragma once
/// The show/hide of a game panel: a root object, a canvas group whose opacity is faded and one
/// show/hide sequence, at most one running at a time. Every operation first stops the running
/// sequence without completing it, so the last call wins and a stopped call's callback never runs.
///
/// A panel keeps one PanelShowHide as its `_showHideSequence` and hands each call the parts it
/// drives; a missing part skips its step:
///
///     PanelParts Parts() { return {.owner = *this, .root = _gameObject.Get(), .canvasGroup =
///     _canvasGroup.Get()}; } void DoShow(Callback done) { _showHideSequence.DoShow(Parts(),
///     std::move(done)); }
///
/// Standard steps (durations 0.5 s unless timed otherwise):
///   Show:   stop; activate the root; opacity 1.
///   Hide:   stop; deactivate the root; opacity 0.
///   DoShow: stop; activate the root; fade the opacity from where it is to 1; then the callback.
///   DoHide: stop; fade the opacity to 0; then deactivate the root, opacity 0, the callback.
/// The scaling variant (markers, emotion icons) grows and shrinks the `scaled` transform instead:
///   DoScaleShow: stop; activate; opacity 1 at once; scale from where it is to (1, 1, 1); callback.
///   DoScaleHide: stop; scale to (0, 0, 0); then deactivate, opacity 0, the callback.
/// Show and Hide also set `scaled` to scale 1 and 0 when it is given. Panels whose animation differs
/// further start their own sequence with Restart and add their tweens to it.
///
/// With `switchInteractable` the canvas group takes pointers only while the panel is fully shown:
/// off as a hide starts, on once a show completes.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/CanvasGroup.hpp"

#include <functional>

namespace Corvane::UI::Screens {

/// The parts one call drives, filled by the panel from its own fields.
struct PanelParts {
    /// The panel: its world runs the sequence, and the sequence ends quietly with its object.
    engine::Component& owner;
    engine::GameObject* root = nullptr;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    /// Scaled by Show / Hide and by the scaling variant.
    engine::Transform* scaled = nullptr;
    bool switchInteractable = false;
};

/// The timing of one tweened show or hide.
struct PanelTiming {
    static constexpr float kDefaultDuration = 0.5f;
    float duration = kDefaultDuration;  ///< [seconds, >= 0] length of the fade or scale
    float delay = 0.0f;                 ///< [seconds, >= 0] wait before it starts
};

class PanelShowHide {
  public:
    using Callback = std::function<void()>;

    void Show(const PanelParts& parts);
    void Hide(const PanelParts& parts);
    /// Each returns the new sequence; more may be appended to it before the next tween update.
    engine::tween::SequenceHandle DoShow(const PanelParts& parts, Callback callback = {},
                                         PanelTiming timing = {});
    engine::tween::SequenceHandle DoHide(const PanelParts& parts, Callback callback = {},
                                         PanelTiming timing = {});
    engine::tween::SequenceHandle DoScaleShow(const PanelParts& parts, Callback callback = {},
                                              PanelTiming timing = {});
    engine::tween::SequenceHandle DoScaleHide(const PanelParts& parts, Callback callback = {},
                                              PanelTiming timing = {});

    /// Stops the running sequence and starts an empty one, linked to `owner`'s object.
    engine::tween::SequenceHandle Restart(engine::Component& owner);
    /// Stops the running sequence without completing it; false when none was running.
    bool Kill();
    bool IsActive() const;
    const engine::tween::SequenceHandle& Sequence() const { return sequence_; }

  private:
    engine::tween::SequenceHandle sequence_;
};

}  // namespace Corvane::UI::Screens
