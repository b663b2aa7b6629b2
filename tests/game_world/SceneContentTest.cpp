// Scene content naming the cameras and scene aids by type: every type is known to the registry and
// its authored fields load, a camera's role included.
#include "GameWorldFixture.hpp"

#include "engine/core/Transform.hpp"
#include "tools/cameras/CameraManager.hpp"
#include "tools/scene_aids/BaseGizmosTransform.hpp"
#include "tools/scene_aids/LightPolice.hpp"

namespace Corvane::GameWorld {
namespace {

// Adds nothing of its own: the registry and the world come from the fixture, and the class only
// gives these tests their own suite name.
class SceneContentTest : public GameWorldFixture {};

// Content names component types by string, so a renamed or unregistered class would only show up
// when a scene is loaded. A type must also have a createComponent function, since being listed is
// not enough to build it from a template.
TEST_F(SceneContentTest, EveryTypeIsKnownByItsClassName) {
    for (const char* name :
         {"RagdollBodyPartItem", "RagdollBodyArmItem", "RagdollBodyLegItem", "RagdollBodyItem",
          "RagdollBodyController", "CameraItem", "CameraManager", "GameCameraItem", "PointFollower",
          "NavMeshRuntime", "GizmosTransformBox", "GizmosTransformSphere", "LightPolice", "Controller",
          "Animator", "Camera", "NavMeshSurface", "NavMeshAgent"}) {
        const engine::TypeInfo* type = registry.Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_NE(type->createComponent, nullptr) << name;
    }
}

// Values starting with # refer to the id of an object in the same document. The siren's light
// names Red and Blue before they appear as its children, and its gizmo names the siren itself, so
// references must resolve regardless of order.
TEST_F(SceneContentTest, AuthoredCamerasRegisterUnderTheirRoleAndAidsKeepTheirDefaults) {
    const auto document = engine::Json::parse(R"({ "object": {
        "name": "Scene", "children": [
          { "name": "UICamera", "id": "ui", "components": [
              { "type": "Camera" },
              { "type": "CameraItem", "fields": { "_camera": "#ui", "_cameraType": "UI" } } ] },
          { "name": "Siren", "id": "siren", "components": [
              { "type": "LightPolice", "fields": { "LightRed": "#red", "LightBlue": "#blue", "newtimer": 0.6 } },
              { "type": "GizmosTransformBox", "fields": { "_transform": "#siren" } } ],
            "children": [ { "name": "Red", "id": "red" }, { "name": "Blue", "id": "blue" } ] } ] } })");
    engine::ContentErrors errors("scene.json");
    auto tpl = engine::ObjectTemplate::Create(document, registry, {}, errors);
    ASSERT_TRUE(tpl) << errors.Summary();
    // The camera item joins the manager as part of instantiating the scene, so the lookup by role
    // has to come after this.
    engine::GameObject* scene = tpl->Instantiate(world);

    Tools::CameraItem* ui = Tools::CameraManager::Instance()->GetCamera(Tools::ECameraType::UI);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetGameObject().Name(), "UICamera");
    EXPECT_NE(ui->Camera(), nullptr);

    engine::Transform* siren = scene->GetTransform().Find("Siren");
    auto* light = siren->GetGameObject().GetComponent<Tools::LightPolice>();
    EXPECT_FLOAT_EQ(light->newtimer, 0.6f);
    EXPECT_EQ(light->LightRed->Name(), "Red");
    auto* gizmo = siren->GetGameObject().GetComponent<Tools::GizmosTransformBox>();
    EXPECT_EQ(gizmo->_transform.Get(), siren);
    // Colour, opacity and selection are not in the JSON above, so these values are the component's
    // own defaults, which loading must leave alone.
    EXPECT_EQ(gizmo->_color, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(gizmo->_opacity, 0.3f);
    EXPECT_TRUE(gizmo->_onSelect);
}

// An enum name that does not exist makes the whole template fail instead of falling back to a
// default role. The reason is collected in the errors object, and it must contain the field name
// so that an author can find the mistake.
TEST_F(SceneContentTest, AnUnknownCameraRoleIsRefusedNamingTheField) {
    const auto document = engine::Json::parse(R"({ "object": { "name": "Cam", "components": [
        { "type": "CameraItem", "fields": { "_cameraType": "SIDE" } } ] } })");
    engine::ContentErrors errors("cam.json");
    EXPECT_FALSE(engine::ObjectTemplate::Create(document, registry, {}, errors));
    EXPECT_NE(errors.Summary().find("_cameraType"), std::string::npos) << errors.Summary();
}

}  // namespace
}  // namespace Corvane::GameWorld
