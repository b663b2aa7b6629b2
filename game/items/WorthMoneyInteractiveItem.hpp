#pragma once
// A money valuable: its worth is added to the stage's money when the burglar takes it.

#include "game/items/WorthInteractiveItem.hpp"

namespace Corvane::Pilfero::Game {

class WorthMoneyInteractiveItem : public WorthInteractiveItem {
  public:
    WorthMoneyInteractiveItem() { _itemId = EInteractiveItemId::WORTH_MONEY; }
};

}  // namespace Corvane::Pilfero::Game
