/*
 * Gives each haptic preset its number and its text name.
 */
#pragma once
// Haptic presets; the values are the haptics service's preset numbers and are passed on unchanged.

#include "engine/core/Enum.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace Corvane::Tools {

enum class EVibrationType {
    // Not zero: 0 is Selection, so a value-initialised EVibrationType{} means Selection, and "no
    // vibration" has to be written out as None.
    None = 9,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

}  // namespace Corvane::Tools

template <>
struct engine::EnumNames<Corvane::Tools::EVibrationType> {
    using E = Corvane::Tools::EVibrationType;
    // Must list each enumerator once, with the array size raised alongside; a size larger than the
    // list would leave trailing pairs of Selection and an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 10> values{{
        {E::None, "None"},
        {E::Selection, "Selection"},
        {E::Success, "Success"},
        {E::Warning, "Warning"},
        {E::Failure, "Failure"},
        {E::LightImpact, "LightImpact"},
        {E::MediumImpact, "MediumImpact"},
        {E::HeavyImpact, "HeavyImpact"},
        {E::RigidImpact, "RigidImpact"},
        {E::SoftImpact, "SoftImpact"},
    }};
};
