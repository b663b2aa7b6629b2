#pragma once
// The demo house with its walkable surface, residents made from the shipped template and a
// stand-in burglar (a capsule on the burglar's layer with his controller), for the residents'
// patrol, sight, trap and alarm tests.
//
// The demo house is 14 by 10 around the origin, with an inner wall on x = 0 from z = -5 to 2
// between its left and right rooms, and a closet in the right room's far corner.

#include "GameWorldFixture.hpp"

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/enemies/EnemyCharacterController.hpp"
#include "game/enemies/LevelEnemiesController.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "project/game/GameLayers.hpp"
#include "tools/RoutinesController.hpp"

#include <span>
#include <vector>

namespace Corvane::GameWorld {

using Pilfero::Game::EnemyCharacterController;
using Pilfero::Game::PlayerCharacterController;

class ResidentWorld : public GameWorldFixture {
  protected:
    ResidentWorld() {
        Tools::RoutinesController::Instance();
        Spawn("demo/DemoHouse");
        residentsRoot = &world.CreateGameObject("Residents");
        burglar = &MakeBurglar({0.0f, 0.0f, 40.0f});  // far away until a test places him
    }

    /// A resident at `position` facing `yawDegrees` (0 = +Z), walking `points` (world space) in
    /// `loopType`, or standing still without a path when `points` is empty. Not yet initialised.
    EnemyCharacterController& MakeResident(const glm::vec3& position, float yawDegrees,
                                           std::span<const glm::vec3> points = {}, int loopType = 2) {
        engine::GameObject& object = Spawn("characters/Resident", &residentsRoot->GetTransform());
        auto* resident = object.GetComponent<EnemyCharacterController>();
        auto* move = resident->GetEnemyMoveController();
        // The path's frame was made at the residents' origin, so its points are world points.
        if (points.empty()) {
            move->_characterMovePath = nullptr;
        } else {
            move->GetMovePath()->SetPoints(points);
            move->GetMovePath()->_loopType = loopType;
        }
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
        residents.push_back(resident);
        return *resident;
    }

    /// Initialises, restarts and starts a resident the way its stage does.
    void StartResident(EnemyCharacterController& resident) {
        resident.Initialize();
        resident.Restart(true);
        resident.SetActive(true);
        resident.onDetectPlayer.Add(
            &sightings, [this](EnemyCharacterController* e, PlayerCharacterController* p, bool state) {
                sightings.push_back({e, p, state});
            });
    }

    engine::GameObject& MakeBurglar(const glm::vec3& position) {
        engine::GameObject& object = world.CreateGameObject("Burglar");
        object.SetLayer(Project::GameLayers::Player);
        object.GetTransform().SetPosition(position);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0.0f, 0.9f, 0.0f});
        object.AddComponent<PlayerCharacterController>();
        return object;
    }

    PlayerCharacterController* Player() const { return burglar->GetComponent<PlayerCharacterController>(); }
    void PlaceBurglar(const glm::vec3& position) { burglar->GetTransform().SetPosition(position); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    struct Sighting {
        EnemyCharacterController* enemy;
        PlayerCharacterController* player;
        bool state;
    };

    engine::GameObject* residentsRoot = nullptr;
    engine::GameObject* burglar = nullptr;
    std::vector<EnemyCharacterController*> residents;
    std::vector<Sighting> sightings;
};

}  // namespace Corvane::GameWorld
