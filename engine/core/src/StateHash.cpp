/*
 * Folds values into one running 64-bit hash, and walks a world's transforms to feed it their
 * objects. Every Add overload ends in AddBytes, so both the order and the width of the values
 * shape the result. Changing either changes every hash.
 */
#include "engine/core/StateHash.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

#include <cstring>
#include <vector>

namespace engine {

void StateHasher::AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // FNV-1a mixes the byte in before multiplying; swapping the two steps would give a
        // different hash, FNV-1.
        hash_ ^= bytes[i];
        hash_ *= 1099511628211ull;
    }
}

void StateHasher::Add(bool value) {
    const unsigned char byte = value ? 1 : 0;
    AddBytes(&byte, 1);
}

void StateHasher::Add(std::int64_t value) {
    // Bytes are taken in memory order, so the result depends on the machine's endianness.
    AddBytes(&value, sizeof value);
}

void StateHasher::Add(std::uint64_t value) {
    AddBytes(&value, sizeof value);
}

// Hashing the bits keeps 0.0 and -0.0 apart, though they compare equal.
void StateHasher::Add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    AddBytes(&bits, sizeof bits);
}

void StateHasher::Add(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    AddBytes(&bits, sizeof bits);
}

void StateHasher::Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    AddBytes(text.data(), text.size());
}

void StateHasher::Add(const glm::vec3& value) {
    Add(value.x);
    Add(value.y);
    Add(value.z);
}

void StateHasher::Add(const glm::quat& value) {
    Add(value.w);
    Add(value.x);
    Add(value.y);
    Add(value.z);
}

void HashWorldObjects(const World& world, StateHasher& hasher) {
    // Transforms come in the order their objects were made, which two runs with the same inputs share.
    std::vector<Transform*> transforms;
    world.FindAll(transforms, true);
    for (const Transform* t : transforms) {
        // FindAll with inactive objects included also returns those awaiting destruction.
        if (t->IsDestroyRequested()) continue;
        const GameObject& object = t->GetGameObject();
        hasher.Add(std::string_view(object.Name()));
        hasher.Add(object.ActiveSelf());
        hasher.Add(static_cast<std::int64_t>(object.Layer()));
        // Only the number of children is hashed, not which objects they are.
        hasher.Add(static_cast<std::uint64_t>(t->ChildCount()));
        hasher.Add(t->LocalPosition());
        hasher.Add(t->LocalRotation());
        hasher.Add(t->LocalScale());
    }
}

std::string FormatStateHash(std::uint64_t hash) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "0x";
    // Takes the highest four bits first and keeps leading zeros: 255 gives 0x00000000000000ff.
    for (int shift = 60; shift >= 0; shift -= 4) out.push_back(kDigits[(hash >> shift) & 0xF]);
    return out;
}

}  // namespace engine
