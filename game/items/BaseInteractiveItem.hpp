#pragma once
// Interactive items of a stage: things a character stays at until they go off (valuables, traps).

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

}  // namespace Corvane::Pilfero::Game
