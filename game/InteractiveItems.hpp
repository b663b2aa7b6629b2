#pragma once
// Interactive items of a stage: things the burglar takes or uses. Valuables carry their worth.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "project/configs/EInteractiveItemId.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <cstdint>

namespace Corvane::Pilfero::Game {

class BaseInteractiveItem : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    EInteractiveItemId _itemId = EInteractiveItemId::NONE;
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_itemId", &BaseInteractiveItem::_itemId));
    }

    EInteractiveItemId GetItemId() const { return _itemId; }
    void Initialize() override { Restart(false); }
    void Restart(bool) override { isActive_ = false; }
    void SetActive(bool value) override { isActive_ = value; }
    bool IsActive() const { return isActive_; }

  private:
    bool isActive_ = false;
};

/// A valuable: taking it adds its value to the stage's money.
class WorthMoneyInteractiveItem : public BaseInteractiveItem {
  public:
    std::int32_t _value = 10;
    static constexpr auto Fields() {
        return std::tuple_cat(BaseInteractiveItem::Fields(),
                              std::make_tuple(engine::Field("_value", &WorthMoneyInteractiveItem::_value)));
    }
    WorthMoneyInteractiveItem() { _itemId = EInteractiveItemId::WORTH_MONEY; }
    std::int32_t GetValue() const { return _value; }
};

}  // namespace Corvane::Pilfero::Game
