/*
 * Searches a figure once, at construction, for its ragdoll controller and then for the parts below
 * that controller. It keeps raw pointers to them, so a rig is good only while the figure exists.
 */
#pragma once
// Access to the ragdoll of a character template instance: its controller and its parts by bone.

#include "engine/core/GameObject.hpp"
#include "game/animation/HumanoidSkeleton.hpp"
#include "project/game/ragdoll/RagdollBodyController.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Corvane::GameWorld {

struct RagdollRig {
    RagdollRig() = default;
    explicit RagdollRig(engine::GameObject& character)
        : controller(character.GetComponentInChildren<Project::Game::RagdollBodyController>(true)) {
        if (controller != nullptr) controller->GetGameObject().GetComponentsInChildren(parts, true);
    }

    Project::Game::RagdollBodyPartItem* Part(std::string_view bone) const {
        for (auto* part : parts)
            if (part->GetGameObject().Name() == bone) return part;
        // A miss is recorded without stopping the test, so the caller gets null.
        ADD_FAILURE() << "no ragdoll part on bone " << bone;
        return nullptr;
    }
    // `controller` must be non-null before Root() or RootTransform() is called.
    engine::Rigidbody& Root() const { return *controller->_rigidbody; }
    engine::Transform& RootTransform() const { return *controller->_transform; }

    Project::Game::RagdollBodyController* controller = nullptr;
    std::vector<Project::Game::RagdollBodyPartItem*> parts;
};

}  // namespace Corvane::GameWorld
