/*
 * Replaces two per-step walks of the Bullet world with cheaper ones. Bounds of kinematic bodies
 * are reused instead of recomputed, and saving kinematic state visits a separate list of rigid
 * bodies, not all collision objects. The add and remove overrides keep that list in step with the
 * world.
 */
#include "SimulationWorld.hpp"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>
#include <cassert>

namespace engine::detail {

namespace {

#ifndef NDEBUG
// Exact equality requires the bounds to be stored with this same margin on both sides: with a
// threshold of 0.02, a shape spanning 1 to 3 needs 0.98 to 3.02.
bool BoundsAreCurrent(const btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    return proxy.m_aabbMin == lo - threshold && proxy.m_aabbMax == hi + threshold;
}
#endif

}  // namespace

void SimulationWorld::updateAabbs() {
    if (m_forceUpdateAllAabbs) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!object->isActive()) continue;
        if (object->isKinematicObject() && object->getInternalType() == btCollisionObject::CO_RIGID_BODY) {
            assert(BoundsAreCurrent(*object) && "a kinematic body was posed without its bounds");
            btBroadphaseProxy* proxy = object->getBroadphaseHandle();
            // Whoever poses a kinematic body must also store its bounds, since they are passed
            // back unchanged here.
            getBroadphase()->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, m_dispatcher1);
        } else {
            updateSingleAabb(object);
        }
    }
}

void SimulationWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    NoteAdded(body);
}

void SimulationWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    NoteAdded(body);
}

void SimulationWorld::NoteAdded(btRigidBody* body) {
    // A body without a shape is not taken in; one overload may call the other.
    if (body->getBroadphaseHandle() == nullptr) return;
    if (std::find(rigidBodies_.begin(), rigidBodies_.end(), body) == rigidBodies_.end())
        rigidBodies_.push_back(body);
}

void SimulationWorld::removeRigidBody(btRigidBody* body) {
    // Dropped from the list as well, or saveKinematicState would keep using a body that may have
    // been deleted.
    rigidBodies_.erase(std::remove(rigidBodies_.begin(), rigidBodies_.end(), body), rigidBodies_.end());
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void SimulationWorld::saveKinematicState(btScalar timeStep) {
    for (btRigidBody* body : rigidBodies_)
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
}

}  // namespace engine::detail
