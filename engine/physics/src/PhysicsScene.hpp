#pragma once
// The simulation behind a PhysicsWorld: the dynamics world, the records of every registered
// collider, body and joint, the transform sync, the fixed step, trigger tracking and queries.

#include "Broadphase.hpp"
#include "CollisionRules.hpp"
#include "LayerHolders.hpp"
#include "LayerMatrix.hpp"
#include "MassProperties.hpp"
#include "MovedTransforms.hpp"
#include "RayCallbacks.hpp"
#include "RayCandidate.hpp"
#include "Records.hpp"
#include "TriggerTracker.hpp"

#include "engine/physics/QueryTypes.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class World;
class Collider;
class Joint;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class PhysicsScene {
  public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);
    LayerMatrix& Layers() { return layers_; }
    std::size_t LastTriggerCandidates() const { return triggerCandidates_; }
    const LayerMatrix& Layers() const { return layers_; }
    /// Whether `proxy`, about to move to the bounds given, could make a pair the filter keeps
    /// with a leaf it would then overlap; `reach` is how far the broad phase pads the bounds.
    bool MayFindPairs(const btBroadphaseProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                      const btVector3& reach);

    // --- Registration, from the components' enable and disable hooks -----------------------
    /// Registers the collider, or switches a parked one back on.
    void AddCollider(Collider& collider);
    /// Switches the collider off but keeps its record, shape and broad-phase entry, so switching it
    /// on again allocates nothing. Reports the exits of its trigger pairs.
    void ParkCollider(Collider& collider);
    /// Frees the collider's record. Reports the exits of its trigger pairs unless `notify` is false
    /// (the collider is being torn down).
    void RemoveCollider(Collider& collider, bool notify = true);
    /// The collider's dimensions or centre changed.
    void RebuildCollider(Collider& collider);
    /// The collider's trigger flag changed.
    void UpdateColliderTrigger(Collider& collider);

    /// Registers the body, or switches a parked one back on.
    void AddBody(Rigidbody& rigidbody);
    /// Switches the body off but keeps it registered, so switching it on again allocates nothing.
    void ParkBody(Rigidbody& rigidbody);
    /// Frees the body's record.
    void RemoveBody(Rigidbody& rigidbody);
    /// Mass, kinematic, gravity, drag or constraints changed.
    void ApplyBodySettings(BodyState& body);

    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    /// Anchor, axes, limits or connected body changed: the joint is remade from the current poses.
    void RebuildJoint(Joint& joint);

    // --- Frame --------------------------------------------------------------------------------
    void Sync();
    void Step(float fixedDeltaTime);

    // --- Queries ------------------------------------------------------------------------------
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 const QueryFilter& filter);
    QueryCount RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          std::span<RaycastHit> hits, const QueryFilter& filter);
    QueryCount OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                             const QueryFilter& filter);
    /// Replaces `out` with the objects that may hold a collider passing `filter` and whose
    /// broad-phase bounds touch the box.
    void GatherRayCandidates(const glm::vec3& boundsMin, const glm::vec3& boundsMax,
                             const QueryFilter& filter, std::vector<RayCandidate>& out);
    /// Raycast against the gathered objects only: the same hit for a ray whose every object on the
    /// layers is among them.
    bool RaycastCandidates(std::span<const RayCandidate> candidates, const glm::vec3& origin,
                           const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                           const QueryFilter& filter);
    /// Moves on whenever the broad phase's contents or bounds may have changed (a sync that
    /// brought moves in, a step, a collider or body added, removed or rebuilt).
    std::uint64_t Revision() const { return revision_; }

  private:
    // Attachment (PhysicsSceneParts.cpp).
    /// The nearest body on the collider's object or above. With `returning`, a parked body also
    /// counts when it is about to be switched on in the activation under way (its flags say so):
    /// a collider heard of first then joins it at once, not as a static object for a moment.
    BodyState* FindOwner(const Collider& collider, bool returning = false) const;
    void Build(ColliderState& state);
    void Attach(ColliderState& state, BodyState* owner);
    void Detach(ColliderState& state);
    void Reattach(ColliderState& state, BodyState* owner);
    void Unpark(ColliderState& state);
    /// Takes a standalone object out of every walk, pair and query while keeping it registered.
    void Hide(ColliderState& state);
    /// Shows a hidden object again, attached to `owner` (static when nullptr).
    void Reveal(ColliderState& state, BodyState* owner);
    /// Tags the collider's simulation object with its record and owner, sets its flags (static or
    /// kinematic, trigger) and poses it where its transform is.
    void TagAndPose(ColliderState& state, BodyState* owner);
    /// Adds the broad-phase pairs an object revealed in place would have found on creation.
    void FindPairsOf(btCollisionObject& object);
    void UnparkBody(BodyState& body);
    /// Refreshes an object's broad-phase bounds unless they are what its pose gives already.
    void RefreshMovedBounds(btCollisionObject& object);
    /// Hands the body's parts and riders to the next body up (or makes them static); those being
    /// switched off with it are parked instead.
    void HandOnRiders(BodyState& body);
    void ApplyMass(BodyState& body);
    /// Refreshes a compound part's pose relative to its body; false when it has not moved.
    bool PartMoved(ColliderState& part);
    void ResolveSubtree(Rigidbody& rigidbody);
    Pose ColliderPose(const ColliderState& state) const;
    static Pose ObjectPose(const Component& component);
    Pose BodyPose(const BodyState& body) const;

    // Sync and step (PhysicsSceneStep.cpp).
    void SyncBody(BodyState& body);
    void SyncCollider(ColliderState& state);
    void WriteBack();
    void WakeBodiesIn(const btVector3& aabbMin, const btVector3& aabbMax);
    /// Looks up the contact pairs of the bodies switched on since the last sync.
    void FindPendingPairs();
    /// Rebuilds the broad phase's trees once a batch of objects has come in since the last time.
    void SortBroadphaseAfterBatch();
    /// Something registered, switched, rebuilt or re-parented: the entries' query layers are
    /// worked out again at the end of the next sync.
    void NoteRegistrationChange() {
        ++revision_;
        queryLayersStale_ = true;
    }
    /// Works out every broad-phase entry's query layers (see QueryLayers) when a registration or
    /// an object's layer changed since the last time.
    void RefreshQueryLayers();

    // Triggers (PhysicsSceneTriggers.cpp).
    void FindTriggerOverlaps();
    void TestTrigger(ColliderState& trigger);
    void TestSolidAgainstTriggers(ColliderState& solid, std::uint32_t heardLayers);
    bool Touching(ColliderState& trigger, const btCollisionObject& other, const btCollisionShape& shape,
                  const btTransform& transform, int childIndex);

    // Queries (PhysicsSceneQueries.cpp).
    void CastRay(const btVector3& from, const btVector3& to, const QueryFilter& filter, RaySink& sink);
    void CastRayOn(btCollisionObject& object, const btVector3& from, const btVector3& to,
                   const QueryFilter& filter, RaySink& sink);

    // Joints (PhysicsSceneJoints.cpp).
    void BuildPendingJoints();
    void BuildJoint(JointState& joint);
    void DropConstraint(JointState& joint);
    void DropJointsOf(const BodyState& body);

    LayerMatrix layers_;
    PairFilter pairFilter_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<LayerDispatcher> dispatcher_;
    std::unique_ptr<Broadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<ColliderState>> colliders_;
    std::vector<std::unique_ptr<BodyState>> bodies_;
    std::vector<std::unique_ptr<JointState>> joints_;
    bool jointsPending_ = false;
    std::size_t insertedSinceSort_ = 0;  // objects entered into the broad phase since its trees were rebuilt
    MovedTransforms moved_;              // the transforms of the records above that moved since the last sync

    TriggerTracker triggers_;
    std::vector<TriggerNotice> exitScratch_;
    std::vector<TriggerNotice> enterScratch_;
    std::vector<ColliderState*> triggerScratch_;
    std::vector<ColliderState*> solidScratch_;
    std::size_t triggerCandidates_ = 0;  // broad-phase candidates looked at by the last step's trigger pass
    std::vector<std::pair<int, BodyState*>> writeOrder_;
    std::vector<ColliderState*> ridersScratch_;
    std::vector<Collider*> subtreeScratch_;
    std::vector<BodyState*> pairsPending_;  // bodies switched on whose contact pairs are to be looked up
    std::vector<MassPart> massScratch_;
    // Exit reports of colliders leaving or turning solid, one list per nesting level (the reports'
    // receivers may switch further colliders off), kept sized between uses.
    std::deque<std::vector<TriggerNotice>> removalExits_;  // a deque: lists stay put as it grows
    std::size_t removalDepth_ = 0;
    class RemovalExits;
    btNodeStack nodeStack_;  // reused by every broad-phase walk
    // The world of the registered components, whose count of layer changes tells when the entries'
    // query layers may be out of date; null until the first registration.
    const World* objectWorld_ = nullptr;
    std::uint64_t seenLayerChanges_ = 0;
    bool queryLayersStale_ = false;
    LayerHolders layerHolders_;  // gathered with the query layers
    std::uint64_t revision_ = 0;

    // The broad-phase leaves of the dynamic bodies in the world, gathered again after bodies were
    // added, removed, re-registered or switched on or off: a moving leaf that is neither a trigger
    // nor a dynamic body can only pair with one of these.
    void GatherDynamicLeaves();
    std::vector<const btDbvtProxy*> dynamicLeaves_;
    bool dynamicLeavesStale_ = true;
};

}  // namespace engine::detail
