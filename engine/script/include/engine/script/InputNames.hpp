#pragma once
/// The names scripts use for keys and gamepad controls: SDL's own ("Space", "Left Shift", "A";
/// "a", "dpup", "leftshoulder"; "leftx", "righttrigger"), case-insensitive for keys. A key without
/// a name of its own is written as its keycode.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::script {

/// The SDL keycode of a key name or of a keycode written as a number; nullopt for neither.
std::optional<std::int32_t> KeyFromName(std::string_view name);
/// The name that KeyFromName reads back as `keycode` (its number when it has no such name).
std::string KeyName(std::int32_t keycode);

std::optional<int> GamepadButtonFromName(std::string_view name);
std::string GamepadButtonName(int button);  ///< empty for no button
std::optional<int> GamepadAxisFromName(std::string_view name);
std::string GamepadAxisName(int axis);  ///< empty for no axis
/// The axes of the left or right stick (x, y).
int StickAxisX(bool right);
int StickAxisY(bool right);

}  // namespace engine::script
