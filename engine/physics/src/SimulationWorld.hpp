#pragma once
// The library's dynamics world, with two per-step walks kept to what they concern: the refresh of
// bounds leaves the kinematic bodies' to the scene, and the kinematic bodies' velocities are taken
// from a list of the rigid bodies instead of from every collision object.

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

namespace engine::detail {

class SimulationWorld final : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

  protected:
    /// Refreshes the broad-phase bounds of every awake object, in the library's order. A kinematic
    /// body only moves when the scene poses it, and the scene refreshes its bounds then, so its
    /// entry is only touched (which keeps it among the moving leaves, as the library's own walk
    /// does) instead of working its compound's bounds out again.
    void updateAabbs() override;

    /// Takes each awake kinematic body's velocity from how far it was moved, as the library's own
    /// version does; that one looks for them among every collision object, the house's static
    /// colliders too. (The library's list of non-static bodies does not do: a kinematic body of no
    /// mass counts as static there.)
    void saveKinematicState(btScalar timeStep) override;

  private:
    void NoteAdded(btRigidBody* body);

    std::vector<btRigidBody*> rigidBodies_;  // every rigid body in the world
};

}  // namespace engine::detail
