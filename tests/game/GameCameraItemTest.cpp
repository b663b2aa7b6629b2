// The game camera's fit to the screen's shape.
#include "game/GameCameraItem.hpp"

#include <glm/trigonometric.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace Corvane::Pilfero::Game {
namespace {

// Converts a vertical angle to the horizontal one by tan(h/2) = tan(v/2) * aspect. At 1080 x 1920
// the aspect is 0.5625, so a vertical angle of about 79.3 degrees gives 50 across the width.
float HorizontalOf(float verticalDegrees, float aspect) {
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(verticalDegrees) * 0.5f) * aspect));
}

TEST(GameCameraItemTest, TheFittedAngleRunsAcrossTheShorterSide) {
    struct Case {
        const char* name;
        float aspect;
    };
    const Case cases[] = {{"portrait phone 1080 x 1920", 1080.0f / 1920.0f},
                          {"tall phone 1080 x 2400", 1080.0f / 2400.0f},
                          {"square", 1.0f},
                          {"landscape window 1280 x 720", 1280.0f / 720.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float vertical = GameCameraItem::VerticalFieldOfView(50.0f, c.aspect);
        // Below an aspect of 1 the width is the shorter side and its angle has to be derived.
        // Otherwise the height is, and the vertical angle is compared directly.
        const float shorter = c.aspect < 1.0f ? HorizontalOf(vertical, c.aspect) : vertical;
        EXPECT_NEAR(shorter, 50.0f, 1e-3f);
    }
    // An aspect of 0 cannot be divided by, so the requested angle comes back unchanged.
    EXPECT_FLOAT_EQ(GameCameraItem::VerticalFieldOfView(50.0f, 0.0f), 50.0f) << "no screen yet";
    EXPECT_LE(GameCameraItem::VerticalFieldOfView(170.0f, 0.1f), 179.0f) << "always a drawable lens";
}

}  // namespace
}  // namespace Corvane::Pilfero::Game
