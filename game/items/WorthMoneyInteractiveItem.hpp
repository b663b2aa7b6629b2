#pragma once
// A money valuable: taking it adds its worth to the stage's money.

#include "engine/core/Fields.hpp"
#include "game/items/BaseInteractiveItem.hpp"

#include <cstdint>

namespace Corvane::Pilfero::Game {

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
