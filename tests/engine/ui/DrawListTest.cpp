/*
 * Checks how graphics end up in the draw list: which quads share a command, how a mask splits them
 * and what is left out. The tests make images under the canvas from SetUp, run Frame and then read
 * List(). Creation order matters, since siblings are drawn in that order and only neighbours can
 * share a command. After a change to an object, Frame must run again before the list shows it.
 */
#include "UiFixture.hpp"

#include "engine/ui/RectMask.hpp"
#include "engine/ui/TextureSources.hpp"

namespace engine::ui::test {
namespace {

class DrawListTest : public UiFixture {
  protected:
    void SetUp() override { canvas = &MakeCanvas(); }

    // A null sprite gives a plain quad without a texture; a null parent puts the image directly
    // under the canvas.
    Image& Add(const std::string& name, const Sprite* sprite = nullptr, Transform* parent = nullptr) {
        Image& image = MakeImage(name, parent != nullptr ? *parent : canvas->GetTransform());
        if (sprite != nullptr) image.SetSprite(*sprite);
        return image;
    }

    static Sprite SpriteOn(const std::shared_ptr<TextureSource>& texture, const std::string& name) {
        Sprite s;
        s.name = name;
        s.texture = texture;
        s.size = {16, 16};
        return s;
    }

    Canvas* canvas = nullptr;
};

TEST_F(DrawListTest, ConsecutiveQuadsWithTheSameTextureShareACommand) {
    // Both textures have the same size, so only their identity can tell them apart.
    const auto atlas = MakeTexture(64, 64);
    const auto other = MakeTexture(64, 64);
    const Sprite a = SpriteOn(atlas, "a");
    const Sprite b = SpriteOn(atlas, "b");
    const Sprite c = SpriteOn(other, "c");
    Add("plain 1");
    Add("plain 2");
    Add("sprite a", &a);
    Add("sprite b", &b);
    Add("sprite c", &c);
    Add("plain 3");
    Frame();

    const DrawList& list = List();
    ASSERT_EQ(list.commands.size(), 4u);
    // The last plain quad cannot join the first command, although neither has a texture: it must
    // be drawn after sprite c. The commands hold 2, 2, 1 and 1 quads, with 6 indices per quad.
    const TextureSource* expected[] = {nullptr, atlas.get(), other.get(), nullptr};
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        EXPECT_EQ(list.commands[i].texture, expected[i]) << i;
        EXPECT_EQ(list.commands[i].firstIndex, next) << i;
        next += list.commands[i].indexCount;
    }
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    EXPECT_EQ(list.commands[1].indexCount, 12u);
    EXPECT_EQ(next, list.indices.size());
    EXPECT_EQ(list.vertices.size(), 6u * 4u);
    for (std::uint32_t index : list.indices) EXPECT_LT(index, list.vertices.size());
}

TEST_F(DrawListTest, MasksClipTheirSubtreeIntoCommandsOfTheirOwn) {
    Add("before");
    RectTransform& window =
        MakeRect("window", canvas->GetTransform(), {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 300}});
    window.GetGameObject().AddComponent<RectMask>();
    Image& inside = Add("inside", nullptr, &window.GetTransform());
    inside.GetRectTransform()->SetSizeDelta({1000, 1000});
    Add("after");
    Frame();

    const DrawList& list = List();
    ASSERT_EQ(list.commands.size(), 3u);
    // None of the three images has a sprite, so the clip rectangle alone splits them. It holds x,
    // y, width and height, with the top at 1920 - 100 - 300 = 1520.
    EXPECT_EQ(list.commands[1].clipRect, glm::vec4(100, 1520, 200, 300));
    EXPECT_EQ(list.commands[0].clipRect, list.commands[2].clipRect);
    // Outside the window the child takes no pointer.
    EXPECT_EQ(ui.Raycast({150, 1600}), &inside);
    EXPECT_EQ(ui.Raycast({600, 1620}), nullptr);  // inside the child's rectangle, outside the window
}

TEST_F(DrawListTest, InactiveAndDisabledGraphicsAreLeftOut) {
    Image& hidden = Add("hidden");
    Image& disabled = Add("disabled");
    Add("shown");
    hidden.GetGameObject().SetActive(false);
    disabled.SetEnabled(false);
    Frame();
    EXPECT_EQ(List().vertices.size(), 4u);

    // With this image active again, the empty list below can only come from the disabled canvas.
    hidden.GetGameObject().SetActive(true);
    canvas->SetEnabled(false);
    Frame();
    EXPECT_TRUE(List().vertices.empty());
    EXPECT_TRUE(List().commands.empty());
}

}  // namespace
}  // namespace engine::ui::test
