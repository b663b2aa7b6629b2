#pragma once
/// Registers the physics components with the type registry under their class names: BoxCollider,
/// SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, HingeJoint and CharacterJoint.
/// A MeshCollider's mesh is not an authored field; code hands it over with SetMesh.

namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
