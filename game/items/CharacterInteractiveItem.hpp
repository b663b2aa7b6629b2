#pragma once
// The serving of characters shared by the items that act on the burglar and those that act on
// residents; the two differ only in the kind of character they look up and in their log lines.
//
// Serving: a character whose collider enters the volume is listed (in order of entry) and, when
// nobody is being served, every free character in the list is taken up (each through its busy
// lock, each with its own wait; the last one taken up is the current one). When a wait ends the
// effect lands on that character, its lock is released and the item is invoked. A current
// character leaving cancels its wait and the others are tried; a listed character letting go of
// another item makes this one try again.
//
// A character counts as inside while any of its colliders is: entries and exits of its colliders
// are counted, and it leaves only when the last one has left.

#include "game/items/BaseInteractiveItem.hpp"

#include <string_view>
#include <vector>

namespace Corvane::Pilfero::Game {

class CharacterInteractiveItem : public BaseInteractiveItem {
  public:
    /// Empties both events, then Restart(false).
    void Initialize() override;
    /// Inactive, visible, no wait; releases the current character and forgets every listed one.
    void Restart(bool full) override;

    /// The character being served, or nullptr.
    BaseCharacterController* GetCurrentCharacter() const { return _currentCharacterController.Get(); }
    /// The characters inside, in order of entry.
    std::size_t CharacterCount() const { return _charactersControllers.size(); }
    BaseCharacterController* GetCharacter(std::size_t index) const {
        return index < _charactersControllers.size() ? _charactersControllers[index].character.Get()
                                                     : nullptr;
    }

  protected:
    void CheckEnterInteractiveItem(engine::Collider& collider) override;
    void CheckExitInteractiveItem(engine::Collider& collider) override;

    /// Takes up every free listed character when nobody is being served.
    virtual void CheckCurrentCharacterInvoke();
    /// The character of the served kind on the collider's object or its parents, or nullptr.
    virtual BaseCharacterController* GetCharacterController(engine::Collider& collider) const = 0;
    /// A listed character took up or let go of an item.
    virtual void OnCharacterInteractiveItem(BaseCharacterController* character, BaseInteractiveItem* item,
                                            bool state);
    /// The class name the enter and exit log lines carry.
    virtual std::string_view LogClassName() const = 0;
    /// Stops the running wait and lets go of the character being served, if any.
    void ReleaseCurrentCharacter();

  private:
    struct Inside {
        engine::Handle<BaseCharacterController> character;
        int contacts = 0;  // colliders of the character inside the volume
    };

    Inside* Find(const BaseCharacterController& character);
    void Unlist(BaseCharacterController& character);
    void CompleteInvoke(const engine::Handle<BaseCharacterController>& character);

    engine::Handle<BaseCharacterController> _currentCharacterController;
    std::vector<Inside> _charactersControllers;
};

}  // namespace Corvane::Pilfero::Game
