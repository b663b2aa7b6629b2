/*
 * Binds a level-number screen to its scene handles and keeps the flag that makes the first fade
 * instant. Each show or hide passes a fresh `Parts()` bundle to the one `_showHideSequence`, so a
 * new request works on the same sequence as the one before it. Colours come in separately through
 * the handler that `Initialize` subscribes.
 */
#pragma once
// The curtain shown while a level loads or restarts: the level number over a two-colour gradient
// in the level's colours. The very first show is opaque at once; later ones fade in over 0.5 s.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Gradient.hpp"
#include "engine/ui/Text.hpp"
#include "extensions/UITextSprites.hpp"
#include "project/configs/LevelColorsConfig.hpp"
#include "project/configs/LevelConfig.hpp"
#include "ui/screens/PanelShowHide.hpp"

#include <functional>

namespace Corvane::Project::Game {
class LevelsController;
}

namespace Corvane::Project::Game::UI {

class UILevelInfoScreen : public engine::Component {
  public:
    using Injects = engine::di::Inject<LevelsController>;
    using Callback = std::function<void()>;
    // [seconds] fade-in of every `DoShow` begun after one has completed; until then the time is 0.
    static constexpr float kFadeTime = 0.5f;

    // Optional: when unset, `Root()` falls back to the object this component sits on.
    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    // Takes the level's `Color1` at index 0 and `Color2` at index 1; without it colour changes are
    // ignored.
    engine::Handle<engine::ui::Gradient> _backGradientImage;
    // Used only when `_levelNumberTextSprites` is not set.
    engine::Handle<engine::ui::Text> _levelNumberText;
    /// Optional: when set, the number is written through it (digits as sprites).
    engine::Handle<Tools::UITextSprites> _levelNumberTextSprites;
    static constexpr auto Fields() {
        using engine::Field;
        using S = UILevelInfoScreen;
        // Pairs each handle's name with its member pointer; a new handle is not in this table
        // until it is added here.
        return std::make_tuple(Field("_gameObject", &S::_gameObject), Field("_canvas", &S::_canvas),
                               Field("_canvasGroup", &S::_canvasGroup),
                               Field("_backGradientImage", &S::_backGradientImage),
                               Field("_levelNumberText", &S::_levelNumberText),
                               Field("_levelNumberTextSprites", &S::_levelNumberTextSprites));
    }

    void Initialize(LevelsController& levelsController);
    // Takes the zero-based index; the text shows it plus one.
    void SetLevelIndex(int levelIndex);
    void Show(int levelIndex, Configs::LevelConfig* levelConfig);
    void Hide();
    void DoShow(int levelIndex, Configs::LevelConfig* levelConfig, Callback callback);
    void DoHide(Callback callback);
    // Shows, waits `delay` after the show has completed, then hides; `callback` is handed to the
    // hide.
    void DoShowHide(int levelIndex, Configs::LevelConfig* levelConfig, float delay, Callback callback);

    bool IsFirstShow() const { return _isFirstShow; }
    // Answers from the sequence, not from whether the root object is active.
    bool IsShowing() const { return _showHideSequence.IsActive(); }

  private:
    void OnLevelColorsConfigSet(int levelIndex, Configs::LevelColorsConfig* colors);
    engine::GameObject& Root() { return _gameObject ? *_gameObject : GetGameObject(); }
    // Built anew on each call, so it carries the handles as they are at that moment. The canvas
    // group pointer may be null.
    Corvane::UI::Screens::PanelParts Parts() { return {*this, &Root(), _canvasGroup.Get()}; }

    // Stays true until a `DoShow` completes, not merely until one starts.
    bool _isFirstShow = true;
    Corvane::UI::Screens::PanelShowHide _showHideSequence;
};

}  // namespace Corvane::Project::Game::UI
