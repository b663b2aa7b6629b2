#pragma once
/// How Rigidbody::AddForce and AddTorque read their vector.

#include "engine/core/Enum.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

enum class ForceMode {
    Force,           ///< newtons, spread over the next fixed step (mass matters)
    Impulse,         ///< change of momentum at once [N s] (mass matters)
    VelocityChange,  ///< change of velocity at once [world units / s] (mass ignored)
    Acceleration,    ///< over the next fixed step [world units / s^2] (mass ignored)
};

template <>
struct EnumNames<ForceMode> {
    static constexpr std::array<std::pair<ForceMode, std::string_view>, 4> values{{
        {ForceMode::Force, "Force"},
        {ForceMode::Impulse, "Impulse"},
        {ForceMode::VelocityChange, "VelocityChange"},
        {ForceMode::Acceleration, "Acceleration"},
    }};
};

}  // namespace engine
