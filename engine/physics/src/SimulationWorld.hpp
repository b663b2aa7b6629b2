#pragma once
// The library's dynamics world, with the step's refresh of bounds made cheaper for what the scene
// keeps up itself: the bounds of kinematic bodies.

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::detail {

class SimulationWorld final : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  protected:
    /// Refreshes the broad-phase bounds of every awake object, in the library's order. A kinematic
    /// body only moves when the scene poses it, and the scene refreshes its bounds then, so its
    /// entry is only touched (which keeps it among the moving leaves, as the library's own walk
    /// does) instead of working its compound's bounds out again.
    void updateAabbs() override;
};

}  // namespace engine::detail
