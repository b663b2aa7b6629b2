#pragma once
/// The value types a tween can drive: float, int, glm::vec2/vec3/vec4 and engine::Color. A tween
/// works on up to four lanes of doubles; these traits pack a value into lanes and back. Integers
/// are rounded to the nearest whole number on the way back (halves away from zero).

#include "engine/core/Color.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>

namespace engine::tween {

using Lanes = glm::dvec4;

enum class ValueKind : std::uint8_t { Float, Int, Vec2, Vec3, Vec4, Color };

template <class T>
struct TweenValueTraits;  // not tweenable unless specialised

template <class T>
concept TweenValue = requires(const T& value, const Lanes& lanes) {
    { TweenValueTraits<T>::kKind } -> std::convertible_to<ValueKind>;
    { TweenValueTraits<T>::Pack(value) } -> std::same_as<Lanes>;
    { TweenValueTraits<T>::Unpack(lanes) } -> std::same_as<T>;
};

template <>
struct TweenValueTraits<float> {
    static constexpr ValueKind kKind = ValueKind::Float;
    static Lanes Pack(float v) { return {v, 0.0, 0.0, 0.0}; }
    static float Unpack(const Lanes& l) { return static_cast<float>(l.x); }
};

template <>
struct TweenValueTraits<int> {
    static constexpr ValueKind kKind = ValueKind::Int;
    static Lanes Pack(int v) { return {v, 0.0, 0.0, 0.0}; }
    static int Unpack(const Lanes& l) { return static_cast<int>(std::lround(l.x)); }
};

template <>
struct TweenValueTraits<glm::vec2> {
    static constexpr ValueKind kKind = ValueKind::Vec2;
    static Lanes Pack(const glm::vec2& v) { return {v.x, v.y, 0.0, 0.0}; }
    static glm::vec2 Unpack(const Lanes& l) { return {static_cast<float>(l.x), static_cast<float>(l.y)}; }
};

template <>
struct TweenValueTraits<glm::vec3> {
    static constexpr ValueKind kKind = ValueKind::Vec3;
    static Lanes Pack(const glm::vec3& v) { return {v.x, v.y, v.z, 0.0}; }
    static glm::vec3 Unpack(const Lanes& l) { return glm::vec3(l); }
};

template <>
struct TweenValueTraits<glm::vec4> {
    static constexpr ValueKind kKind = ValueKind::Vec4;
    static Lanes Pack(const glm::vec4& v) { return Lanes(v); }
    static glm::vec4 Unpack(const Lanes& l) { return glm::vec4(l); }
};

template <>
struct TweenValueTraits<Color> {
    static constexpr ValueKind kKind = ValueKind::Color;
    static Lanes Pack(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color Unpack(const Lanes& l) {
        return {static_cast<float>(l.x), static_cast<float>(l.y), static_cast<float>(l.z),
                static_cast<float>(l.w)};
    }
};

}  // namespace engine::tween
