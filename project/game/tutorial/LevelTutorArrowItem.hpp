#pragma once
// A marker arrow over a spot of the house (a valuable to take, the place for a trap, the exit): its
// object is switched on and off; its bobbing is an authored animation.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "project/game/ILevelItemComponent.hpp"

namespace Corvane::Project::Game {

class LevelTutorArrowItem : public engine::Component, public ILevelItemComponent {
  public:
    /// The arrow's object (its own object when unset).
    engine::Handle<engine::GameObject> _gameObject;
    engine::Handle<engine::Transform> _transform;
    /// The arrow's authored animation; it runs on its own.
    engine::Handle<engine::Component> _animator;

    static constexpr auto Fields() {
        using engine::Field;
        using A = LevelTutorArrowItem;
        return std::make_tuple(Field("_gameObject", &A::_gameObject), Field("_transform", &A::_transform),
                               Field("_animator", &A::_animator));
    }

    void Initialize() override { SetActive(false); }
    void Restart(bool) override { SetActive(false); }
    void SetActive(bool value) override { Object().SetActive(value); }
    bool IsShown() const;

  private:
    engine::GameObject& Object() { return _gameObject ? *_gameObject : GetGameObject(); }
};

inline bool LevelTutorArrowItem::IsShown() const {
    const engine::GameObject& object = _gameObject ? *_gameObject : GetGameObject();
    return object.ActiveSelf();
}

}  // namespace Corvane::Project::Game
