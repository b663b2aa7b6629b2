/*
 * Loads a two-body ragdoll from JSON and checks that the authored values reach live components.
 * The path runs from the type registry through ObjectTemplate::Create to Instantiate. It ends with
 * a few physics steps that show the joint really links the two bodies.
 */
#include "PhysicsTestSupport.hpp"

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace engine::test {
namespace {

// A two-part ragdoll from content: authored sizes, triggers, body settings and the joint's
// reference to the root body all arrive through the registry.
TEST_F(PhysicsTest, RagdollTemplateLoadsThroughTheRegistry) {
    TypeRegistry registry;
    // The types must be registered before Create, which needs them to resolve the component names
    // in the JSON.
    RegisterPhysicsTypes(registry);
    const Json document = Json::parse(R"({ "object": {
        "name": "Root", "id": "root",
        "components": [
            { "type": "CapsuleCollider", "fields": { "_radius": 0.3, "_height": 1.5, "_isTrigger": true } },
            { "type": "Rigidbody", "fields": { "_mass": 3, "_useGravity": false, "_constraints": 56 } } ],
        "children": [ {
            "name": "Limb", "transform": { "position": [1, 0, 0] },
            "components": [
                { "type": "BoxCollider", "fields": { "_size": [0.8, 0.2, 0.2], "_center": [0.1, 0, 0] } },
                { "type": "Rigidbody", "fields": { "_useGravity": false } },
                { "type": "CharacterJoint",
                  "fields": { "_connectedBody": "#root", "_anchor": [-0.5, 0, 0], "_twistLimit": 10 } } ] } ]
    } })");
    ContentErrors errors("Ragdoll.json");
    auto ragdoll = ObjectTemplate::Create(document, registry, nullptr, errors);
    ASSERT_NE(ragdoll, nullptr) << errors.Summary();
    GameObject* root = ragdoll->Instantiate(world);
    ASSERT_NE(root, nullptr);

    auto* capsule = root->GetComponent<CapsuleCollider>();
    auto* rootBody = root->GetComponent<Rigidbody>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_TRUE(capsule->IsTrigger());
    EXPECT_FLOAT_EQ(capsule->Height(), 1.5f);
    EXPECT_EQ(rootBody->Mass(), 3.0f);
    // The plain number 56 in the JSON has to arrive as this enum value.
    EXPECT_EQ(rootBody->Constraints(), RigidbodyConstraints::FreezeRotation);

    GameObject& limb = root->GetTransform().Child(0).GetGameObject();
    auto* joint = limb.GetComponent<CharacterJoint>();
    ASSERT_NE(joint, nullptr);
    // "#root" names the object whose id is "root", and the field receives that object's Rigidbody.
    EXPECT_EQ(joint->ConnectedBody(), rootBody);
    EXPECT_TRUE(joint->IsInPhysicsWorld());
    EXPECT_EQ(limb.GetComponent<BoxCollider>()->AttachedRigidbody(), limb.GetComponent<Rigidbody>());

    // Only the root is pushed and gravity is off for both, so the limb gains z by being pulled
    // through the joint. An impulse of 8 on mass 3 starts the root at about 2.67 units per second.
    rootBody->AddForce({0, 0, 8}, ForceMode::Impulse);
    Steps(10);
    EXPECT_GT(limb.GetTransform().Position().z, 0.1f);
}

}  // namespace
}  // namespace engine::test
