// Emotion icons over the characters: one per character, following its head, shrinking away at NONE.
#include "OverlayFixture.hpp"

#include "game/enemies/EnemyCharacterController.hpp"
#include "game/enemies/LevelEnemiesController.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "game/ui/UIEmotionsScreen.hpp"

#include <map>

namespace Corvane::Pilfero::Game::UI::test {
namespace {

/// A character whose emotion a test sets.
class TestResident : public EnemyCharacterController {
  public:
    // Opens SetEmotions to the tests. They never tell the screen about the resident themselves, so
    // an icon that appears after this call came through the screen's own link to the level's
    // characters.
    void Feel(ECharacterEmotion emotion) { SetEmotions(emotion); }
};

// Gives the screen one container, for ENEMY, with three DANGER templates and one ALARM template.
// The resident uses it; the burglar's kind has no container, which one test relies on.
class UIEmotionsScreenTest : public OverlayFixture {
  protected:
    UIEmotionsScreenTest() {
        auto& layer = MakeElement("Emotions");
        // The layer stays inactive until its fields are wired, so whatever the components do on
        // activation finds the templates, the icon root and the container list in place.
        layer.SetActive(false);
        screen = &layer.AddComponent<UIEmotionsScreen>();
        auto& containerObject = MakeElement("Residents", &layer.GetTransform());
        residentIcons = &containerObject.AddComponent<UIEmotionsContainer>();
        auto& templates = MakeElement("Templates", &containerObject.GetTransform());
        templates.SetActive(false);
        // std::map walks its keys in enum order, whatever the order in the braces. The test that
        // drops ALARM with pop_back needs ALARM to sort after DANGER.
        for (const auto& [emotion, count] : std::map<ECharacterEmotion, int>{{ECharacterEmotion::DANGER, 3},
                                                                             {ECharacterEmotion::ALARM, 1}}) {
            UIEmotionsContainer::EmotionEntry entry;
            entry.emotion = emotion;
            for (int i = 0; i < count; ++i) {
                // The index makes each name unique, so the variants of one emotion can be told
                // apart by object name when picks are counted.
                auto& icon = MakeElement(std::string(engine::EnumName(emotion)) + std::to_string(i),
                                         &templates.GetTransform());
                icon.AddComponent<engine::ui::CanvasGroup>();
                auto& item = icon.AddComponent<UIEmotionItem>();
                item._canvasGroup = icon.GetComponent<engine::ui::CanvasGroup>();
                entry.items._items.emplace_back(&item);
            }
            residentIcons->_baseEmotionItems.push_back(std::move(entry));
        }
        // A sibling of the inactive Templates object, so what is parented here is not hidden along
        // with the templates.
        residentIcons->_rootItems =
            MakeElement("Icons", &containerObject.GetTransform()).GetComponent<engine::ui::RectTransform>();
        screen->_emotionContainers.push_back({ECharacterType::ENEMY, residentIcons});
        layer.SetActive(true);

        auto& enemiesObject = world.CreateGameObject("Residents", &stage->GetTransform());
        auto& enemies = enemiesObject.AddComponent<LevelEnemiesController>();
        auto& residentObject = world.CreateGameObject("Resident", &enemiesObject.GetTransform());
        resident = &residentObject.AddComponent<TestResident>();
        auto& head = world.CreateGameObject("Head", &residentObject.GetTransform());
        // Height is invisible to the top-down orthographic camera, so the expected pixel depends
        // on x and z alone.
        head.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        resident->_viewPoint = &head.GetTransform();
        enemies._characterControllers.emplace_back(resident);
        stage->_enemiesController = &enemies;

        auto& burglarObject = world.CreateGameObject("Burglar");
        burglar = &burglarObject.AddComponent<PlayerCharacterController>();
        // Both calls come before SetUpLevel, which raises the level and stage events; the screen
        // has to be listening by then.
        screen->Initialize(*burglar);
        screen->Initialize(*levels);
        SetUpLevel();
        stage->SetActive(true);
        Run(0.5f);
    }
    // Looks the icon up anew on each call. After NONE it gives null although the old icon is still
    // shrinking, so tests that follow a shrinking icon keep the pointer from before.
    UIEmotionItem* Icon() const { return screen->ItemOf(*resident); }

    UIEmotionsScreen* screen = nullptr;
    UIEmotionsContainer* residentIcons = nullptr;
    TestResident* resident = nullptr;
    PlayerCharacterController* burglar = nullptr;
};

TEST_F(UIEmotionsScreenTest, AnIconGrowsOverTheHeadAndFollowsIt) {
    resident->GetTransform().SetPosition({2.0f, 0.0f, 3.0f});
    resident->Feel(ECharacterEmotion::DANGER);
    UIEmotionItem* icon = Icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 0.0f) << "grows from nothing";
    Run(0.5f);
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1.0f);
    const glm::vec2 at = ScreenOf(icon->GetTransform());
    // (2, 3) maps to x = 540 + 2 * 96 = 732 and y = 960 - 3 * 96 = 672; the icon has no offset of
    // its own.
    EXPECT_NEAR(at.x, PixelOf(2.0f, 3.0f).x, 0.5f);
    EXPECT_NEAR(at.y, PixelOf(2.0f, 3.0f).y, 0.5f) << "over the head, seen from above";
    resident->GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
    Run(kFrame);
    EXPECT_NEAR(ScreenOf(icon->GetTransform()).x, PixelOf(-1.0f, 0.0f).x, 0.5f);
    // The icon must stay in the canvas plane; neither the head's height nor its distance from the
    // camera may end up in z.
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalPosition().z, 0.0f);
}

TEST_F(UIEmotionsScreenTest, AnIconChangesOnlyByPassingThroughNone) {
    resident->Feel(ECharacterEmotion::DANGER);
    UIEmotionItem* danger = Icon();
    resident->Feel(ECharacterEmotion::ALARM);
    EXPECT_EQ(Icon(), danger) << "the DANGER icon stays";
    EXPECT_EQ(residentIcons->HandedOutCount(), 1u);

    resident->Feel(ECharacterEmotion::NONE);
    EXPECT_EQ(Icon(), nullptr);
    resident->Feel(ECharacterEmotion::ALARM);
    UIEmotionItem* alarm = Icon();
    ASSERT_NE(alarm, nullptr);
    EXPECT_NE(alarm, danger) << "a new icon while the first shrinks away";
    EXPECT_EQ(residentIcons->PoolCount(ECharacterEmotion::ALARM), 1u);
    Run(0.5f);
    EXPECT_FALSE(danger->GetGameObject().ActiveSelf()) << "shrunk and returned";
    EXPECT_EQ(residentIcons->HandedOutCount(), 1u);
}

TEST_F(UIEmotionsScreenTest, EachOfThreeVariantsIsPickedAboutAThirdOfTheTime) {
    std::map<std::string, int> picks;
    constexpr int kRounds = 3000;
    for (int i = 0; i < kRounds; ++i) {
        UIEmotionItem* icon = residentIcons->CreateEmotionItem(ECharacterEmotion::DANGER);
        ASSERT_NE(icon, nullptr);
        ++picks[icon->GetGameObject().Name()];
        residentIcons->DisableItem(icon);
    }
    ASSERT_EQ(picks.size(), 3u) << "one pool per variant";
    for (const auto& [name, count] : picks) {
        // With even, independent picks each variant expects 1000 of the 3000, with a standard
        // deviation of about 26, so the limits of 900 and 1110 lie about four deviations out.
        EXPECT_GT(count, kRounds * 0.3) << name;
        EXPECT_LT(count, kRounds * 0.37) << name;
    }
    EXPECT_EQ(residentIcons->PoolCount(ECharacterEmotion::DANGER), 3u);
}

TEST_F(UIEmotionsScreenTest, AKindWithoutAContainerOrAnEmotionWithoutTemplatesShowsNothing) {
    burglar->Restart(false);  // the burglar's emotion: no container for his kind
    screen->OnCharacterEmotionChange(burglar, ECharacterEmotion::ALARM);
    EXPECT_EQ(screen->ShownCount(), 0u);
    residentIcons->_baseEmotionItems.pop_back();  // no ALARM templates
    resident->Feel(ECharacterEmotion::ALARM);
    EXPECT_EQ(Icon(), nullptr);
    EXPECT_EQ(residentIcons->PoolCount(ECharacterEmotion::ALARM), 0u);
}

TEST_F(UIEmotionsScreenTest, TheStageStoppingDuringAShrinkReturnsTheIconAtOnceAndTheShrinkEndsQuietly) {
    resident->Feel(ECharacterEmotion::DANGER);
    UIEmotionItem* icon = Icon();
    Run(0.5f);
    resident->Feel(ECharacterEmotion::NONE);
    // Stops half-way through the 0.5 s shrink, so the stage is switched off with the animation
    // still pending.
    Run(0.25f);
    stage->SetActive(false);
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(residentIcons->HandedOutCount(), 0u);
    // Runs past the moment the shrink would have ended; its completion must not return the icon a
    // second time.
    Run(0.5f);
    EXPECT_EQ(residentIcons->HandedOutCount(), 0u);
    stage->SetActive(true);
    resident->Feel(ECharacterEmotion::DANGER);
    EXPECT_EQ(residentIcons->HandedOutCount(), 1u) << "the pool hands icons out again";
}

}  // namespace
}  // namespace Corvane::Pilfero::Game::UI::test
