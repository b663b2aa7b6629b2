/*
 * Translates between script words and SDL's integer codes, in both directions. Reading answers
 * nullopt for a word SDL does not know, so the caller can report it; writing falls back to digits
 * for keys and to an empty string for gamepad controls. Writing a key runs the reader on its own
 * result, so a change to one must fit the other.
 */
#include "engine/script/InputNames.hpp"

#include <SDL.h>

#include <charconv>

namespace engine::script {

namespace {
// SDL reads names as C strings: a name with a NUL inside would be read as its first part.
bool Usable(std::string_view name) {
    return !name.empty() && name.find('\0') == std::string_view::npos;
}
}  // namespace

std::optional<std::int32_t> KeyFromName(std::string_view name) {
    if (!Usable(name)) return std::nullopt;
    // A number is a keycode; single digits are the digit keys' names, so only longer ones count.
    if (name.size() > 1 && name.find_first_not_of("0123456789") == std::string_view::npos) {
        std::int32_t code = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code);
        // "53" gives 53, the same key that the name "5" gives through SDL below. An overflowing
        // number or SDLK_UNKNOWN (0, as in "00") is refused and not tried as a name.
        if (error == std::errc() && end == name.data() + name.size() && code != SDLK_UNKNOWN) return code;
        return std::nullopt;
    }
    // The copy adds the terminating NUL that a string_view does not promise.
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return static_cast<std::int32_t>(key);
}

std::string KeyName(std::int32_t keycode) {
    const char* name = SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
    std::string text = name != nullptr ? name : "";
    const auto back = KeyFromName(text);
    // The name is kept only if it reads back as this very keycode; otherwise the digits are
    // written.
    if (!text.empty() && back && *back == keycode) return text;
    return std::to_string(keycode);
}

std::optional<int> GamepadButtonFromName(std::string_view name) {
    if (!Usable(name)) return std::nullopt;
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return static_cast<int>(button);
}

std::string GamepadButtonName(int button) {
    // Checked before the cast, so SDL is asked only about values within its enum; -1 (invalid)
    // gives "".
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return {};
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return name != nullptr ? name : "";
}

std::optional<int> GamepadAxisFromName(std::string_view name) {
    if (!Usable(name)) return std::nullopt;
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID) return std::nullopt;
    return static_cast<int>(axis);
}

std::string GamepadAxisName(int axis) {
    if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return {};
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
    return name != nullptr ? name : "";
}

int StickAxisX(bool right) {
    return right ? SDL_CONTROLLER_AXIS_RIGHTX : SDL_CONTROLLER_AXIS_LEFTX;
}

int StickAxisY(bool right) {
    return right ? SDL_CONTROLLER_AXIS_RIGHTY : SDL_CONTROLLER_AXIS_LEFTY;
}

}  // namespace engine::script
