/*
 * Lays out a single label and checks the quads it draws: spacing, wrapping, colour and sprite
 * tags, canvas scale and the fallback for a missing font. Each test sets the text, runs Frame() to
 * lay it out and draw it, and then reads the draw list. The label is the only graphic on the
 * canvas, so every quad in the list belongs to it, in the order of the text.
 */
#include "UiFixture.hpp"

#include "engine/ui/Text.hpp"
#include "engine/ui/TextureSources.hpp"

#include <vector>

namespace engine::ui::test {
namespace {

class TextTest : public UiFixture {
  protected:
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        // The rectangle is centred at (540, 960), so its left edge is at 540 - 400 = 140 and its
        // top at 960 - 200 = 760. The tests below rely on these numbers.
        text = &Make<Text>("label", canvas.GetTransform(),
                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 400}});
        text->SetFontSize(40);
    }

    // A glyph or inline sprite takes four vertices, so quad i starts at vertex i * 4.
    std::size_t QuadCount() const { return List().vertices.size() / 4; }
    Rect Quad(std::size_t i) const { return VertexBounds(i * 4); }

    Text* text = nullptr;
};

TEST_F(TextTest, GlyphsAdvanceAlongTheLineAndSpacesDrawNothing) {
    text->SetText("AB C");
    Frame();
    ASSERT_EQ(QuadCount(), 3u);
    EXPECT_EQ(text->LineCount(), 1);
    EXPECT_GT(Quad(1).min.x, Quad(0).min.x + 10.0f);
    EXPECT_GT(Quad(2).min.x, Quad(1).Max().x + 5.0f);  // the space between B and C
    // Upper-left: the line starts at the rectangle's left edge (x 140) just under its top (y 760).
    EXPECT_NEAR(Quad(0).min.x, 140.0f, 3.0f);
    // y grows downwards, so "under the top" means a larger y.
    EXPECT_GT(Quad(0).min.y, 760.0f);
    EXPECT_LT(Quad(0).min.y, 780.0f);
    for (const UiDrawCommand& c : List().commands) ASSERT_NE(c.texture, nullptr);  // the font page

    // The glyph quads sample covered pixels of the font page.
    const TextureSource& page = *List().commands[0].texture;
    // Vertices 0 and 2 are opposite corners, so their mean is the middle of the glyph.
    const glm::vec2 uv = (List().vertices[0].uv + List().vertices[2].uv) * 0.5f;
    int covered = 0;
    const int cx = static_cast<int>(uv.x * static_cast<float>(page.width));
    // Walks down the texel column through the middle of the "A" and counts those with alpha above
    // 128. Vertex 2 has the smaller v; were the corners the other way round, the loop would not
    // run and the count would stay 0.
    for (int y = static_cast<int>(List().vertices[2].uv.y * static_cast<float>(page.height));
         y < static_cast<int>(List().vertices[0].uv.y * static_cast<float>(page.height)); ++y)
        covered += page.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width) +
                              static_cast<std::size_t>(cx)) *
                                 4 +
                             3] > 128;
    EXPECT_GT(covered, 5);
}

TEST_F(TextTest, WrapsAtSpacesAndBreaksLongWords) {
    text->SetWrap(false);
    text->SetText("aaa bbb");
    Frame();
    // Measured unwrapped, so that the width set below fits whatever font is in use.
    const float fullWidth = text->TextSize().x;

    text->SetWrap(true);
    // At 0.7 of the full width one word fits but both don't, which forces the break at the space.
    text->GetRectTransform()->SetSizeDelta({fullWidth * 0.7f, 400});
    Frame();
    ASSERT_EQ(QuadCount(), 6u);
    EXPECT_EQ(text->LineCount(), 2);
    EXPECT_GT(Quad(3).min.y, Quad(0).Max().y);        // "bbb" on the second line
    EXPECT_NEAR(Quad(3).min.x, Quad(0).min.x, 2.0f);  // starting at the left edge again

    text->SetText("abcdefghijklmnop");
    text->GetRectTransform()->SetSizeDelta({100, 400});
    Frame();
    EXPECT_GE(text->LineCount(), 3);
    // The box is now 100 wide around x 540, so its right edge is at 590; 2 more are allowed.
    for (std::size_t i = 0; i < QuadCount(); ++i) EXPECT_LE(Quad(i).Max().x, 540.0f + 50.0f + 2.0f);

    text->SetText("A\nB");
    // Wide again, so that only the newline can cause the second line.
    text->GetRectTransform()->SetSizeDelta({800, 400});
    Frame();
    EXPECT_EQ(text->LineCount(), 2);
    EXPECT_GT(Quad(1).min.y, Quad(0).Max().y);
}

TEST_F(TextTest, ColourTagsReplaceTheColourAndKeepTheOpacity) {
    text->SetColor({0, 1, 0, 0.5f});
    text->SetText("<color=#FF0000>R</color>G<b>");
    Frame();
    ASSERT_EQ(QuadCount(), 5u);  // R, G and the unknown tag as written
    EXPECT_EQ(List().vertices[0].color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(List().vertices[4].color, glm::vec4(0, 1, 0, 0.5f));

    text->SetRichText(false);
    Frame();
    // The opening tag has 15 characters, the closing tag 8 and <b> 3, which with R and G makes 28.
    EXPECT_EQ(QuadCount(), 28u);  // every character of the tags drawn as written
}

TEST_F(TextTest, SpriteTagsDrawInlineSprites) {
    Sprite coin;
    coin.name = "coin";
    coin.texture = MakeTexture(64, 32);
    // Twice as wide as high, which the aspect check below relies on.
    coin.size = {64, 32};
    ui.Resources().Sprites().Add(coin);

    text->SetText("a<sprite name=\"coin\">b");
    Frame();
    ASSERT_EQ(QuadCount(), 3u);
    // Each change of texture starts a new draw command.
    ASSERT_EQ(List().commands.size(), 3u);  // page, sprite, page
    EXPECT_EQ(List().commands[1].texture, coin.texture.get());
    EXPECT_GT(Quad(1).min.x, Quad(0).min.x);
    EXPECT_LT(Quad(1).Max().x, Quad(2).Max().x);
    EXPECT_NEAR(Quad(1).size.x, Quad(1).size.y * 2.0f, 0.01f);  // the sprite keeps its aspect
    EXPECT_EQ(List().vertices[4].color, glm::vec4(1, 1, 1, 1));

    log::ScopedLogCapture capture;
    // The tag's short form, with a name that isn't in the library: it draws nothing and logs a
    // warning, leaving only x and y.
    text->SetText("x<sprite=ghost>y");
    Frame();
    EXPECT_EQ(QuadCount(), 2u);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "ghost"));
}

TEST_F(TextTest, LayoutFollowsTheCanvasScale) {
    text->SetText("Hello");
    Frame();
    // From the left of the "H" to the right of the "o", in screen pixels.
    const float width = Quad(4).Max().x - Quad(0).min.x;
    world.GetScreen().SetSize({2160, 3840});  // scale 2
    Frame();
    EXPECT_NEAR(Quad(4).Max().x - Quad(0).min.x, width * 2.0f, 2.0f);
}

TEST_F(TextTest, MissingFontsAreReportedAndTheDefaultIsUsed) {
    log::ScopedLogCapture capture;
    EXPECT_FALSE(ui.Resources().Fonts().Load("title", "/nonexistent/Title.ttf"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "/nonexistent/Title.ttf"));

    text->SetFont("title");
    text->SetText("ok");
    Frame();
    // The second pass must not repeat the warning about the missing font.
    Frame();
    EXPECT_EQ(QuadCount(), 2u);
    EXPECT_EQ(capture.Count(log::Level::Warning), 1u);

    // Three bytes are no font: the result is null and the error names the source given.
    EXPECT_EQ(Font::FromMemory({1, 2, 3}, "junk.ttf"), nullptr);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "junk.ttf"));
}

}  // namespace
}  // namespace engine::ui::test
