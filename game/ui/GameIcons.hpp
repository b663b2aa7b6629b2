#pragma once
// The game's own icons, painted by code into the UI atlas beside the stock ones: the trap buttons
// (usable and greyed out), the vibration switch, the countdown clock, the alarm frame, the emotion
// bubbles and the exit arrow.
//
//   trap_banana, trap_banana_kill, trap_toilet, trap_catapult (each also with "_off"),
//   vibro_on, vibro_off, clock, alarm_frame (9-sliced), glow, emotion_alarm, emotion_danger,
//   emotion_danger_dots, emotion_player_alarm, emotion_player_danger, exit_arrow (points right).

namespace engine::ui {
class SpriteAtlasBuilder;
}

namespace Corvane::Pilfero::Game::UI {

/// Queues the game icons; `iconSize` [pixels, 32..512] is the side of the square ones.
void AddGameIcons(engine::ui::SpriteAtlasBuilder& builder, int iconSize = 128);

}  // namespace Corvane::Pilfero::Game::UI
