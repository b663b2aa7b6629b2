/*
 * Turns the kSkeleton table into a tree of game objects, finding each parent by name among the
 * bones already made, which is why the table must list parents first.
 */
#include "game/animation/HumanoidSkeleton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

#include <string>

namespace Corvane::Pilfero::Game::Humanoid {

using namespace engine;

Transform& BuildSkeleton(World& world, Transform& root) {
    std::array<Transform*, kSkeleton.size()> made{};
    for (std::size_t i = 0; i < kSkeleton.size(); ++i) {
        const BoneRest& bone = kSkeleton[i];
        // A name that matches no earlier entry leaves the bone under root, as with Hips.
        Transform* parent = &root;
        for (std::size_t p = 0; p < i; ++p)
            if (kSkeleton[p].name == bone.parent) parent = made[p];
        made[i] = &world.CreateGameObject(std::string(bone.name), parent).GetTransform();
        made[i]->SetLocalPosition(bone.localPosition);
    }
    return *made[0];
}

}  // namespace Corvane::Pilfero::Game::Humanoid
