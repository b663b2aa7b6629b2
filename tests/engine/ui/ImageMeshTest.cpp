/*
 * Checks the vertices an image produces when it is partly filled, swept around its centre, sliced
 * by borders or given a sprite by name. CenteredImage makes a canvas with one image around the
 * screen centre (540, 960); the tests change its settings and call Frame, which rebuilds the list
 * that the helpers read. The image is alone in that list, so indices count from its own first
 * vertex. Positions are screen pixels with y down.
 */
#include "UiFixture.hpp"

#include "engine/log/LogCapture.hpp"
#include "engine/ui/TextureSources.hpp"

#include <cmath>

namespace engine::ui::test {
namespace {

class ImageMeshTest : public UiFixture {
  protected:
    // Each call makes another canvas, so a second call in one test would add a second mesh and
    // upset the vertex counts.
    Image& CenteredImage(glm::vec2 size) {
        Canvas& canvas = MakeCanvas();
        return MakeImage("image", canvas.GetTransform(),
                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
    }

    double TriangleArea() const {
        const DrawList& list = List();
        double area = 0.0;
        // Written as i + 2 < size because size - 2 would wrap around for an empty list.
        for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            const glm::vec2 a = list.vertices[list.indices[i]].position;
            const glm::vec2 b = list.vertices[list.indices[i + 1]].position;
            const glm::vec2 c = list.vertices[list.indices[i + 2]].position;
            // Half the cross product of two edges. abs makes the winding irrelevant, and a fan
            // that overlaps itself comes out too large because shared area is counted twice.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
        }
        return area;
    }

    void ExpectVertex(std::size_t index, glm::vec2 position) const {
        SCOPED_TRACE("vertex " + std::to_string(index));
        // at() throws for a missing vertex instead of reading past the end.
        EXPECT_NEAR(List().vertices.at(index).position.x, position.x, 1e-3f);
        EXPECT_NEAR(List().vertices.at(index).position.y, position.y, 1e-3f);
    }
};

TEST_F(ImageMeshTest, LinearFillsCutTheQuadAndItsUvs) {
    Image& image = CenteredImage({200, 100});  // x 440..640, y 910..1010 on screen
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillOrigin(FillOrigin::Left);
    image.SetFillAmount(0.25f);
    Frame();
    // A quarter of 200 is 50 pixels, and the uv stops at the same quarter, so the picture is
    // cropped and not squeezed.
    ExpectRectNear(VertexBounds(0), {{440, 910}, {50, 100}});
    EXPECT_FLOAT_EQ(List().vertices[2].uv.x, 0.25f);  // upper-right

    image.SetFillOrigin(FillOrigin::Right);
    Frame();
    // The kept part is now 590..640, which begins three quarters of the way into the texture.
    ExpectRectNear(VertexBounds(0), {{590, 910}, {50, 100}});
    EXPECT_FLOAT_EQ(List().vertices[0].uv.x, 0.75f);

    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillOrigin(FillOrigin::Bottom);
    image.SetFillAmount(0.5f);
    Frame();
    // With y down, the bottom half is the one with the larger values, 960..1010.
    ExpectRectNear(VertexBounds(0), {{440, 960}, {200, 50}});

    image.SetFillAmount(0.0f);
    Frame();
    EXPECT_TRUE(List().vertices.empty());
    image.SetFillAmount(7.0f);
    // The setter itself clamps to 1; no frame is needed in between.
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(ImageMeshTest, RadialFillSweepsFromTheOriginEdge) {
    Image& image = CenteredImage({200, 200});  // centre (540, 960), edges 440/640, 860/1060
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(FillOrigin::Top);

    image.SetFillAmount(0.125f);  // to the upper-right corner
    Frame();
    // An eighth of a turn is 45 degrees, which on a square ends exactly in the corner. Hub, start
    // and corner form one triangle, with no second vertex at the same corner.
    ASSERT_EQ(List().vertices.size(), 3u);
    ExpectVertex(0, {540, 960});
    ExpectVertex(1, {540, 860});
    ExpectVertex(2, {640, 860});

    image.SetFillAmount(0.5f);
    Frame();
    // The fan lists the hub, the start, the two corners it passes and the end.
    ASSERT_EQ(List().vertices.size(), 5u);
    ExpectVertex(2, {640, 860});
    ExpectVertex(3, {640, 1060});
    ExpectVertex(4, {540, 1060});
    EXPECT_NEAR(TriangleArea(), 200.0 * 200.0 / 2.0, 0.5);

    image.SetFillClockwise(false);
    image.SetFillAmount(0.25f);
    Frame();
    // Anticlockwise, the quarter runs from the top edge over the upper-left corner to the middle
    // of the left edge.
    ExpectVertex(2, {440, 860});
    ExpectVertex(List().vertices.size() - 1, {440, 960});

    image.SetFillClockwise(true);
    image.SetFillOrigin(FillOrigin::Right);
    Frame();
    // The amount is still 0.25, now from the middle of the right edge down to the middle of the
    // bottom edge.
    ExpectVertex(1, {640, 960});
    ExpectVertex(2, {640, 1060});
    ExpectVertex(3, {540, 1060});

    image.SetFillAmount(1.0f);
    Frame();
    EXPECT_NEAR(TriangleArea(), 200.0 * 200.0, 0.5);
    // UVs follow the positions: the hub samples the sprite's middle.
    EXPECT_FLOAT_EQ(List().vertices[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(List().vertices[0].uv.y, 0.5f);
}

TEST_F(ImageMeshTest, SlicedKeepsBordersAndShrinksThemWhenTooSmall) {
    Image& image = CenteredImage({200, 100});
    Sprite sprite;
    sprite.name = "panel";
    sprite.texture = MakeTexture(64, 64);
    sprite.size = {64, 64};
    sprite.border = {16, 16, 16, 16};
    image.SetSprite(sprite);
    image.SetType(ImageType::Sliced);
    Frame();
    ASSERT_EQ(List().vertices.size(), 9u * 4u);
    ExpectRectNear(VertexBounds(0), {{440, 994}, {16, 16}});       // lower-left corner keeps 16 px
    // Patch 4 of the nine starts at vertex 16 and measures 200 - 32 by 100 - 32. Its right uv is
    // (64 - 16) / 64 = 0.75.
    ExpectRectNear(VertexBounds(4 * 4), {{456, 926}, {168, 68}});  // the middle stretches
    EXPECT_FLOAT_EQ(List().vertices[4 * 4 + 2].uv.x, 0.75f);       // its uv stops at the border

    // Two borders need 32 pixels but find 20, so each shrinks by 20 / 32, from 16 to 10.
    image.GetRectTransform()->SetSizeDelta({20, 20});
    Frame();
    EXPECT_EQ(List().vertices.size(), 4u * 4u);  // the middle row and column have no size left
    ExpectRectNear(VertexBounds(0), {{530, 960}, {10, 10}});
}

TEST_F(ImageMeshTest, SpritesByNameAndNativeSize) {
    Image& image = CenteredImage({10, 10});
    Sprite coin;
    coin.name = "coin";
    coin.texture = MakeTexture(32, 16);
    coin.size = {32, 16};
    ui.Resources().Sprites().Add(coin);

    image.SetSprite("coin");
    image.SetNativeSize();
    Frame();
    EXPECT_EQ(List().commands.at(0).texture, coin.texture.get());
    // The native size of 32 x 16 spreads around the centred pivot: 540 - 16 = 524 and 960 - 8 =
    // 952.
    ExpectRectNear(image.GetRectTransform()->ScreenRect(), {{524, 952}, {32, 16}});

    log::ScopedLogCapture capture;
    image.SetSprite("missing");
    // Two frames must give a single warning, so an unknown name is not reported again with each
    // redraw. The image is still drawn, without a texture.
    Frame();
    Frame();
    EXPECT_EQ(List().commands.at(0).texture, nullptr);
    EXPECT_EQ(capture.Count(log::Level::Warning), 1u);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "missing"));
}

}  // namespace
}  // namespace engine::ui::test
