#pragma once
/// A fingerprint of a world's state, to tell whether two runs ended the same: every object's name,
/// active switch, layer and local transform, in creation order, plus whatever the game adds. Two
/// runs with the same inputs give the same hash; floats count by their bits.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class World;

/// FNV-1a (64 bit) over the values added, in order.
class StateHasher {
  public:
    void AddBytes(const void* data, std::size_t size);
    void Add(bool value);
    void Add(std::int64_t value);
    void Add(std::uint64_t value);
    void Add(std::int32_t value) { Add(static_cast<std::int64_t>(value)); }
    void Add(float value);
    void Add(double value);
    /// Length first, so "ab" + "c" and "a" + "bc" differ.
    void Add(std::string_view text);
    void Add(const glm::vec3& value);
    void Add(const glm::quat& value);
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

/// Adds every object of the world (the loaded scenes and the one that survives loads), destroyed
/// ones excluded.
void HashWorldObjects(const World& world, StateHasher& hasher);

/// "0x" and 16 hex digits.
std::string FormatStateHash(std::uint64_t hash);

}  // namespace engine
