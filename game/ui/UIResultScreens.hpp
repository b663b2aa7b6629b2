/*
 * Declares a common base and two screens built on it. The base resolves the root object, bundles
 * the parts that the fade helper works on and owns that helper; each screen adds its own widgets,
 * events and Show, Hide, DoShow and DoHide. The Do variants animate and take a callback, while the
 * plain ones take none. The complete screen also keeps the numbers currently displayed, apart from
 * the real balance, so its counts can start from what the player sees.
 */
#pragma once
// The level complete screen (money counted up, stars revealed one after another, Continue banks the
// money) and the level failed screen (the busted or the not-enough-money message, Restart).

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/di/Inject.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/PlayerMoneyController.hpp"
#include "game/ui/UIGameStarItem.hpp"
#include "project/configs/EGameFailedReason.hpp"
#include "tools/SimplePoolManager.hpp"
#include "ui/screens/PanelShowHide.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Project::Configs {
class LevelConfig;
}
namespace Corvane::Project::Game {
class LevelsController;
class LevelItem;
}  // namespace Corvane::Project::Game

namespace Corvane::Pilfero::Game::UI {

/// What the result screens share: a root object, a canvas group faded in and out, one sequence.
class UIResultScreenBase : public engine::Component {
  public:
    using Callback = std::function<void()>;
    // Also the length of each money count and of each coin's flight, so changing it retimes the
    // whole banking step: the total starts counting after one such period and ends after two.
    static constexpr float kFadeTime = 0.5f;

    // Optional: Root() falls back to the component's own object when this is not set.
    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    static constexpr auto Fields() {
        using engine::Field;
        // Pairs each field name with its member. The derived screens join this tuple with their
        // own, so a field added here reaches both of them.
        return std::make_tuple(Field("_gameObject", &UIResultScreenBase::_gameObject),
                               Field("_canvas", &UIResultScreenBase::_canvas),
                               Field("_canvasGroup", &UIResultScreenBase::_canvasGroup));
    }
    bool IsVisible() const;

  protected:
    engine::GameObject& Root() { return _gameObject ? *_gameObject : GetGameObject(); }
    // Built afresh for every call, so it uses the root and canvas group as they are at that
    // moment.
    Corvane::UI::Screens::PanelParts Parts() { return {*this, &Root(), _canvasGroup.Get()}; }
    float Alpha() const;
    static void SetButton(engine::Handle<engine::ui::Button>& button, bool interactable);

    // Show and DoShow kill it first, so a fade still running can't work against the new state.
    Corvane::UI::Screens::PanelShowHide _showHideSequence;
};

class UILevelCompleteScreen : public UIResultScreenBase {
  public:
    using Injects = engine::di::Inject<Project::Game::LevelsController, PlayerMoneyController>;

    // Raised directly in the click handler, before the fade out starts.
    engine::Event<> onRestartButtonClick;
    // Raised only after the money is banked and the coin flight or its substitute delay is over;
    // with nothing to bank it is raised at once.
    engine::Event<> onContinueButtonClick;

    engine::Handle<engine::ui::Button> _restartButton;
    engine::Handle<engine::ui::Button> _continueButton;
    engine::Handle<engine::ui::Text> _levelMoneyText;
    engine::Handle<engine::ui::Text> _globalMoneyText;
    // Where the coins land; without it the flight is replaced by a delay of the same minimum
    // length.
    engine::Handle<engine::ui::RectTransform> _globalMoneyTargetPoint;
    // Order matters: stars are lit from index 0 upwards and revealed in that order.
    std::vector<engine::Handle<UIGameStarItem>> _stars;
    /// A coin icon (kept inactive) cloned for the flight of the banked money to the total.
    engine::Handle<engine::ui::RectTransform> _coinTemplate;
    // Amounts below one coin still get banked, only without a flight.
    static constexpr int kMoneyPerCoin = 50;
    // Reached at 12 * 50 = 600 money; larger sums fly no more coins than that.
    static constexpr int kMaxCoins = 12;
    // Delay between two coin starts. The last of twelve leaves at 11 * 0.05 = 0.55.
    static constexpr float kCoinStagger = 0.05f;
    static constexpr auto Fields() {
        using engine::Field;
        using S = UILevelCompleteScreen;
        return std::tuple_cat(
            UIResultScreenBase::Fields(),
            std::make_tuple(Field("_restartButton", &S::_restartButton),
                            Field("_continueButton", &S::_continueButton),
                            Field("_levelMoneyText", &S::_levelMoneyText),
                            Field("_globalMoneyText", &S::_globalMoneyText),
                            Field("_globalMoneyTargetPoint", &S::_globalMoneyTargetPoint),
                            Field("_stars", &S::_stars), Field("_coinTemplate", &S::_coinTemplate)));
    }

    void Initialize(Project::Game::LevelsController& levelsController);
    // Keeps a plain pointer, so the controller must outlive its use here. While it is unset the
    // total shows 0 and banking is skipped.
    void Initialize(PlayerMoneyController& playerMoney) { _playerMoneyController = &playerMoney; }

    void Show();
    void Hide();
    void DoShow(Callback callback);
    void DoHide(Callback callback);
    /// The level's money of this attempt (every stage played), as shown and banked.
    std::int32_t LevelMoney() const;
    int ShownStars() const;

    void OnContinueButtonClick();
    void OnRestartButtonClick();

  protected:
    void OnStart() override;

  private:
    void OnLevelConfigSet(int, Project::Configs::LevelConfig* levelConfig) {
        // May be null, in which case no stars are given.
        _currentLevelConfig = levelConfig;
    }
    void OnLevelItemSet(int, Project::Game::LevelItem* levelItem);
    void ResetGlobalInfo();
    // Reads the level's money anew on each call, so the screen shows the value at that moment.
    void SetLevelInfo(bool animated) { SetLevelMoney(LevelMoney(), animated); }
    void SetLevelMoney(std::int32_t value, bool animated);
    void SetLevelStars(int stars, bool animated);
    void ApplyLevelData(Callback callback);
    void SetMoneyText(engine::Handle<engine::ui::Text>& text, std::int32_t value);
    /// Flies coins from the level money to the total; `finish` runs once the last one has landed.
    void FlyCoins(int count, Callback finish);
    engine::tween::TweenHandle CountText(engine::Handle<engine::ui::Text>& text, std::int32_t& shown,
                                         std::int32_t to, float duration);

    PlayerMoneyController* _playerMoneyController = nullptr;
    Project::Configs::LevelConfig* _currentLevelConfig = nullptr;
    // Resolved on each use, unlike the raw config pointer, and counts as 0 money when it yields
    // nothing.
    engine::Handle<Project::Game::LevelItem> _currentLevelItem;
    engine::tween::TweenHandle _setStarsSequence;
    // Killed before each new level count, so two tweens never write shownLevelMoney_ together.
    engine::tween::TweenHandle levelCount_;
    engine::tween::TweenHandle globalCount_;
    // The number on the label now, not the level's real money: it is the starting point of the
    // next count and changes with every tween step.
    std::int32_t shownLevelMoney_ = 0;
    std::int32_t shownGlobalMoney_ = 0;
    // Empty until the first flight that has coins to show.
    std::unique_ptr<Tools::SimplePoolManager<engine::ui::RectTransform>> coins_;
};

class UILevelFailedScreen : public UIResultScreenBase {
  public:
    engine::Event<> onRestartButtonClick;

    engine::Handle<engine::ui::Button> _restartButton;
    // SetReason turns exactly one of this panel and the next on and the other off, unless the
    // reason is NONE.
    engine::Handle<engine::GameObject> _bustedPanel;
    engine::Handle<engine::GameObject> _notEnoughMoney;
    static constexpr auto Fields() {
        using engine::Field;
        using S = UILevelFailedScreen;
        return std::tuple_cat(UIResultScreenBase::Fields(),
                              std::make_tuple(Field("_restartButton", &S::_restartButton),
                                              Field("_bustedPanel", &S::_bustedPanel),
                                              Field("_notEnoughMoney", &S::_notEnoughMoney)));
    }

    void SetReason(EGameFailedReason reason);
    void Show(EGameFailedReason reason);
    void Hide();
    // Sets the reason before fading in, so the right message is there from the first frame of the
    // fade.
    void DoShow(EGameFailedReason reason, Callback callback);
    void DoHide(Callback callback);
    void OnRestartButtonClick();

  protected:
    void OnStart() override;
};

}  // namespace Corvane::Pilfero::Game::UI
