#pragma once
// One trap button of the traps screen: the trap's icon, name, charges and price. Dragging the icon
// off the button moves it with the finger (100 units above it by default, so the finger does not
// hide the spot); the screen judges the drop and tints the icon green or red. A used-up button
// shows the greyed icon, and the price when the trap has one.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "project/configs/EInteractiveItemId.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Corvane::Project::Configs {
class TrapConfig;
}

namespace Corvane::Pilfero::Game::UI {

class UIGameTrapItem : public engine::Component,
                       public Project::Game::ILevelItemComponent,
                       public engine::ui::BeginDragHandler,
                       public engine::ui::DragHandler,
                       public engine::ui::EndDragHandler {
  public:
    static constexpr glm::vec2 kDefaultDragOffset{0.0f, 100.0f};

    /// The drag of this button, with the pointer's screen position [pixels, top-left origin].
    engine::Event<UIGameTrapItem*, glm::vec2> onBeginDrag;
    engine::Event<UIGameTrapItem*, glm::vec2> onDrag;
    engine::Event<UIGameTrapItem*, glm::vec2> onEndDrag;

    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::ui::RectTransform> _rectTransform;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    /// The icon when usable / when not.
    engine::Handle<engine::ui::Image> _iconImage;
    engine::Handle<engine::ui::Image> _iconInactiveImage;
    /// Holds both icons; follows the finger during a drag.
    engine::Handle<engine::ui::RectTransform> _iconContainerPanel;
    /// [canvas units] added to the icon's anchored position while dragging.
    glm::vec2 _iconContainerDragOffset = kDefaultDragOffset;
    engine::Handle<engine::ui::Text> _nameText;
    engine::Handle<engine::ui::Text> _countText;
    engine::Handle<engine::ui::Text> _priceText;
    /// Shown while charges remain / when none remain and the trap has a price.
    engine::Handle<engine::GameObject> _countPanel;
    engine::Handle<engine::GameObject> _shopPanel;

    static constexpr auto Fields() {
        using engine::Field;
        using I = UIGameTrapItem;
        return std::make_tuple(Field("_gameObject", &I::_gameObject),
                               Field("_rectTransform", &I::_rectTransform), Field("_canvas", &I::_canvas),
                               Field("_canvasGroup", &I::_canvasGroup), Field("_iconImage", &I::_iconImage),
                               Field("_iconInactiveImage", &I::_iconInactiveImage),
                               Field("_iconContainerPanel", &I::_iconContainerPanel),
                               Field("_iconContainerDragOffset", &I::_iconContainerDragOffset),
                               Field("_nameText", &I::_nameText), Field("_countText", &I::_countText),
                               Field("_priceText", &I::_priceText), Field("_countPanel", &I::_countPanel),
                               Field("_shopPanel", &I::_shopPanel));
    }

    void SetTrapConfig(const Project::Configs::TrapConfig& trapConfig, bool isTutorLevel);
    void SetPrice(std::int32_t value);
    void SetCount(std::int32_t value);
    void CheckAvailable();
    void ResetDragPanel();
    /// One charge less (when usable), then the look follows.
    void SetAsUsed();
    /// Tints the dragged icon pure green (may be placed) or pure red.
    void SetDragAvailableState(bool state);
    /// Ends a drag in progress without reporting it.
    void EndDrag() { _isDrag = false; }

    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value) override;

    void OnBeginDrag(const engine::ui::PointerEventData& eventData) override;
    void OnDrag(const engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(const engine::ui::PointerEventData& eventData) override;

    bool IsActive() const { return isActive_; }
    std::int32_t Count() const { return count_; }
    std::int32_t Price() const { return price_; }
    const Project::Configs::TrapConfig* GetTrapConfig() const { return trapConfig_; }
    EInteractiveItemId ItemId() const { return itemId_; }
    bool IsAvailable() const { return count_ != 0; }
    bool IsDragging() const { return _isDrag; }
    engine::ui::RectTransform* GetIconTransform() const { return _iconContainerPanel.Get(); }

  private:
    void SetDragPosition(glm::vec2 screenPosition);

    bool isActive_ = false;
    std::int32_t count_ = 0;
    std::int32_t price_ = 0;
    const Project::Configs::TrapConfig* trapConfig_ = nullptr;
    EInteractiveItemId itemId_ = EInteractiveItemId::NONE;
    bool _isDrag = false;
};

}  // namespace Corvane::Pilfero::Game::UI
