/*
 * Keeps the active and complete flags that tutorial steps share, and announces completion.
 */
#include "project/game/tutorial/BaseLevelTutorItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"

namespace Corvane::Pilfero::Game {

void BaseLevelTutorItem::Initialize() {
    // Drops the listeners too, so subscribe after Initialize.
    onComplete.Clear();
    Restart(false);
}

void BaseLevelTutorItem::Restart(bool) {
    isActive_ = false;
    isComplete_ = false;
}

void BaseLevelTutorItem::OnCompleteInvoke() {
    engine::log::Info("BaseLevelTutorItem", "OnCompleteInvoke", "{}", GetGameObject().Name());
    isComplete_ = true;
    SetActive(false);
    // Raised last, so listeners already find the step complete and inactive.
    onComplete.Raise(this);
}

}  // namespace Corvane::Pilfero::Game
