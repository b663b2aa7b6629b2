#pragma once
// The residents of a stage, as the stage sees them: it starts and stops them together, and relays
// their sightings (to the stage, which raises the alarm) and their emotions (to the overlays).

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "game/enemies/EnemyCharacterController.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <vector>

namespace Corvane::Pilfero::Game {

class PlayerCharacterController;

class LevelEnemiesController : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    /// A resident saw (true) or lost sight of (false) the burglar.
    engine::Event<EnemyCharacterController*, PlayerCharacterController*, bool> onDetectPlayer;
    /// A resident's emotion was set.
    engine::Event<BaseCharacterController*, ECharacterEmotion> onCharacterEmotion;

    engine::Handle<engine::Transform> _transform;
    std::vector<engine::Handle<EnemyCharacterController>> _characterControllers;  ///< the stage's residents

    static constexpr auto Fields() {
        using engine::Field;
        using C = LevelEnemiesController;
        return std::make_tuple(Field("_transform", &C::_transform),
                               Field("_characterControllers", &C::_characterControllers));
    }

    /// Drops onDetectPlayer's subscribers (onCharacterEmotion keeps its own); initialises each
    /// resident, in order, and listens to its sightings and emotions.
    void Initialize() override;
    /// With `full`, restarts each resident fully.
    void Restart(bool full) override;
    void SetActive(bool value) override;

    std::size_t GetCount() const { return _characterControllers.size(); }
    EnemyCharacterController* GetCharacter(std::size_t index) const {
        return index < _characterControllers.size() ? _characterControllers[index].Get() : nullptr;
    }

  private:
    void OnDetectPlayer(EnemyCharacterController* enemy, PlayerCharacterController* player, bool state);
    void OnEmotionChange(BaseCharacterController* character, ECharacterEmotion emotion);
};

}  // namespace Corvane::Pilfero::Game
