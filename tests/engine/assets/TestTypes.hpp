/*
 * Defines what the asset tests write in JSON: two components, two data assets, two enums and a
 * nested struct. Their Fields() tuples tie JSON keys to member pointers, and a key missing from
 * the file leaves the member's initializer in place. RegisterTestTypes has to run before content
 * can name the components and data assets. Knob is not registered, since it appears only as the
 * value of a Door field. The EnumNames specialisations at the end supply the enum spellings.
 */
#pragma once
// Small component and asset types that exercise every kind of authored field.

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetRef.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/GameObject.hpp"

#include <array>
#include <string>
#include <vector>

namespace engine::test {

// Read by name only, because its EnumNames does not set numbersAccepted.
enum class EHinge { NONE = 0, LEFT = 1, RIGHT = 2 };
/// Content stores its numbers, so it may be written by number too.
enum class ELatch { NONE = 0, HOOK = 20, BOLT = 30 };

// A plain struct, written as a JSON object inside its owner. Having its own Fields() is what lets
// an error path go one level deeper, as in /fields/_knob/size.
struct Knob {
    float size = 1.0f;
    std::string label;
    static constexpr auto Fields() {
        return std::make_tuple(Field("size", &Knob::size), Field("label", &Knob::label));
    }
};

class Door : public Component {
  public:
    // The template tests rely on this 90 to recognise a Door that was given no angle.
    float _angle = 90.0f;
    int _count = 0;
    EHinge _hinge = EHinge::NONE;
    ELatch _latch = ELatch::NONE;
    Color _tint;
    glm::vec3 _offset{0.0f};
    std::vector<int> _codes;
    Knob _knob;
    // Three handle types that accept the same "#id" form in JSON; the type argument decides
    // whether the id gives a transform, a component or the object.
    Handle<Transform> _pivot;
    Handle<Door> _twin;
    Handle<GameObject> _frame;
    // Left out of Fields(), so content cannot set it; only OnCreate does.
    bool pivotSeenOnCreate = false;

    // These keys are the spelling used in content and in error paths. A new member stays out of
    // reach for JSON until it is listed here.
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("_angle", &Door::_angle), Field("_count", &Door::_count), Field("_hinge", &Door::_hinge),
            Field("_latch", &Door::_latch), Field("_tint", &Door::_tint), Field("_offset", &Door::_offset),
            Field("_codes", &Door::_codes), Field("_knob", &Door::_knob), Field("_pivot", &Door::_pivot),
            Field("_twin", &Door::_twin), Field("_frame", &Door::_frame));
    }

  protected:
    // Records whether _pivot was already set at this moment, which tells the test if references
    // are resolved before OnCreate.
    void OnCreate() override { pivotSeenOnCreate = static_cast<bool>(_pivot); }
};

class Lock : public Component {
  public:
    bool _locked = false;
    static constexpr auto Fields() { return std::make_tuple(Field("_locked", &Lock::_locked)); }
};

class TimerConfig : public DataAsset {
  public:
    float _seconds = 30.0f;
    std::string _title = "default";
    static constexpr auto Fields() {
        return std::make_tuple(Field("_seconds", &TimerConfig::_seconds),
                               Field("_title", &TimerConfig::_title));
    }
    // Reports only and changes nothing; an added error makes the load fail. The test is strict, so
    // -1 is refused and 0 passes. The path is typed by hand and has to follow the key in Fields().
    void Validate(ContentErrors& errors) const override {
        if (_seconds < 0.0f) errors.Add("/fields/_seconds", "a timer cannot be negative");
    }
};

class GameSetup : public DataAsset {
  public:
    // Written in JSON as an asset path. Only a TimerConfig fits; another asset type makes the
    // setup's own load fail.
    AssetRef<TimerConfig> _timer;
    static constexpr auto Fields() { return std::make_tuple(Field("_timer", &GameSetup::_timer)); }
};

inline void RegisterTestTypes(TypeRegistry& registry) {
    registry.Register<Door>();
    registry.Register<Lock>();
    registry.Register<TimerConfig>();
    registry.Register<GameSetup>();
}

}  // namespace engine::test

// Stands outside engine::test because a specialisation has to be declared in a namespace that
// encloses the primary template.
template <>
struct engine::EnumNames<engine::test::EHinge> {
    // The size has to match the entries: one too many does not compile, and one too few leaves a
    // zero value with an empty name. The tests expect error messages to list the names in this
    // order.
    static constexpr std::array<std::pair<engine::test::EHinge, std::string_view>, 3> values{
        {{engine::test::EHinge::NONE, "NONE"},
         {engine::test::EHinge::LEFT, "LEFT"},
         {engine::test::EHinge::RIGHT, "RIGHT"}}};
};

template <>
struct engine::EnumNames<engine::test::ELatch> {
    // Lets content write 30 as well as "BOLT". Numbers without a member, such as 7, are still
    // refused.
    static constexpr bool numbersAccepted = true;
    static constexpr std::array<std::pair<engine::test::ELatch, std::string_view>, 3> values{
        {{engine::test::ELatch::NONE, "NONE"},
         {engine::test::ELatch::HOOK, "HOOK"},
         {engine::test::ELatch::BOLT, "BOLT"}}};
};
