#include "project/game/tutorial/BaseLevelTutorItem.hpp"

namespace Corvane::Pilfero::Game {

void BaseLevelTutorItem::Initialize() {
    onComplete.Clear();
    Restart(false);
}

void BaseLevelTutorItem::Restart(bool) {
    isActive_ = false;
    isComplete_ = false;
}

void BaseLevelTutorItem::OnCompleteInvoke() {
    isComplete_ = true;
    SetActive(false);
    onComplete.Raise(this);
}

}  // namespace Corvane::Pilfero::Game
