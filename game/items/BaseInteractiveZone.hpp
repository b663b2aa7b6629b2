#pragma once
// A plain trigger volume that reports which components of chosen kinds are inside it: the
// burglar's danger zone (residents) and a valuable's highlight zone (the burglar).
//
// `_types` names the kinds by class: "PlayerCharacterController", "EnemyCharacterController" or
// "BaseCharacterController"; each is looked up on the entering collider's object and its parents.
// A component counts as inside while any collider it stands behind is inside (entries and exits
// are counted), so a figure with several colliders enters and leaves once.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "project/game/ILevelItemComponent.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Pilfero::Game {

class BaseInteractiveZone : public engine::Component, public Project::Game::ILevelItemComponent {
  public:
    /// A component of a listed kind entered (true) or left (false).
    engine::Event<engine::Component*, bool> onDetectComponent;
    /// The zone became occupied (true) or empty (false).
    engine::Event<bool> onDetectComponents;

    engine::Handle<engine::GameObject> _gameObject;  ///< switched by SetActive (own object when unset)
    std::vector<std::string> _types;                 ///< the kinds to detect, in order

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_gameObject", &BaseInteractiveZone::_gameObject),
                               Field("_types", &BaseInteractiveZone::_types));
    }

    /// Whether `_types` may name this kind.
    static bool IsKnownType(std::string_view type);

    /// Empties onDetectComponent (its owners subscribe to onDetectComponents when created), then
    /// Restart(false).
    void Initialize() override;
    /// Forgets every detected component, raising nothing.
    void Restart(bool full) override;
    /// The zone's object on or off; a zone that is off hears no contacts and keeps its list.
    void SetActive(bool value) override;

    /// The detected components, in order of entry.
    std::size_t Count() const { return _components.size(); }
    engine::Component* Get(std::size_t index) const {
        return index < _components.size() ? _components[index].component.Get() : nullptr;
    }
    bool Contains(const engine::Component& component) const;

  protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// The component of kind `type` on the collider's object or its parents, or nullptr.
    virtual engine::Component* GetComponentInParent(engine::Collider& collider, std::string_view type) const;
    virtual void OnDetectComponents(bool value) { onDetectComponents.Raise(value); }
    virtual void OnDetectComponent(engine::Component* component, bool value) {
        onDetectComponent.Raise(component, value);
    }

  private:
    struct Inside {
        engine::Handle<engine::Component> component;
        int contacts = 0;
    };
    Inside* Find(const engine::Component& component);

    std::vector<Inside> _components;
};

}  // namespace Corvane::Pilfero::Game
