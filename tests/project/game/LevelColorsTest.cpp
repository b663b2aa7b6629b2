// Colour themes recolouring a shared material: the first at once, later ones blended from wherever
// the colours stand, and the material's own colours back when the component goes.
#include "../../game/ui/StageFixture.hpp"

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/composition/RegisterComponent.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/Material.hpp"
#include "game/LevelMaterials.hpp"
#include "project/configs/LevelColorsConfig.hpp"
#include "project/game/colors/BaseMaterialLevelColors.hpp"

namespace Corvane::Project::Game {
namespace {

using engine::Color;
using engine::render::Material;
using Pilfero::Game::UI::test::kFrame;

// The house pair comes from the arguments while the main pair is a fixed blue, so a component that
// read the wrong pair of the theme would show a colour that no house pair here contains.
Configs::LevelColorsConfig Theme(Color house, Color houseShadow) {
    Configs::LevelColorsConfig theme;
    theme._houseColors = {house, houseShadow};
    theme._mainColors = {Color{0.0f, 0.0f, 1.0f, 1.0f}, Color{0.0f, 0.0f, 0.5f, 1.0f}};
    return theme;
}

class LevelColorsTest : public Pilfero::Game::UI::test::StageFixture {
  protected:
    LevelColorsTest() {
        // The authored colours go on before a component exists, since they are what a component
        // finds on the material and has to put back when it is destroyed.
        material->SetColor(Material::BaseColorId(), authored);
        material->SetColor(Material::ShadowColorId(), authoredShadow);
    }
    /// A house component on its own object, using `material`, listening to the levels controller.
    HouseEnvironmentsLevelColors& MakeColors(bool firstImmediately = true, bool alwaysImmediately = false) {
        auto& go = world.CreateGameObject("Colors");
        auto& colors = go.AddComponent<HouseEnvironmentsLevelColors>();
        // Flags and material are in place before Initialize, because a theme can arrive as soon as
        // the component listens to the levels controller. SetMaterial hands the material over
        // directly, so no _material name is needed.
        colors._firstImmediately = firstImmediately;
        colors._alwaysImmediately = alwaysImmediately;
        colors.SetMaterial(material);
        colors.Initialize(*levels);
        return colors;
    }
    Color Main() const { return material->GetColor(Material::BaseColorId()); }
    Color Shadow() const { return material->GetColor(Material::ShadowColorId()); }

    // The fixture keeps its own reference, so the material can still be read after the component
    // using it is destroyed.
    std::shared_ptr<Material> material = std::make_shared<Material>("House");
    const Color authored{0.5f, 0.5f, 0.5f, 1.0f};
    const Color authoredShadow{0.25f, 0.25f, 0.25f, 1.0f};
    Configs::LevelColorsConfig red = Theme({1.0f, 0.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.0f, 1.0f});
    Configs::LevelColorsConfig green = Theme({0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.5f, 0.0f, 1.0f});
};

TEST_F(LevelColorsTest, TheFirstThemeIsAppliedAtOnceAndLaterOnesBlendOverHalfASecond) {
    auto& colors = MakeColors();
    levels->onLevelColorsConfigSet.Raise(0, &red);
    EXPECT_EQ(Main(), red._houseColors.MainColor) << "its own pair of the theme, at once";
    EXPECT_EQ(Shadow(), red._houseColors.ShadowColor);
    EXPECT_FALSE(colors.IsBlending());

    levels->onLevelColorsConfigSet.Raise(1, &green);
    EXPECT_EQ(Main(), red._houseColors.MainColor) << "a blend starts from the colours of the moment";
    // Half of the half-second blend. The checks ask for traces of both themes rather than exact
    // halves, so they do not depend on the shape of the blend curve.
    Run(0.25f);
    EXPECT_GT(Main().g, 0.0f);
    EXPECT_GT(Main().r, 0.0f);
    EXPECT_GT(Shadow().g, 0.0f) << "main and shadow colours blend together";
    Run(0.25f);
    EXPECT_EQ(Main(), green._houseColors.MainColor);
    EXPECT_EQ(Shadow(), green._houseColors.ShadowColor);
}

TEST_F(LevelColorsTest, ANewThemeDuringABlendContinuesFromTheHalfBlendedColours) {
    MakeColors();
    levels->onLevelColorsConfigSet.Raise(0, &red);
    levels->onLevelColorsConfigSet.Raise(1, &green);
    Run(0.25f);
    // A copy of the colour taken mid-blend; the new theme has to start from this value and not
    // from pure red or green.
    const Color halfway = Main();
    levels->onLevelColorsConfigSet.Raise(2, &red);
    EXPECT_EQ(Main(), halfway) << "no jump";
    Run(kFrame);
    EXPECT_GT(Main().r, halfway.r);
    EXPECT_LT(Main().g, halfway.g);
    // The new theme's blend takes its own half second from the moment it was raised, so the frame
    // already run plus 0.5 seconds carries it past its end.
    Run(0.5f);
    EXPECT_EQ(Main(), red._houseColors.MainColor);
}

TEST_F(LevelColorsTest, TheSameThemeTwiceStillBlendsFromAndToTheSameColours) {
    auto& colors = MakeColors();
    levels->onLevelColorsConfigSet.Raise(0, &red);
    levels->onLevelColorsConfigSet.Raise(1, &red);
    // With equal start and end colours the material looks finished throughout, so IsBlending is
    // what tells a running blend from an immediate switch.
    EXPECT_TRUE(colors.IsBlending());
    Run(0.25f);
    EXPECT_EQ(Main(), red._houseColors.MainColor);
    Run(0.25f);
    EXPECT_FALSE(colors.IsBlending());
}

TEST_F(LevelColorsTest, WithFirstImmediatelyOffEvenTheFirstThemeBlendsFromTheAuthoredColours) {
    MakeColors(false);
    levels->onLevelColorsConfigSet.Raise(0, &red);
    EXPECT_EQ(Main(), authored);
    Run(0.25f);
    EXPECT_NE(Main(), authored);
    EXPECT_NE(Main(), red._houseColors.MainColor);
    Run(0.25f);
    EXPECT_EQ(Main(), red._houseColors.MainColor);
}

TEST_F(LevelColorsTest, WithAlwaysImmediatelyEveryThemeSwitchesAtOnce) {
    MakeColors(true, true);
    for (auto* theme : {&red, &green, &red}) {
        // The three raises share level index 0, and no frame runs between a raise and its check,
        // so a blend would still show the previous colour and fail.
        levels->onLevelColorsConfigSet.Raise(0, theme);
        EXPECT_EQ(Main(), theme->_houseColors.MainColor);
    }
}

TEST_F(LevelColorsTest, DestroyingAThemedComponentPutsTheAuthoredColoursBack) {
    auto& colors = MakeColors();
    levels->onLevelColorsConfigSet.Raise(0, &red);
    levels->onLevelColorsConfigSet.Raise(1, &green);
    // Stopping at 0.25 seconds leaves the material between red and green, so a later match with
    // the authored colours has to come from a restore.
    Run(0.25f);
    world.Destroy(colors.GetGameObject());
    Run(kFrame);
    EXPECT_EQ(Main(), authored);
    EXPECT_EQ(Shadow(), authoredShadow);
    // A blend that outlived its component would reach green within this time and overwrite the
    // restored colour.
    Run(0.5f);
    EXPECT_EQ(Main(), authored) << "the blend went with the component";
}

TEST_F(LevelColorsTest, DestroyingAComponentThatNeverGotAThemeLeavesTheMaterialAlone) {
    auto& colors = MakeColors();
    const Color edited{0.1f, 0.2f, 0.3f, 1.0f};
    // The edit comes after the component was set up, so a needless restore would bring back the
    // grey authored colour and show up here.
    material->SetColor(Material::BaseColorId(), edited);
    world.Destroy(colors.GetGameObject());
    Run(kFrame);
    EXPECT_EQ(Main(), edited);
}

TEST_F(LevelColorsTest, EachComponentTakesItsOwnPairOfTheThemeAndALevelWithoutAThemeKeepsTheColours) {
    auto& go = world.CreateGameObject("Main");
    auto& main = go.AddComponent<MainMaterialLevelColors>();
    auto mainMaterial = std::make_shared<Material>("Main");
    main.SetMaterial(mainMaterial);
    main.Initialize(*levels);
    levels->onLevelColorsConfigSet.Raise(0, &red);
    EXPECT_EQ(mainMaterial->GetColor(Material::BaseColorId()), red._mainColors.MainColor);
    levels->onLevelColorsConfigSet.Raise(1, nullptr);
    Run(0.5f);
    EXPECT_EQ(mainMaterial->GetColor(Material::BaseColorId()), red._mainColors.MainColor);
}

TEST_F(LevelColorsTest, TheNamedLevelMaterialIsUsedAndAnUnknownNameIsReported) {
    engine::TypeRegistry registry;
    engine::RegisterComponent<OutsideEnvironmentsLevelColors>(registry);
    engine::ContentErrors errors;
    // The two children differ in the last letter of _material alone, and their order in the
    // template is what Children()[0] and Children()[1] rely on below.
    const auto tpl =
        engine::ObjectTemplate::Create(engine::Json::parse(R"({"object": {"name": "Colors", "children": [
        {"name": "Good", "components": [{"type": "OutsideEnvironmentsLevelColors", "fields": {"_material": "Outside"}}]},
        {"name": "Typo", "components": [{"type": "OutsideEnvironmentsLevelColors", "fields": {"_material": "Outsid"}}]}]}})"),
                                       registry, nullptr, errors);
    ASSERT_TRUE(tpl) << errors.Summary();
    // The capture opens before Instantiate because the error is logged while the component is
    // being created.
    engine::log::ScopedLogCapture capture;
    engine::GameObject* root = tpl->Instantiate(world);
    ASSERT_NE(root, nullptr);
    const auto* good =
        root->GetTransform().Children()[0]->GetGameObject().GetComponent<OutsideEnvironmentsLevelColors>();
    const auto* typo =
        root->GetTransform().Children()[1]->GetGameObject().GetComponent<OutsideEnvironmentsLevelColors>();
    EXPECT_EQ(good->GetMaterial(), Pilfero::Game::LevelMaterials::Outside()) << "the shared level material";
    EXPECT_EQ(typo->GetMaterial(), nullptr);
    EXPECT_TRUE(capture.Contains(
        engine::log::Level::Error,
        "BaseMaterialLevelColors -> OnCreate -> Typo: _material 'Outsid' is not a level material"));
}

}  // namespace
}  // namespace Corvane::Project::Game
