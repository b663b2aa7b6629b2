#pragma once
// The emotion icons of one kind of character: for each emotion a list of icon templates (the
// variants), each with its own pool made the first time that emotion is shown; each icon comes from
// one variant picked at random.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/characters/ECharacterEmotion.hpp"
#include "game/ui/UIEmotionItem.hpp"
#include "tools/SimplePoolManager.hpp"

#include <map>
#include <memory>
#include <vector>

namespace Corvane::Pilfero::Game::UI {

class UIEmotionsContainer : public engine::Component {
  public:
    using Pool = Tools::SimplePoolManager<UIEmotionItem>;

    /// The icon templates of one emotion, in order.
    struct EmotionsItems {
        std::vector<engine::Handle<UIEmotionItem>> _items;
        static constexpr auto Fields() {
            return std::make_tuple(engine::Field("_items", &EmotionsItems::_items));
        }
        std::size_t Count() const { return _items.size(); }
        const engine::Handle<UIEmotionItem>& operator[](std::size_t i) const { return _items[i]; }
    };
    /// The pools of one emotion, one per template, in template order.
    struct EmotionsPools {
        std::vector<std::unique_ptr<Pool>> _items;
        void Add(std::unique_ptr<Pool> poolManager) { _items.push_back(std::move(poolManager)); }
        std::size_t Count() const { return _items.size(); }
        Pool& operator[](std::size_t i) const { return *_items[i]; }
    };
    /// One authored entry of `_baseEmotionItems`.
    struct EmotionEntry {
        ECharacterEmotion emotion = ECharacterEmotion::NONE;
        EmotionsItems items;
        static constexpr auto Fields() {
            return std::make_tuple(engine::Field("emotion", &EmotionEntry::emotion),
                                   engine::Field("items", &EmotionEntry::items));
        }
    };
    /// Emotion to its templates, as authored.
    using EmotionsDictionary = std::vector<EmotionEntry>;

    EmotionsDictionary _baseEmotionItems;
    /// Parent of the icons made from the templates.
    engine::Handle<engine::ui::RectTransform> _rootItems;

    static constexpr auto Fields() {
        using engine::Field;
        using C = UIEmotionsContainer;
        return std::make_tuple(Field("_baseEmotionItems", &C::_baseEmotionItems),
                               Field("_rootItems", &C::_rootItems));
    }

    /// An enabled icon for `characterEmotion`, or nullptr when the emotion has no template.
    UIEmotionItem* CreateEmotionItem(ECharacterEmotion characterEmotion);
    /// Returns a handed-out icon to its pool (switched off, parent kept); others are ignored.
    void DisableItem(UIEmotionItem* emotionItem);
    /// Returns every handed-out icon.
    void ClearItems();

    std::size_t HandedOutCount() const { return _currentItems.size(); }
    /// The pools made for an emotion so far (0 before it was first shown).
    std::size_t PoolCount(ECharacterEmotion characterEmotion) const;

  private:
    const EmotionsItems* Templates(ECharacterEmotion characterEmotion) const;
    void CheckPoolManager(ECharacterEmotion characterEmotion);
    Pool* GetPoolManager(ECharacterEmotion characterEmotion);

    std::map<ECharacterEmotion, EmotionsPools> _itemsPoolManagers;
    std::vector<std::pair<engine::Handle<UIEmotionItem>, Pool*>> _currentItems;
};

}  // namespace Corvane::Pilfero::Game::UI
