#pragma once
// The area of the big last-seconds numbers: each number goes to the next of its number items in
// turn, shows and at once starts to fade away, with a haptic tick.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/ui/UIBigTimerNumberItem.hpp"

#include <vector>

namespace Corvane::Pilfero::Game::UI {

class UIBigTimerPanel : public engine::Component {
  public:
    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    /// Used in turn; at least one.
    std::vector<engine::Handle<UIBigTimerNumberItem>> _numberItems;

    static constexpr auto Fields() {
        using engine::Field;
        using P = UIBigTimerPanel;
        return std::make_tuple(Field("_gameObject", &P::_gameObject), Field("_canvas", &P::_canvas),
                               Field("_canvasGroup", &P::_canvasGroup),
                               Field("_numberItems", &P::_numberItems));
    }

    void SetActive(bool value);
    void ShowNumber(int value);
    int CurrentNumberIndex() const { return _currentNumberIndex; }

  private:
    int _currentNumberIndex = 0;
};

}  // namespace Corvane::Pilfero::Game::UI
