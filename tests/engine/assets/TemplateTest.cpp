/*
 * Checks how JSON object templates become trees of game objects in a world. Tests write JSON with
 * Write, load it by path through db.Load, instantiate the result and walk the tree by name to
 * compare fields and references. The cases go from a single file to templates nested one, two and
 * three deep, then to enum values, cloning and content that must be refused. Files have to be
 * written before the Load that needs them, nested ones included, and the Door and Lock types come
 * from the registry that the fixture filled.
 */
#include "AssetFixture.hpp"

#include "engine/assets/Cloning.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// The same text "#frame" gives a Transform in _pivot and a GameObject in _frame, so the field's
// type decides what a reference points at, and "#other" in _twin picks the Door on that object.
// Other comes after Door in the list, so _twin can be set only once the later object exists. Other
// being inactive must not stop the reference from resolving.
constexpr const char* kDoorTemplate = R"({ "object": {
  "name": "House", "id": "house",
  "children": [
    { "name": "Frame", "id": "frame", "transform": { "position": [1, 0, 0] } },
    { "name": "Door", "id": "door", "layer": 3,
      "components": [ { "type": "Door", "fields": {
          "_angle": 45, "_count": 3, "_hinge": "LEFT", "_tint": "#FF000080", "_offset": [1, 2, 3],
          "_codes": [4, 5], "_knob": { "size": 2, "label": "brass" },
          "_pivot": "#frame", "_twin": "#other", "_frame": "#frame" } },
        { "type": "Lock", "enabled": false } ] },
    { "name": "Other", "id": "other", "active": false, "components": [ { "type": "Door" } ] }
  ] } })";

using TemplateTest = AssetFixture;

TEST_F(TemplateTest, InstantiatesTreeWithFieldsAndReferencesToItsOwnCopies) {
    Write("house", kDoorTemplate);
    auto tpl = db.Load<ObjectTemplate>("house");
    ASSERT_TRUE(tpl);
    GameObject* a = tpl->Instantiate(world);
    GameObject* b = tpl->Instantiate(world);
    ASSERT_TRUE(a && b);
    Door* door = a->GetTransform().Find("Door")->GetGameObject().GetComponent<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_FLOAT_EQ(door->_angle, 45.0f);
    EXPECT_EQ(door->_count, 3);
    EXPECT_EQ(door->_hinge, EHinge::LEFT);
    // The last two hex digits of #FF000080 are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502, which is compared with a small tolerance.
    EXPECT_NEAR(door->_tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(door->_offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(door->_codes, (std::vector<int>{4, 5}));
    EXPECT_EQ(door->_knob.label, "brass");
    EXPECT_EQ(door->GetGameObject().Layer(), 3);
    // The Lock is switched off but still attached, so GetComponent has to return disabled
    // components as well for this line to work.
    EXPECT_FALSE(door->GetGameObject().GetComponent<Lock>()->Enabled());
    EXPECT_EQ(door->_pivot.Get(), a->GetTransform().Find("Frame"));
    EXPECT_EQ(door->_frame.Get(), &a->GetTransform().Find("Frame")->GetGameObject());
    // Other is inactive, so Find and GetComponent must both reach into inactive objects here.
    EXPECT_EQ(door->_twin.Get(), a->GetTransform().Find("Other")->GetGameObject().GetComponent<Door>());
    EXPECT_TRUE(door->pivotSeenOnCreate) << "OnCreate runs once references are set";
    EXPECT_FALSE(door->TakesTriggerCalls()) << "known from its class, as for AddComponent<Door>()";
    Door* doorB = b->GetTransform().Find("Door")->GetGameObject().GetComponent<Door>();
    EXPECT_EQ(doorB->_pivot.Get(), b->GetTransform().Find("Frame")) << "each instance refers to its own copy";
    EXPECT_FALSE(a->GetTransform().Find("Other")->GetGameObject().ActiveSelf());
}

TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndInnerReferences) {
    // No _angle is written in this file, so its Door keeps the default unless a nesting node
    // overrides it.
    Write("props/door", R"({ "object": { "name": "DoorProp", "components": [ { "type": "Door" } ],
        "children": [ { "name": "Knob", "id": "knob", "components": [ { "type": "Lock" } ] } ] } })");
    // Override keys are read from inside the nested template, while references in their values are
    // read from this file. So "knob:Lock" means the Lock on the knob of props/door, and "Door"
    // without an id means the Door on its root, but the _pivot value needs "#front/knob", the
    // node's id followed by the id inside it.
    Write("room", R"({ "object": { "name": "Room", "children": [
        { "template": "props/door", "id": "front", "name": "FrontDoor", "transform": { "position": [0, 0, 5] },
          "overrides": { "Door": { "_angle": 10, "_pivot": "#front/knob" }, "knob:Lock": { "_locked": true } } },
        { "template": "props/door", "id": "back" } ] } })");
    auto tpl = db.Load<ObjectTemplate>("room");
    ASSERT_TRUE(tpl);
    GameObject* room = tpl->Instantiate(world);
    Transform* front = room->GetTransform().Find("FrontDoor");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->LocalPosition(), glm::vec3(0, 0, 5));
    Door* door = front->GetGameObject().GetComponent<Door>();
    EXPECT_FLOAT_EQ(door->_angle, 10.0f);
    EXPECT_EQ(door->_pivot.Get(), front->Find("Knob"));
    EXPECT_TRUE(front->Find("Knob")->GetGameObject().GetComponent<Lock>()->_locked);
    Transform* back = room->GetTransform().Find("DoorProp");
    ASSERT_NE(back, nullptr) << "a nested root keeps its own name unless the node renames it";
    // 90 is what Door holds when no JSON sets _angle. Getting 10 here would mean that the front
    // node's override had leaked into the shared template.
    EXPECT_FLOAT_EQ(back->GetGameObject().GetComponent<Door>()->_angle, 90.0f);
}

TEST_F(TemplateTest, TemplatesNestedTwoDeepBuildWithTheirOwnInnerReferences) {
    Write("parts/knob", R"({ "object": { "name": "Knob", "components": [ { "type": "Lock" } ] } })");
    // "#knob" is the id given by the nesting node. parts/knob has no id of its own, so the
    // reference lands on the root of the nested template, and "#door" lets this root refer to
    // itself.
    Write("props/door", R"({ "object": { "name": "DoorProp", "id": "door",
        "components": [ { "type": "Door", "fields": { "_pivot": "#knob", "_frame": "#door" } } ],
        "children": [ { "template": "parts/knob", "id": "knob" } ] } })");
    // The key "knob:Lock" is looked up in props/door, where knob is itself a nested template, so
    // the override has to pass through both files to reach the Lock in parts/knob.
    Write("room", R"({ "object": { "name": "Room", "children": [
        { "template": "props/door", "id": "front", "overrides": { "knob:Lock": { "_locked": true } } } ] } })");
    // Here the root node itself is a template, not one of its children. wing is therefore the room
    // tree under another name, and the lookups below must give the same result for both paths.
    Write("wing", R"({ "object": { "template": "room", "name": "Wing" } })");
    for (const char* path : {"room", "wing"}) {
        SCOPED_TRACE(path);
        // A fresh capture for each path keeps the errors of one pass out of the count of the
        // other.
        log::ScopedLogCapture capture;
        auto tpl = db.Load<ObjectTemplate>(path);
        ASSERT_TRUE(tpl);
        EXPECT_EQ(capture.Count(log::Level::Error), 0u);
        GameObject* root = tpl->Instantiate(world);
        Transform* door = root->GetTransform().Find("DoorProp");
        ASSERT_NE(door, nullptr);
        Transform* knob = door->Find("Knob");
        ASSERT_NE(knob, nullptr) << "the innermost template is built too";
        EXPECT_EQ(door->GetGameObject().GetComponent<Door>()->_pivot.Get(), knob);
        EXPECT_TRUE(knob->GetGameObject().GetComponent<Lock>()->_locked) << "an override reaches two deep";
    }
}

TEST_F(TemplateTest, TemplatesNestedThreeDeepTakeOverridesAndReferencesFromEveryLevel) {
    // The root id knob here and the node id knob in props/door do not clash, because ids have to
    // be unique only within one file.
    Write("parts/knob",
          R"({ "object": { "name": "Knob", "id": "knob", "components": [ { "type": "Lock" } ] } })");
    Write("props/door", R"({ "object": { "name": "DoorProp", "id": "door",
        "components": [ { "type": "Door", "fields": { "_pivot": "#knob" } } ],
        "children": [ { "template": "parts/knob", "id": "knob" } ] } })");
    // Hall has a Door of its own besides the one nested under front, so the checks can tell which
    // of the two an override reached. The 20 set here belongs to the nested one.
    Write("rooms/hall", R"({ "object": { "name": "Hall", "components": [ { "type": "Door" } ], "children": [
        { "template": "props/door", "id": "front", "overrides": { "Door": { "_angle": 20 } } } ] } })");
    // Three forms of address meet here. "front/knob:Lock" steps from hall through front to knob
    // and picks its Lock, "Door" alone stays on the root of hall, and "#hall/front:Door" names the
    // component explicitly. Bell's reference has to start with hall because it is resolved in this
    // file, where front alone is not an id.
    Write("house", R"({ "object": { "name": "House", "children": [
        { "template": "rooms/hall", "id": "hall",
          "overrides": { "front/knob:Lock": { "_locked": true }, "Door": { "_pivot": "#hall/front/knob" } } },
        { "name": "Bell", "components": [ { "type": "Door", "fields": { "_twin": "#hall/front:Door" } } ] } ] } })");
    log::ScopedLogCapture capture;
    auto tpl = db.Load<ObjectTemplate>("house");
    ASSERT_TRUE(tpl) << ::testing::PrintToString(capture.Lines());
    EXPECT_EQ(capture.Count(log::Level::Error), 0u);
    GameObject* house = tpl->Instantiate(world);
    Transform* hall = house->GetTransform().Find("Hall");
    ASSERT_NE(hall, nullptr);
    // The front node sets only an id, so the object is found under the name its own template gives
    // it.
    Transform* door = hall->Find("DoorProp");
    ASSERT_NE(door, nullptr);
    Transform* knob = door->Find("Knob");
    ASSERT_NE(knob, nullptr) << "the template three levels down is built";
    EXPECT_TRUE(knob->GetGameObject().GetComponent<Lock>()->_locked) << "the outermost override reaches it";
    EXPECT_FLOAT_EQ(door->GetGameObject().GetComponent<Door>()->_angle, 20.0f) << "the middle override holds";
    EXPECT_EQ(door->GetGameObject().GetComponent<Door>()->_pivot.Get(), knob) << "the inner reference holds";
    // This pivot comes from the override in house and sits on hall's own Door, while the one
    // checked just before sits on the nested Door and comes from props/door.
    EXPECT_EQ(hall->GetGameObject().GetComponent<Door>()->_pivot.Get(), knob);
    EXPECT_EQ(house->GetTransform().Find("Bell")->GetGameObject().GetComponent<Door>()->_twin.Get(),
              door->GetGameObject().GetComponent<Door>());
}

TEST_F(TemplateTest, ATemplateWhoseRootIsATemplateKeepsItsPartsWhenNestedInALevel) {
    Write("characters/body", R"({ "object": { "name": "Body", "components": [ { "type": "Door" } ],
        "children": [ { "name": "Eyes", "id": "eyes", "components": [ { "type": "Lock" } ] } ] } })");
    // A template at the root adds no step to an id path: "#eyes" here means the eyes child of
    // characters/body, and in level the key "eyes:Lock" reaches the same child without naming
    // body. A template nested as a child differs, since its inner ids need the node's id in front,
    // as in "#front/knob".
    Write("characters/resident", R"({ "object": { "template": "characters/body", "name": "Resident",
        "overrides": { "Door": { "_angle": 30, "_pivot": "#eyes" } } } })");
    // Watcher lies outside Room, so "#mum" works only if ids are known across the whole file,
    // whatever the depth. It must give the root object of the resident, since _frame holds a
    // GameObject.
    Write("level", R"({ "object": { "name": "Level", "children": [
        { "name": "Room", "children": [
            { "template": "characters/resident", "id": "mum", "transform": { "position": [2, 0, 0] },
              "overrides": { "eyes:Lock": { "_locked": true } } } ] },
        { "name": "Watcher", "components": [ { "type": "Door", "fields": { "_frame": "#mum" } } ] } ] } })");
    log::ScopedLogCapture capture;
    auto tpl = db.Load<ObjectTemplate>("level");
    ASSERT_TRUE(tpl) << ::testing::PrintToString(capture.Lines());
    GameObject* level = tpl->Instantiate(world);
    // The mum node sets no name, so the object keeps the one from characters/resident, which had
    // itself replaced Body.
    Transform* resident = level->GetTransform().Find("Room")->Find("Resident");
    ASSERT_NE(resident, nullptr) << "the resident is not dropped";
    EXPECT_EQ(resident->LocalPosition(), glm::vec3(2, 0, 0));
    Door* body = resident->GetGameObject().GetComponent<Door>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->_angle, 30.0f);
    EXPECT_EQ(body->_pivot.Get(), resident->Find("Eyes"));
    EXPECT_TRUE(resident->Find("Eyes")->GetGameObject().GetComponent<Lock>()->_locked);
    EXPECT_EQ(level->GetTransform().Find("Watcher")->GetGameObject().GetComponent<Door>()->_frame.Get(),
              &resident->GetGameObject());
}

TEST_F(TemplateTest, AMemberOfANumberedEnumMayBeWrittenByItsNumberOrName) {
    // The number is the member's value and not its position: ELatch has NONE = 0, HOOK = 20 and
    // BOLT = 30, so 30 selects BOLT.
    Write("door", R"({ "object": { "components": [ { "type": "Door", "fields": { "_latch": 30 } } ] } })");
    Write("hook",
          R"({ "object": { "components": [ { "type": "Door", "fields": { "_latch": "HOOK" } } ] } })");
    EXPECT_EQ(db.Load<ObjectTemplate>("door")->Instantiate(world)->GetComponent<Door>()->_latch,
              ELatch::BOLT);
    EXPECT_EQ(db.Load<ObjectTemplate>("hook")->Instantiate(world)->GetComponent<Door>()->_latch,
              ELatch::HOOK);
}

TEST_F(TemplateTest, CloneRemapsInternalReferencesAndKeepsExternalOnes) {
    Write("house", kDoorTemplate);
    GameObject* house = db.Load<ObjectTemplate>("house")->Instantiate(world);
    GameObject& outside = world.CreateGameObject("Outside");
    Door& original = *house->GetTransform().Find("Door")->GetGameObject().GetComponent<Door>();
    // The template pointed _frame at Frame, inside the tree. Moving it to Outside before Clone
    // gives one reference that leaves the tree, next to _pivot and _twin that stay inside, so a
    // clone that remapped all of them or none would fail.
    original._frame = &outside;
    GameObject& copy = Clone(*house, nullptr, registry);
    Door& cloned = *copy.GetTransform().Find("Door")->GetGameObject().GetComponent<Door>();
    EXPECT_NE(&cloned, &original);
    // The expected target is looked up in the copy, so a clone that merely copied the reference
    // would fail, as it would still lead into house.
    EXPECT_EQ(cloned._pivot.Get(), copy.GetTransform().Find("Frame"));
    EXPECT_EQ(cloned._twin.Get(), copy.GetTransform().Find("Other")->GetGameObject().GetComponent<Door>());
    EXPECT_EQ(cloned._frame.Get(), &outside) << "a reference leaving the tree stays as it is";
    EXPECT_EQ(cloned._codes, original._codes);
    EXPECT_FALSE(copy.GetTransform().Find("Door")->GetGameObject().GetComponent<Lock>()->Enabled());
    // A component can be cloned without naming its object: the result is another Door, on an
    // object called Door, with the source's angle of 45.
    Door& single = CloneComponent(original, nullptr, registry);
    EXPECT_NE(&single, &original);
    EXPECT_EQ(single.GetGameObject().Name(), "Door");
    EXPECT_FLOAT_EQ(single._angle, original._angle);
}

// name ends up in the test's name, so it must be unique and hold only letters, digits or
// underscores. expected is matched as a substring, so it may start in the middle of a JSON
// pointer, as "_count: expected a whole number" does.
struct BadContent {
    const char* name;
    const char* json;
    const char* expected;  // a piece of the message, including the JSON path
};

// TEST_P needs a fixture that carries a parameter, which the TemplateTest alias does not, so this
// class adds one to AssetFixture.
class MalformedTemplateTest : public AssetFixture, public ::testing::WithParamInterface<BadContent> {};

TEST_P(MalformedTemplateTest, IsRefusedWithFileAndPath) {
    Write("bad", GetParam().json);
    // This file and loop are written for each case, but only two rows use them:
    // OverrideOfMissingComponent nests props/plain, which has no components, and SelfNesting nests
    // loop, which nests itself.
    Write("props/plain", R"({ "object": { "name": "Plain" } })");
    Write("loop", R"({ "object": { "children": [ { "template": "loop" } ] } })");
    log::ScopedLogCapture capture;
    ContentErrors errors;
    // Load puts its messages into errors, so the file and the pointer can be checked without
    // searching the log.
    EXPECT_EQ(db.Load("bad", &errors), nullptr);
    ASSERT_FALSE(errors.Ok());
    const std::string summary = errors.Summary();
    EXPECT_NE(summary.find("bad.json"), std::string::npos) << summary;
    EXPECT_NE(summary.find(GetParam().expected), std::string::npos) << summary;
    EXPECT_EQ(world.ObjectCount(), 0u) << "nothing of a refused template is left behind";
}

// 4294967296 is 2 to the power of 32, one more than 32 bits can hold, so _count refuses it. _hinge
// takes names alone and refuses 1, while _latch also takes numbers, but only those of its members,
// so 7 and 20.5 both fail. DanglingReference uses an id that no object declares, whereas
// ReferenceToMissingComponent finds "me" but no Lock on it. Array steps in a pointer count from 0,
// so /_codes/1 is the "x" in [1, "x"]. BadJson breaks off after "name":, so parsing fails before
// any rule about templates applies.
INSTANTIATE_TEST_SUITE_P(
    Content, MalformedTemplateTest,
    ::testing::Values(
        BadContent{"BadJson", R"({ "object": { "name": )", "not valid JSON"},
        BadContent{"NoObject", R"({ "thing": 1 })", "an asset file holds"},
        BadContent{"UnknownType", R"({ "object": { "components": [ { "type": "Window" } ] } })",
                   "/object/components/0/type: unknown component type 'Window'"},
        BadContent{"UnknownField",
                   R"({ "object": { "components": [ { "type": "Door", "fields": { "_wings": 2 } } ] } })",
                   "/object/components/0/fields/_wings: unknown field of Door"},
        BadContent{
            "WrongType",
            R"({ "object": { "components": [ { "type": "Door", "fields": { "_angle": "wide" } } ] } })",
            "/object/components/0/fields/_angle: expected a number, got string \"wide\""},
        BadContent{"FractionForInt",
                   R"({ "object": { "components": [ { "type": "Door", "fields": { "_count": 1.5 } } ] } })",
                   "_count: expected a whole number"},
        BadContent{
            "IntOutOfRange",
            R"({ "object": { "components": [ { "type": "Door", "fields": { "_count": 4294967296 } } ] } })",
            "_count: number 4294967296 is out of range"},
        BadContent{"UnknownEnum",
                   R"({ "object": { "components": [ { "type": "Door", "fields": { "_hinge": "UP" } } ] } })",
                   "_hinge: unknown EHinge 'UP' (one of: NONE, LEFT, RIGHT)"},
        BadContent{"EnumNumberWhereOnlyNamesAreRead",
                   R"({ "object": { "components": [ { "type": "Door", "fields": { "_hinge": 1 } } ] } })",
                   "_hinge: expected a name, got"},
        BadContent{"UnlistedEnumNumber",
                   R"({ "object": { "components": [ { "type": "Door", "fields": { "_latch": 7 } } ] } })",
                   "_latch: no ELatch has the number 7 (one of: NONE = 0, HOOK = 20, BOLT = 30)"},
        BadContent{"FractionalEnumNumber",
                   R"({ "object": { "components": [ { "type": "Door", "fields": { "_latch": 20.5 } } ] } })",
                   "_latch: expected a name or a member's number, got"},
        BadContent{
            "BadColour",
            R"({ "object": { "components": [ { "type": "Door", "fields": { "_tint": "#GG0000" } } ] } })",
            "_tint: expected a colour"},
        BadContent{
            "DanglingReference",
            R"({ "object": { "components": [ { "type": "Door", "fields": { "_pivot": "#nowhere" } } ] } })",
            "_pivot: reference to unknown id 'nowhere'"},
        BadContent{
            "ReferenceToMissingComponent",
            R"({ "object": { "id": "me", "components": [ { "type": "Door", "fields": { "_twin": "#me:Lock" } } ] } })",
            "_twin: 'me' has no component Lock"},
        BadContent{
            "NestedFieldOfStruct",
            R"({ "object": { "components": [ { "type": "Door", "fields": { "_knob": { "size": true } } } ] } })",
            "/fields/_knob/size: expected a number"},
        BadContent{
            "VectorElement",
            R"({ "object": { "components": [ { "type": "Door", "fields": { "_codes": [1, "x"] } } ] } })",
            "/fields/_codes/1: expected a whole number"},
        BadContent{"UnknownNodeKey", R"({ "object": { "colour": "red" } })", "/object/colour: unknown key"},
        BadContent{"DuplicateId", R"({ "object": { "children": [ { "id": "a" }, { "id": "a" } ] } })",
                   "id 'a' is used twice"},
        BadContent{"BadLayer", R"({ "object": { "layer": 40 } })", "/object/layer: a layer is 0..31"},
        BadContent{"MissingNested", R"({ "object": { "children": [ { "template": "props/none" } ] } })",
                   "/object/children/0/template: cannot use template 'props/none'"},
        BadContent{"EscapingNested", R"({ "object": { "children": [ { "template": "../secret" } ] } })",
                   "is refused"},
        BadContent{"SelfNesting", R"({ "object": { "children": [ { "template": "loop" } ] } })",
                   "refers to itself"},
        BadContent{
            "OverrideOfMissingComponent",
            R"({ "object": { "children": [ { "template": "props/plain", "overrides": { "Door": { "_angle": 1 } } } ] } })",
            "has no component Door"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
