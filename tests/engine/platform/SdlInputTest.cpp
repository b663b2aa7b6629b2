// SDL's input events as the game receives them, and scripted input arriving exactly as they do.
#include "engine/core/World.hpp"
#include "engine/platform/InputEvents.hpp"
#include "engine/platform/ScriptPlayer.hpp"
#include "engine/platform/SdlInput.hpp"
#include "engine/script/ScriptReader.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

// Compares floats exactly, so both routes must give the same value and not merely a close one. A
// field added to InputEvent has to be added here too, or a difference in it goes unnoticed.
bool Same(const InputEvent& a, const InputEvent& b) {
    return a.type == b.type && a.pointerId == b.pointerId && a.position == b.position && a.key == b.key &&
           a.value == b.value;
}

TEST(SdlInputTest, MouseTouchKeysAndControllersBecomeTheGamesInput) {
    World world;
    InputQueue& input = world.AddSystem<InputQueue>();
    SdlInput sdl;
    // Two drawable pixels to a window unit, on a drawable of 1080 by 1920. The mouse at 100, 200
    // thus becomes 200, 400.
    const SdlScreenScale hiDpi{{2.0f, 2.0f}, {1080.0f, 1920.0f}};
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    EXPECT_TRUE(sdl.Handle(e, input, hiDpi));
    e.button.button = SDL_BUTTON_RIGHT;  // only the left button is the finger
    sdl.Handle(e, input, hiDpi);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // Scaled by the drawable's size alone: 0.5 * 1080 = 540 and 0.25 * 1920 = 480, with no factor
    // of 2 on top.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    sdl.Handle(finger, input, hiDpi);
    finger.tfinger.fingerId = 8;  // a second finger is not reported
    sdl.Handle(finger, input, hiDpi);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    sdl.Handle(key, input, hiDpi);
    key.key.repeat = 1;  // auto-repeat is not a new press
    sdl.Handle(key, input, hiDpi);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // Divided by 32767 this would be about -1.00003, just outside the range.
    axis.caxis.value = -32768;
    sdl.Handle(axis, input, hiDpi);
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(sdl.Handle(other, input, hiDpi)) << "not input";

    const auto& events = input.Events();
    // Eight events went in. The right button, the second finger, the key repeat and the window
    // event must leave nothing behind, so the count catches whichever slips through.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputEventType::PointerDown);
    EXPECT_EQ(events[0].position, glm::vec2(200.0f, 400.0f)) << "window units scaled to drawable pixels";
    EXPECT_EQ(events[1].type, InputEventType::PointerDown);
    EXPECT_EQ(events[1].position, glm::vec2(540.0f, 480.0f)) << "a finger is a fraction of the drawable";
    EXPECT_EQ(events[2].key, SDLK_SPACE);
    EXPECT_EQ(events[3].value, -1.0f) << "the lowest step is clamped into -1..1";
}

TEST(SdlInputTest, ScriptedInputReachesTheQueueAsTheSameEventsAWindowWouldGive) {
    const SdlScreenScale hiDpi{{2.0f, 2.0f}, {1080.0f, 1920.0f}};

    // What a player's mouse and keyboard give in a high-density window.
    World real;
    InputQueue& realInput = real.AddSystem<InputQueue>();
    SdlInput realSdl;
    // Fills in only the fields its event type uses: the key is ignored for the mouse, and x and y
    // for the keyboard.
    auto feed = [&](SDL_EventType type, int x, int y, int key) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
            e.key.keysym.sym = key;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        realSdl.Handle(e, realInput, hiDpi);
    };
    // The motion comes first because a scripted `pointer down` also queues a move to its place
    // before the press.
    feed(SDL_MOUSEMOTION, 135, 240, 0);
    feed(SDL_MOUSEBUTTONDOWN, 135, 240, 0);
    feed(SDL_MOUSEBUTTONUP, 135, 240, 0);
    feed(SDL_KEYDOWN, 0, 0, SDLK_LEFT);

    // The same, from a script that speaks in drawable pixels.
    World scripted;
    InputQueue& scriptedInput = scripted.AddSystem<InputQueue>();
    SdlInput scriptedSdl;
    // Both positions are the spot where the mouse was: 135, 240 in window units is 270, 480 in
    // pixels, and 25% of 1080 by 1920 is the same. The release is at the place of the press, so it
    // adds no move, and three steps give four events.
    auto parsed = script::ParseScript("pointer down 270 480\npointer up 25% 25%\nkey down Left\n");
    ASSERT_TRUE(parsed.Ok());
    ScriptPlayer player(std::move(parsed.script), "t.play", {});
    ScriptPlayer::Frame frame{scripted, scriptedInput, scriptedSdl, hiDpi, 0, 0.0};
    // One call is enough, as none of the steps has a time to wait for. Neither world is stepped,
    // so both queues still hold what was put in.
    player.BeforeFrame(frame);

    // Checked first, since the loop uses the real queue's size to index both.
    ASSERT_EQ(scriptedInput.Events().size(), realInput.Events().size());
    for (std::size_t i = 0; i < realInput.Events().size(); ++i)
        EXPECT_TRUE(Same(scriptedInput.Events()[i], realInput.Events()[i])) << "event " << i;
    // The queue's own view of the pointer has to agree as well, not just its list of events.
    EXPECT_EQ(scriptedInput.PointerPosition(), realInput.PointerPosition());
    EXPECT_EQ(scriptedInput.PointerDown(), realInput.PointerDown());
}

}  // namespace
}  // namespace engine::test
