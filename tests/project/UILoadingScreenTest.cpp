/*
 * Checks how a loading screen turns the progress raised by a LoadingController into a slider value
 * or an image fill. The fixture presets both widgets to non-zero values, so a reset to zero and a
 * widget left untouched can be told apart. The tests then raise onProgress and read the widgets
 * back.
 */
#include "project/UILoadingScreen.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>

namespace Corvane::Project {
namespace {

class UILoadingScreenTest : public ::testing::Test {
  protected:
    UILoadingScreenTest() {
        engine::GameObject& bar = world.CreateGameObject("Bar");
        bar.AddComponent<engine::ui::RectTransform>();
        slider = &bar.AddComponent<engine::ui::Slider>();
        engine::GameObject& fill = world.CreateGameObject("Fill");
        fill.AddComponent<engine::ui::RectTransform>();
        image = &fill.AddComponent<engine::ui::Image>();
        image->SetFillAmount(0.3f);
        slider->SetValue(0.7f);
    }
    UILoadingScreen& MakeScreen(bool withSlider, bool withImage) {
        engine::World::ConstructionScope scope(world);
        auto& screen = world.CreateGameObject("Screen").AddComponent<UILoadingScreen>();
        // Widgets are assigned before Initialize, while the construction scope is still open; a
        // skipped one stays unassigned on the screen.
        if (withSlider) screen._progressSlider = slider;
        if (withImage) screen._progressImage = image;
        screen.Initialize(loading);
        return screen;
    }
    LoadingController loading;
    engine::World world;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Image* image = nullptr;
};

TEST_F(UILoadingScreenTest, ShowsZeroOnCreationAndTheSliderWinsOverTheImage) {
    MakeScreen(true, true);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    loading.onProgress.Raise(0.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.3f) << "only the slider moves when both are set";
}

TEST_F(UILoadingScreenTest, FillsTheImageWithoutASliderAndIgnoresProgressWithNeither) {
    MakeScreen(false, true);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    loading.onProgress.Raise(0.9f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.9f);
    MakeScreen(false, false);
    loading.onProgress.Raise(1.0f);  // the bare screen just has nothing to show
    // 0.7 is the constructor's value: neither screen here was given the slider, so no reset or
    // raise may reach it.
    EXPECT_FLOAT_EQ(slider->Value(), 0.7f);
}

}  // namespace
}  // namespace Corvane::Project
